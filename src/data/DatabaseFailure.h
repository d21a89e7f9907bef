#pragma once

#include <QString>

#include <exception>

namespace SQLite {
class Database;
}

// How a caught failure of a change to the mythfolio reads to a writer.
namespace DatabaseFailure {

// The database's message, except where its words hide what a writer can act
// on: a disk I/O error or a file that could not be opened also names the
// system's reason ("disk I/O error (File too large)"), and a folder that
// takes no new files, which every change needs for its journal, is named as
// such. `db` is the connection the failure came from.
QString Describe(const std::exception& failure, SQLite::Database& db);

} // namespace DatabaseFailure
