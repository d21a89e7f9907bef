#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// Values of the current data file that the main window and the exports share.
namespace CurrentFile {

// One column of the story profile row (ID 1) as text; empty without a
// connection, for a blank column name, a missing row, NULL or a database
// failure.
QString StoryMetadataValue(SQLite::Database* db, const QString& column);

// The data file's name without its last dot-separated part ("Tales.Mythfolio"
// gives "Tales", "a.b.c" gives "a.b", "noext" stays whole); empty without a
// file. The exports append their own extension to it.
QString GetTheFileName(const QString& dataFilePath);

// The name the file manager shows for the data file.
QString DisplayName(const QString& dataFilePath);

} // namespace CurrentFile
