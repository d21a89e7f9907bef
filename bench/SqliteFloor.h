#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// What SQLite alone needs for a piece of work: the floor every figure of the
// benchmark is compared with. One connection, opened the way the program
// opens a mythfolio.
class SqliteFloor {
public:
    explicit SqliteFloor(const std::string& path);
    ~SqliteFloor();
    SqliteFloor(const SqliteFloor&) = delete;
    SqliteFloor& operator=(const SqliteFloor&) = delete;

    using RowVisitor = std::function<void(sqlite3_stmt* row)>;

    // Runs `sql` (with `id` bound to its one parameter when not 0) and reads
    // every column of every row, or hands each row to `visit` instead; gives
    // the number of rows.
    int StepThrough(const std::string& sql, int64_t id = 0, const RowVisitor& visit = {});

    // Reads the current row's every column, the way the program's readers do.
    static void ReadColumns(sqlite3_stmt* statement);

    sqlite3* Handle() const { return mDB; }

    // A running sum of what was read, so that no read can be left out.
    static uint64_t Checksum();

private:
    sqlite3* mDB = nullptr;
};
