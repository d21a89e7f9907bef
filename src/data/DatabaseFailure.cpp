#include "data/DatabaseFailure.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// The system's error behind the connection's last I/O failure, or 0. SQLite
// keeps it for a failure while a statement runs (the journal's writes), but
// not for one while the change is committed (the file's own writes), which
// the file alone remembers.
int SystemError(SQLite::Database& db)
{
    sqlite3* handle = db.getHandle();
    if (const int error = sqlite3_system_errno(handle))
        return error;
    int fileError = 0;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &fileError) != SQLITE_OK)
        return 0;
    return fileError;
}

QString MythfolioFolder(SQLite::Database& db)
{
    const QString path = QString::fromUtf8(sqlite3_db_filename(db.getHandle(), "main"));
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

QString DatabaseFailure::Describe(const std::exception& failure, SQLite::Database& db)
{
    const QString message = QString::fromUtf8(failure.what());
    const auto* databaseFailure = dynamic_cast<const SQLite::Exception*>(&failure);
    if (!databaseFailure)
        return message;
    const int code = databaseFailure->getExtendedErrorCode();
    // SQLite says only "attempt to write a readonly database".
    if (code == SQLITE_READONLY_DIRECTORY)
        return QStringLiteral("the folder %1 does not allow new files, and a change to the "
                              "mythfolio writes a journal in a new file beside it first")
            .arg(MythfolioFolder(db));
    const int kind = code & 0xff;
    if (kind != SQLITE_IOERR && kind != SQLITE_CANTOPEN)
        return message;
    const int error = SystemError(db);
    if (error == 0)
        return message;
    return message + QStringLiteral(" (") + qt_error_string(error) + QStringLiteral(")");
}
