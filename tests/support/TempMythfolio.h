#pragma once

#include <SQLiteCpp/Database.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh mythfolio with the full schema in a temporary folder that is
// removed with the object.
class TempMythfolio {
public:
    explicit TempMythfolio(const QString& fileName = QStringLiteral("Test.Mythfolio"));

    SQLite::Database& db() { return *mDB; }
    SQLite::Database* ptr() { return mDB.get(); }
    QString path() const { return mPath; }
    QString dir() const { return mDir.path(); }

    // Runs one statement and returns the new row's ID.
    qint64 insert(const std::string& sql);
    // The first column of the first row as text ("<NULL>" for NULL, "" for no row).
    QString scalar(const std::string& sql);
    qint64 count(const std::string& table);

private:
    QTemporaryDir mDir;
    QString mPath;
    std::unique_ptr<SQLite::Database> mDB;
};
