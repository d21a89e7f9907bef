/*
 * Holds one read-write SQLite connection with foreign keys on and a 64 MiB page cache, and runs
 * statements row by row: StepThrough prepares one, binds an optional id, hands each row to a
 * visitor or to ReadColumns, then finalizes it. Every read adds to one running sum shared by all
 * instances.
 */
#include "SqliteFloor.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

uint64_t gChecksum = 0;

// Accepts the three success codes of prepare, exec and step; any other code throws with the
// connection's last error message.
void Check(sqlite3* db, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace

SqliteFloor::SqliteFloor(const std::string& path)
{
    Check(mDB, sqlite3_open_v2(path.c_str(), &mDB, SQLITE_OPEN_READWRITE, nullptr));
    Check(mDB, sqlite3_exec(mDB, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr));
    Check(mDB, sqlite3_exec(mDB, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr));
}

SqliteFloor::~SqliteFloor() { sqlite3_close(mDB); }

void SqliteFloor::ReadColumns(sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            gChecksum += uint64_t(sqlite3_column_int64(statement, column));
        } else {
            const unsigned char* text = sqlite3_column_text(statement, column);
            const int bytes = sqlite3_column_bytes(statement, column);
            // Non-integer values add their byte length plus their last byte, so "abc" adds 3 + 99
            // = 102; NULL adds 0.
            gChecksum += uint64_t(bytes) + (text && bytes ? text[bytes - 1] : 0);
        }
    }
}

int SqliteFloor::StepThrough(const std::string& sql, int64_t id, const RowVisitor& visit)
{
    sqlite3_stmt* statement = nullptr;
    Check(mDB, sqlite3_prepare_v2(mDB, sql.c_str(), int(sql.size()), &statement, nullptr));
    if (id != 0)
        sqlite3_bind_int64(statement, 1, id);
    int rows = 0;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (visit)
            visit(statement);
        else
            ReadColumns(statement);
        ++rows;
    }
    // Finalized before the result is checked, so a failing step still frees the statement.
    sqlite3_finalize(statement);
    Check(mDB, result);
    return rows;
}

uint64_t SqliteFloor::Checksum() { return gChecksum; }
