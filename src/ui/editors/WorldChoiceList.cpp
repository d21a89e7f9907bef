/*
 * Does the same fill-and-choose work as RecordChoiceList, fixed to the Worlds table and its
 * message. Fill resets the popup to "Unassigned" and appends each world through ChoiceRows. It
 * then notes the stored world, whether the read finished and the row left selected, which
 * ChosenWorld uses to keep the stored world after a failed read.
 */
#include "ui/editors/WorldChoiceList.h"

#include "data/ColumnText.h"
#include "ui/editors/ChoiceRows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>

void WorldChoiceList::Fill(SQLite::Database* db, QComboBox* popup, qint64 worldID,
                           const std::function<void(const QString&)>& showMessage)
{
    mStoredWorldID = worldID;
    // Reset on each fill so that an earlier failure does not carry over; with no connection the
    // list stays complete.
    mComplete = true;
    popup->clear();
    popup->addItem(QStringLiteral("Unassigned"), qint64(0));
    popup->setCurrentIndex(0);
    if (db) {
        try {
            SQLite::Statement query(*db, "SELECT ID, Name FROM Worlds ORDER BY Name");
            ChoiceRows rows(popup);
            while (query.executeStep()) {
                const QString name = ColumnText(query.getColumn("Name"));
                const qint64 id = query.getColumn("ID").getInt64();
                rows.Add(name, id, worldID != 0 && id == worldID);
            }
        } catch (const std::exception& e) {
            mComplete = false;
            showMessage(QStringLiteral("Unable to load worlds: ") + QString::fromUtf8(e.what()));
        }
    }
    mFilledIndex = popup->currentIndex();
}

qint64 WorldChoiceList::ChosenWorld(const QComboBox* popup) const
{
    const int index = popup->currentIndex();
    if (!mComplete && index == mFilledIndex)
        return mStoredWorldID;
    if (index < 0)
        return 0;
    return popup->itemData(index).toLongLong();
}
