/*
 * Fills the Worlds table with long, poorly compressible lore through one prepared statement reused
 * for each row.
 */
#include "support/LongWorlds.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QRandomGenerator>

std::string RandomWords(int length)
{
    std::string text;
    // Seeded with the length, so equal lengths give equal text; about one character in eight is a
    // space.
    QRandomGenerator random(length);
    while (int(text.size()) < length)
        text += random.bounded(8) == 0 ? ' ' : char('a' + random.bounded(26));
    return text;
}

void AddLongWorlds(SQLite::Database& db, int length, int count)
{
    SQLite::Statement insert(db, "INSERT INTO Worlds (Name, Lore_Summary) VALUES (?, ?)");
    for (int n = 0; n < count; ++n) {
        insert.bind(1, "World " + std::to_string(n));
        insert.bind(2, RandomWords(length + n));
        insert.exec();
        // Reset lets the same statement bind and run again.
        insert.reset();
    }
}
