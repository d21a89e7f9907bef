/*
 * Fills a record-choice popup and maps its selection back to the ID to store. Fill resets the
 * popup to the "Unassigned" row tagged 0 and lets ReadRecords append the table's rows. It then
 * keeps the stored ID, whether the read finished and the row left selected. ChosenRecord relies on
 * those three values, so Fill must run first.
 */
#include "ui/editors/RecordChoiceList.h"

#include "data/ColumnText.h"
#include "ui/editors/ChoiceRows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>

#include <exception>

RecordChoiceList RecordChoiceList::Worlds()
{
    return RecordChoiceList("SELECT ID, Name FROM Worlds ORDER BY Name", "Unable to load worlds: ");
}

RecordChoiceList RecordChoiceList::Characters()
{
    return RecordChoiceList("SELECT ID, Name FROM Characters ORDER BY Name",
                            "Unable to load characters: ");
}

RecordChoiceList::RecordChoiceList(const char* selectSql, const char* failurePrefix)
    : mSelectSql(selectSql), mFailurePrefix(failurePrefix)
{
}

void RecordChoiceList::Fill(SQLite::Database* db, QComboBox* popup, qint64 storedID,
                            const std::function<void(const QString&)>& showMessage)
{
    mStoredID = storedID;
    popup->clear();
    popup->addItem(QStringLiteral("Unassigned"), qint64(0));
    popup->setCurrentIndex(0);
    // With no connection only "Unassigned" is offered and the list counts as complete, so
    // ChosenRecord gives that row's tag 0.
    mComplete = !db || ReadRecords(*db, popup, showMessage);
    mFilledIndex = popup->currentIndex();
}

bool RecordChoiceList::ReadRecords(SQLite::Database& db, QComboBox* popup,
                                   const std::function<void(const QString&)>& showMessage) const
{
    ChoiceRows rows(popup);
    bool complete = true;
    QString failure;
    try {
        SQLite::Statement query(db, mSelectSql);
        while (query.executeStep()) {
            const QString name = ColumnText(query.getColumn("Name"));
            const qint64 id = query.getColumn("ID").getInt64();
            rows.Add(name, id, mStoredID != 0 && id == mStoredID);
        }
    } catch (const std::exception& e) {
        complete = false;
        failure = QString::fromUtf8(e.what());
    }
    // The rows read before a failure stay in the list.
    rows.AppendRows();
    if (!complete)
        showMessage(QString::fromUtf8(mFailurePrefix) + failure);
    return complete;
}

qint64 RecordChoiceList::ChosenRecord(const QComboBox* popup) const
{
    const int index = popup->currentIndex();
    // Example: stored ID 42, the read fails before that row, the popup stays on row 0 and
    // mFilledIndex is 0. While row 0 is selected this gives 42, not the tag 0, and returning to
    // row 0 later gives 42 again.
    if (!mComplete && index == mFilledIndex)
        return mStoredID;
    if (index < 0)
        return 0;
    return popup->itemData(index).toLongLong();
}
