/*
 * Creates a fresh SQLite file with the full schema in a temporary folder and offers one-statement
 * helpers; count is built on scalar.
 */
#include "support/TempMythfolio.h"

#include "data/DatabaseSchema.h"

#include <SQLiteCpp/Statement.h>

TempMythfolio::TempMythfolio(const QString& fileName)
{
    // mDir is declared before mPath and mDB, so the folder already exists here and is removed only
    // after the database closes.
    mPath = mDir.filePath(fileName);
    mDB = std::make_unique<SQLite::Database>(mPath.toStdString(),
                                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    DatabaseSchema::InitializeDatabaseSchema(mDB.get());
}

qint64 TempMythfolio::insert(const std::string& sql)
{
    mDB->exec(sql);
    return mDB->getLastInsertRowid();
}

QString TempMythfolio::scalar(const std::string& sql)
{
    SQLite::Statement query(*mDB, sql);
    if (!query.executeStep())
        return QString();
    if (query.getColumn(0).isNull())
        return QStringLiteral("<NULL>");
    return QString::fromStdString(query.getColumn(0).getString());
}

qint64 TempMythfolio::count(const std::string& table)
{
    // The table name is pasted into the SQL as it stands, and text that cannot be parsed as a
    // number reads as 0.
    return scalar("SELECT COUNT(*) FROM " + table).toLongLong();
}
