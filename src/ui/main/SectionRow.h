#pragma once

#include <QTreeWidgetItem>

#include "ui/main/SectionRowText.h"

#include <array>
#include <memory>

// One row of a section list. Its cells keep the text as the database stores
// it (UTF-8) and become display text only when asked for: a list of
// thousands of long entries shows a few dozen rows at a time, so converting
// every cell up front would cost the load most of its time and memory. The
// cells of a row lie one after the other in a store shared by the rows of one
// filling, so a row's text costs no allocation of its own.
class SectionRow : public QTreeWidgetItem {
public:
    static constexpr int kMaxCells = 8;

    struct CellText {
        const char* data = nullptr;
        int bytes = 0;
    };

    // The row of record `recordID` with the first `count` of `cells`
    // (at most kMaxCells), copied into `store`.
    SectionRow(qint64 recordID, const CellText* cells, int count,
               std::shared_ptr<SectionRowText> store);

    QVariant data(int column, int role) const override;

private:
    qint64 mRecordID;
    std::shared_ptr<SectionRowText> mStore; // keeps mText alive
    const char* mText = nullptr;
    // Where each cell ends in mText; cell i starts where cell i - 1 ends.
    std::array<int, kMaxCells> mEnds{};
    int mCount = 0;
};
