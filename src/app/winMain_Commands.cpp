// The command buttons: New, View/Edit, Delete, Links, Genre/Tone and Open.
#include "ui/main/winMain.h"

#include "data/DatabaseFailure.h"
#include "data/MythfolioSupport.h"
#include "ui/common/Desktop.h"
#include "ui/common/MessageBox.h"
#include "ui/main/SectionList.h"
#include "ui/main/SectionViews.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QFileInfo>

// Opens the current section's editor with record ID 0 for a new record; the lists are refreshed
// only when the editor reports a change, while the buttons are updated either way.
void winMain::HandleAddAction()
{
    if (!mDB) {
        MessageBox::Show(QStringLiteral("Create or load a mythfolio first."), this);
        return;
    }
    // The section number is the index of the current tab.
    const qint64 section = CurrentSection();
    // A number that names no section opens nothing.
    if (OpenEditorForSection(section, 0))
        RefreshAfterChange(section);
    UpdateButtons();
}

// Without a connection or a list this returns silently, since UpdateButtons has disabled the
// button in that state.
void winMain::HandleEditAction()
{
    if (!mDB)
        return;
    SectionList* list = CurrentDataList();
    if (!list)
        return;
    const qint64 row = list->SelectedRowIndex();
    if (row < 0) {
        MessageBox::Show(QStringLiteral("Select a record to edit."), this);
        return;
    }
    const qint64 section = CurrentSection();
    // The row's tag is the record's ID in the section's table.
    const qint64 recordID = list->RowTagAt(row);
    if (OpenEditorForSection(section, recordID))
        RefreshAfterChange(section);
    UpdateButtons();
}

// Asks before deleting, then refreshes even after a failure, so the lists show whatever the
// database holds afterwards.
void winMain::HandleDeleteAction()
{
    SectionList* list = CurrentDataList();
    if (!list)
        return;
    const qint64 row = list->SelectedRowIndex();
    if (row < 0 || !mDB)
        return;
    const qint64 section = CurrentSection();
    const qint64 recordID = list->RowTagAt(row);
    const QString recordName = list->CellTextAt(row, 0);
    if (!ConfirmDelete(section, recordName))
        return;
    try {
        // A failure rolls back the whole delete and is reported with DatabaseFailure's fuller
        // reason instead of stopping the command.
        DeleteRecord(section, recordID);
    } catch (const SQLite::Exception& e) {
        MessageBox::Show(
            QStringLiteral("Unable to delete record: ") + DatabaseFailure::Describe(e, *mDB), this);
    }
    RefreshAfterChange(section);
    UpdateButtons();
}

// If either statement throws, the Transaction is destroyed without commit() and rolls back, so
// neither the record nor its links are removed.
void winMain::DeleteRecord(qint64 section, qint64 recordID)
{
    // The record and its links go together or not at all.
    SQLite::Transaction transaction(*mDB);
    const QString table = MythfolioSupport::TableNameForSection(section);
    // A table name cannot be a bound parameter, so it is spliced in from TableNameForSection; only
    // the ID is bound.
    SQLite::Statement record(*mDB, ("DELETE FROM " + table + " WHERE ID = ?").toStdString());
    record.bind(1, static_cast<int64_t>(recordID));
    record.exec();
    // A link is matched by section and ID together, because each section's table numbers its
    // records on its own; a link is removed whether the record is its source or its target.
    SQLite::Statement links(*mDB, "DELETE FROM Entry_Links WHERE (Source_Section = ? AND "
                                  "Source_Record_ID = ?) OR (Target_Section = ? AND "
                                  "Target_Record_ID = ?)");
    links.bind(1, static_cast<int64_t>(section));
    links.bind(2, static_cast<int64_t>(recordID));
    links.bind(3, static_cast<int64_t>(section));
    links.bind(4, static_cast<int64_t>(recordID));
    links.exec();
    transaction.commit();
}

// Refreshes the changed section first, then each section its view lists in namesShownIn; a number
// that SectionViews does not know refreshes only the section itself.
void winMain::RefreshAfterChange(qint64 section)
{
    RefreshSection(section);
    // Lists that show this section's names, or rows a delete's cascade
    // removed.
    if (const SectionViews::View* view = SectionViews::Find(section)) {
        for (qint64 other : view->namesShownIn)
            RefreshSection(other);
    }
}

// The title is "Delete " plus the section's singular name and "?", and the text quotes the
// record's first column; the answer is true only when Delete is chosen.
bool winMain::ConfirmDelete(qint64 section, const QString& recordName)
{
    return MessageBox::Confirm(QStringLiteral("Delete ") + SectionName(section) +
                                   QStringLiteral("?"),
                               QStringLiteral("Are you sure you want to delete \"") + recordName +
                                   QStringLiteral("\"? This action cannot be undone."),
                               QStringLiteral("Delete"), QStringLiteral("Cancel"), this);
}

QString winMain::SectionName(qint64 section) const
{
    return MythfolioSupport::SectionSingularName(section);
}

// With no list the row is taken as -1, so a missing list and an empty selection get the same
// message.
void winMain::HandleLinksAction()
{
    if (!mDB)
        return;
    SectionList* list = CurrentDataList();
    const qint64 row = list ? list->SelectedRowIndex() : -1;
    if (row < 0) {
        MessageBox::Show(QStringLiteral("Select a record to manage links."), this);
        return;
    }
    // The first column's text is passed on as the record's display text.
    OpenLinkManager(CurrentSection(), list->RowTagAt(row), list->CellTextAt(row, 0));
}

// The status line changes only when the profile editor reports a save.
void winMain::HandleStoryProfileAction()
{
    if (!mDB) {
        MessageBox::Show(QStringLiteral("Create or load a mythfolio first."), this);
        return;
    }
    if (OpenStoryProfile())
        SetStatus(QStringLiteral("Story profile updated."));
    UpdateButtons();
}

// Works only in the Other Files section, whose list keeps the file's path in column 2.
void winMain::HandleOpenAction()
{
    if (!mDB || CurrentSection() != MythfolioSupport::kOtherFilesSection)
        return;
    const qint64 row = lstOtherFiles->SelectedRowIndex();
    if (row < 0) {
        MessageBox::Show(QStringLiteral("Select a file to open."), this);
        return;
    }
    const QString path = lstOtherFiles->CellTextAt(row, 2);
    if (path.isEmpty()) {
        MessageBox::Show(QStringLiteral("No file path specified for this entry."), this);
        return;
    }
    // The file's existence is checked first, so that a missing file gets its own message rather
    // than the general failure to open it.
    if (!QFileInfo::exists(path)) {
        MessageBox::Show(QStringLiteral("The file could not be found at: ") + path, this);
        return;
    }
    if (!Desktop::OpenFile(path))
        MessageBox::Show(QStringLiteral("Unable to open the file: ") + path, this);
}
