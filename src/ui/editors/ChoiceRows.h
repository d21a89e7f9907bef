#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class QComboBox;
class QStandardItem;

// Rows for a choice list, gathered while the database is read and appended
// to the list in one go: a list of thousands of worlds or characters then
// fills at once instead of row by row.
class ChoiceRows {
public:
    explicit ChoiceRows(QComboBox* popup);
    ~ChoiceRows();
    ChoiceRows(const ChoiceRows&) = delete;
    ChoiceRows& operator=(const ChoiceRows&) = delete;

    // One more row after those already in the list; `select` makes it the
    // selected row once the rows are in.
    void Add(const QString& text, qint64 tag, bool select);
    // Appends the rows gathered so far and selects the chosen one. Called
    // also when a failure ended the reading, so that the rows read stay.
    void AppendRows();

private:
    QComboBox* mPopup;
    std::vector<std::unique_ptr<QStandardItem>> mRows;
    int mSelected = -1;
};
