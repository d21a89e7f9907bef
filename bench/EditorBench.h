#pragma once

#include "BenchFiles.h"
#include "ResultTable.h"

#include <QtGlobal>

#include <functional>

namespace SQLite {
class Database;
}
class SqliteFloor;

// Opening a record editor on a record in the middle of the file: from
// creating the window to the window on screen with its record and its
// choice lists of every world or character, beside the same SELECTs run by
// SQLite alone.
class EditorBench {
public:
    explicit EditorBench(const BenchFiles& files) : mFiles(files) {}

    ResultRow CharacterEditor() const;
    ResultRow LocationEditor() const;
    ResultRow InteractionEditor() const;

private:
    // enter(connection, record ID) opens the editor; floor(floor, record ID)
    // runs its SELECTs.
    using Enter = std::function<void(SQLite::Database*, qint64)>;
    using Floor = std::function<void(SqliteFloor&, qint64)>;
    ResultRow Measure(const std::string& name, const Enter& enter, const Floor& floor) const;

    const BenchFiles& mFiles;
};
