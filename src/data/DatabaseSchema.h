#pragma once

#include <string>
#include <vector>

namespace SQLite {
class Database;
}

// The shape of a mythfolio. Every create and every open runs
// InitializeDatabaseSchema: the tables are created when missing (in one
// transaction), then the columns that older files lack are added.
namespace DatabaseSchema {

// The eighteen creating statements, in creation order.
const std::vector<std::string>& CreateStatements();

// Brings the file behind db to the current schema. A null db does nothing.
// A database failure while creating the tables rolls them back and is
// raised again.
void InitializeDatabaseSchema(SQLite::Database* db);

// Adds one column unless the ALTER fails; a database failure (typically
// "duplicate column name") is swallowed.
void AddColumnIfMissing(SQLite::Database* db, const std::string& table, const std::string& column,
                        const std::string& type);

} // namespace DatabaseSchema
