#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QComboBox;

namespace SQLite {
class Database;
}

// A choice of one record of a table by its name: the row "Unassigned" (tag 0,
// none) and every record in SQLite's name order, each tagged with its ID. The
// location and character editors choose a world with it, the interaction
// editor its two characters.
class RecordChoiceList {
public:
    static RecordChoiceList Worlds();
    static RecordChoiceList Characters();

    // Fills the popup and selects the row of storedID ("Unassigned" for 0 or
    // an ID no record carries). A failure is reported through showMessage and
    // the rows read until then stay.
    void Fill(SQLite::Database* db, QComboBox* popup, qint64 storedID,
              const std::function<void(const QString&)>& showMessage);

    // The record to store, 0 for none. When the records could not all be
    // read, the stored record stands until the person picks another row, so
    // that a failed read never unlinks it.
    qint64 ChosenRecord(const QComboBox* popup) const;

private:
    RecordChoiceList(const char* selectSql, const char* failurePrefix);

    // Reads the records into the popup after its "Unassigned" row; false
    // when a failure, already reported, cut the reading short.
    bool ReadRecords(SQLite::Database& db, QComboBox* popup,
                     const std::function<void(const QString&)>& showMessage) const;

    const char* mSelectSql;
    const char* mFailurePrefix;
    qint64 mStoredID = 0;
    bool mComplete = true;
    int mFilledIndex = 0;
};
