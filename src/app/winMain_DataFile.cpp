// File > New Mythfolio and File > Load Mythfolio, and making a data file the
// current one.
#include "ui/main/winMain.h"

#include "data/CurrentFile.h"
#include "data/DatabaseSchema.h"
#include "data/FileTypeGroup1.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/main/SectionList.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <QDir>

namespace {

const int kBusyTimeoutMs = 5000;

QString MythfolioFilter()
{
    const FileType* type = FileTypeGroup1::Mythfolio();
    return type ? type->DialogFilter() : QString();
}

// Failures of the file system itself, as opposed to the database's content.
bool IsFileFailure(const SQLite::Exception& e)
{
    switch (e.getErrorCode() & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

void ShowFailure(const SQLite::Exception& e)
{
    const QString prefix =
        IsFileFailure(e) ? QStringLiteral("File Error: ") : QStringLiteral("Database Error: ");
    MessageBox::Show(prefix + QString::fromUtf8(e.what()));
}

} // namespace

void winMain::NewDataFile()
{
    const QString path =
        FileDialog::GetSaveFileName(QStringLiteral("Create Your Mythfolio Database"),
                                    QStringLiteral("MyMythfolio.Mythfolio"), MythfolioFilter());
    if (path.isEmpty())
        return;
    OpenDataFile(path, true, QStringLiteral("Created new mythfolio at: "));
}

void winMain::LoadDataFile()
{
    const QString path =
        FileDialog::GetOpenFileName(QStringLiteral("Load a Mythfolio Database"), MythfolioFilter());
    if (path.isEmpty())
        return;
    OpenDataFile(path, false, QStringLiteral("Loaded mythfolio: "));
}

void winMain::OpenDataFile(const QString& path, bool create, const QString& successPrefix)
{
    std::unique_ptr<SQLite::Database> db;
    try {
        const int flags =
            create ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READWRITE;
        db = std::make_unique<SQLite::Database>(path.toStdString(), flags);
        // Another program writing the file holds it locked for a moment: a
        // save (or this open) waits that out instead of failing at once.
        db->setBusyTimeout(kBusyTimeoutMs);
    } catch (const SQLite::Exception& e) {
        if (create)
            ShowFailure(e);
        else
            MessageBox::Show(QStringLiteral("Unable to open the selected mythfolio."));
        return;
    }
    try {
        DatabaseSchema::InitializeDatabaseSchema(db.get());
        SetCurrentDatabase(std::move(db), path);
        SetStatus(successPrefix + QDir::toNativeSeparators(path));
    } catch (const SQLite::Exception& e) {
        ShowFailure(e);
    }
}

void winMain::SetCurrentDatabase(std::unique_ptr<SQLite::Database> db, const QString& dataFile)
{
    // The program's window may not have created its lists yet.
    CreateSectionLists();
    // The new connection is made ready before the old one is let go, so a
    // failure here leaves the previous mythfolio open and usable.
    if (db) {
        db->exec("PRAGMA foreign_keys = ON");
        // Room for the lists' sorts of a large mythfolio in memory (64 MB at
        // most, taken only as needed), rather than in temporary files.
        db->exec("PRAGMA cache_size = -65536");
    }
    CloseCurrentDatabase();
    mDB = std::move(db);
    mDatabaseFile = dataFile;
    if (!mDatabaseFile.isEmpty())
        setWindowTitle(mDefaultTitle + QStringLiteral(" - ") +
                       CurrentFile::DisplayName(mDatabaseFile));
    LoadAllSections();
    UpdateListVisibility(CurrentSection());
    UpdateButtons();
}

void winMain::CloseCurrentDatabase()
{
    mDB.reset();
    mDatabaseFile.clear();
    setWindowTitle(mDefaultTitle);
    for (SectionList* list : mSectionLists) {
        if (!list)
            continue;
        list->RemoveAllRows();
        list->setVisible(false);
    }
}

QString winMain::GetTheFileName() const { return CurrentFile::GetTheFileName(mDatabaseFile); }

QString winMain::StoryMetadataValue(const QString& column) const
{
    return CurrentFile::StoryMetadataValue(mDB.get(), column);
}
