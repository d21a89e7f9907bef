#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QComboBox;

namespace SQLite {
class Database;
}

// The world choice of the location and character editors: the row
// "Unassigned" (tag 0, no world) and every world in SQLite's name order,
// each tagged with its ID.
class WorldChoiceList {
public:
    // Fills the popup and selects the row of worldID ("Unassigned" for 0 or an
    // ID no world carries). A failure is reported through showMessage and the
    // rows read until then stay.
    void Fill(SQLite::Database* db, QComboBox* popup, qint64 worldID,
              const std::function<void(const QString&)>& showMessage);

    // The world to store, 0 for none. When the worlds could not all be read,
    // the stored world stands until the person picks another row, so that a
    // failed read never unlinks it.
    qint64 ChosenWorld(const QComboBox* popup) const;

private:
    qint64 mStoredWorldID = 0;
    bool mComplete = true;
    int mFilledIndex = 0;
};
