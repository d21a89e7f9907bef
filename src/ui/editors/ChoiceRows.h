#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QStandardItem;

// Rows for a choice list, gathered while the database is read and appended
// to the list in one go: a list of thousands of worlds or characters then
// fills at once instead of row by row. The rows gathered so far are appended
// also when a failure ends the reading, as soon as this object goes away.
class ChoiceRows {
public:
    explicit ChoiceRows(QComboBox* popup);
    ~ChoiceRows();
    ChoiceRows(const ChoiceRows&) = delete;
    ChoiceRows& operator=(const ChoiceRows&) = delete;

    // One more row after those already in the list; `select` makes it the
    // selected row once the rows are in.
    void Add(const QString& text, qint64 tag, bool select);

private:
    QComboBox* mPopup;
    QList<QStandardItem*> mRows;
    int mSelected = -1;
};
