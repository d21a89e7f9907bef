#pragma once

#include <string>

namespace SQLite {
class Database;
}

// Words of random letters, the same for the same length: text that wraps
// like prose and that no zip squeezes much.
std::string RandomWords(int length);

// Adds `count` worlds whose lore is `length` characters and a few more
// each: some 770 kB in every export's document at the count and length
// given.
void AddLongWorlds(SQLite::Database& db, int length = 16000, int count = 48);
