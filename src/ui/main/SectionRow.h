#pragma once

#include <QByteArray>
#include <QTreeWidgetItem>

#include <array>

// One row of a section list. Its cells keep the text as the database stores
// it (UTF-8) and become display text only when asked for: a list of
// thousands of long entries shows a few dozen rows at a time, so converting
// every cell up front would cost the load most of its time and memory. All
// cells of a row share one block, so a large section is filled with a few
// allocations per row rather than one per cell.
class SectionRow : public QTreeWidgetItem {
public:
    static constexpr int kMaxCells = 8;

    struct CellText {
        const char* data = nullptr;
        int bytes = 0;
    };

    // The row of record `recordID` with the first `count` of `cells`
    // (at most kMaxCells), copied.
    SectionRow(qint64 recordID, const CellText* cells, int count);

    QVariant data(int column, int role) const override;

private:
    qint64 mRecordID;
    QByteArray mText;
    // Where each cell ends in mText; cell i starts where cell i - 1 ends.
    std::array<int, kMaxCells> mEnds{};
    int mCount = 0;
};
