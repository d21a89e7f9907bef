/*
 * Builds a benchmark mythfolio from scratch. The old file is removed and the program's own schema
 * is created. Every section table then gets the same number of rows of random but repeatable text,
 * followed by as many entry links and one story profile row. TextMaker holds the only random
 * engine, and every name, description and reference draws from it in turn. A given seed and
 * standard library therefore give the same file each time, while any change to the order of tables
 * or columns changes all the text after it. InsertRows maps each column to a kind of value and
 * runs one prepared statement per table.
 */
#include "MythfolioGenerator.h"

#include "data/DatabaseSchema.h"
#include "data/MythfolioSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QFile>

#include <random>
#include <string>
#include <vector>

namespace {

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : mRandom(seed) {}

    // Both bounds are inclusive: Between(5, 30) can give 5 or 30.
    int Between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(mRandom);
    }

    std::string Name() { return Words(Between(5, 30)); }

    std::string Description()
    {
        // About one description in a hundred is long: a draw of 1 from 1 to 100 picks 5,000 to
        // 8,000 characters, and any other draw picks 50 to 500.
        const int length = Between(1, 100) == 1 ? Between(5000, 8000) : Between(50, 500);
        std::string text = Words(length);
        // A line break every few dozen characters, between two words, as in
        // typed notes.
        for (size_t at = 40 + Between(0, 60); at < text.size(); at += 40 + Between(0, 120)) {
            // find moves the mark to the next space at or after it, so a break never splits a
            // word. Positions count UTF-8 bytes, and a space is a single byte, so replacing it
            // never cuts a letter of another script in half. When no space is left, the loop ends.
            at = text.find(' ', at);
            if (at == std::string::npos)
                break;
            text[at] = '\n';
        }
        return text;
    }

private:
    // Roughly `length` characters of words drawn from several scripts.
    std::string Words(int length)
    {
        static const std::vector<std::string> words = {
            "river",   "Aether", "storm",   "citadel", "ember", "Ōkami", "Ærwyn",   "moon",
            "salt",    "Zephyr", "dragon",  "Кремль",  "glass", "tower", "wind",    "σκιά",
            "ash",     "Мира",   "lantern", "東京",    "قمر",   "iron",  "veil",    "nocturne",
            "échelle", "crown",  "hollow",  "✨",       "thorn", "gate",  "Brannoc", "mist",
            "ledger",  "harbor", "ruin",    "oath"};
        std::string text;
        int characters = 0;
        // Length is counted in QString units, not in UTF-8 bytes, with the separating space as
        // one. The loop stops only once the count reaches length, so the text can run past it by
        // most of one word.
        while (characters < length) {
            if (!text.empty()) {
                text += ' ';
                ++characters;
            }
            const std::string& word = words[Between(0, int(words.size()) - 1)];
            text += word;
            characters += int(QString::fromStdString(word).size());
        }
        return text;
    }

    std::mt19937 mRandom;
};

void InsertRows(SQLite::Database& db, const std::string& sql, int columns, int entries,
                TextMaker& text, const std::vector<int>& kinds)
{
    // kinds: 0 name, 1 description, 2 world reference, 3 character reference,
    // 4 order number, 5 file path
    SQLite::Statement insert(db, sql);
    // Every column is bound again on each row, so no value carries over from the row before. kinds
    // must hold one kind per column, and placeholders are numbered from 1, hence index.
    for (int row = 0; row < entries; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = column + 1;
            switch (kinds[column]) {
            case 0:
                insert.bind(index, text.Name());
                break;
            case 1:
                insert.bind(index, text.Description());
                break;
            case 2:
                // A reference is any record number from 1 to entries, so several rows can point at
                // the same record.
                insert.bind(index, static_cast<int64_t>(text.Between(1, entries)));
                break;
            case 3:
                insert.bind(index, static_cast<int64_t>(text.Between(1, entries)));
                break;
            case 4:
                insert.bind(index, static_cast<int64_t>(text.Between(-1000, 100000)));
                break;
            case 5:
                insert.bind(index, "/home/writer/notes/" + text.Name() + ".txt");
                break;
            }
        }
        insert.exec();
        // reset lets the one prepared statement run again with the next row's bindings instead of
        // being compiled per row.
        insert.reset();
    }
}

} // namespace

void GenerateMythfolio(const QString& path, int entries, unsigned seed)
{
    // Removing the file first means the schema is created in an empty database rather than over an
    // old one.
    QFile::remove(path);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    DatabaseSchema::InitializeDatabaseSchema(&db);
    TextMaker text(seed);

    // All inserts share one transaction and are written at commit. If an insert throws, the
    // Transaction object rolls back as it is destroyed, so a half-filled set of rows is never
    // committed.
    SQLite::Transaction transaction(db);
    InsertRows(db, "INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES (?, ?, ?)", 3,
               entries, text, {0, 0, 1});
    InsertRows(db,
               "INSERT INTO Locations (World_ID, Name, Geography, Climate, Culture_Notes) "
               "VALUES (?, ?, ?, ?, ?)",
               5, entries, text, {2, 0, 1, 0, 1});
    InsertRows(db,
               "INSERT INTO Characters (Name, Role, Faction, Physical_Desc, Core_Wound, "
               "Home_World_ID) VALUES (?, ?, ?, ?, ?, ?)",
               6, entries, text, {0, 0, 0, 1, 1, 2});
    InsertRows(db,
               "INSERT INTO Timeline (Event_Title, Event_Date, Description, Order_Index) "
               "VALUES (?, ?, ?, ?)",
               4, entries, text, {0, 0, 1, 4});
    InsertRows(db, "INSERT INTO Plot_Points (Title, Act, POV, Summary) VALUES (?, ?, ?, ?)", 4,
               entries, text, {0, 0, 0, 1});
    InsertRows(db,
               "INSERT INTO World_Rules (Category, Rule_Name, Effect, Limitations) VALUES (?, "
               "?, ?, ?)",
               4, entries, text, {0, 0, 1, 1});
    InsertRows(db,
               "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) "
               "VALUES (?, ?, ?, ?)",
               4, entries, text, {3, 3, 0, 0});
    InsertRows(db, "INSERT INTO Inventory (Item_Name, Owner, Location, Notes) VALUES (?, ?, ?, ?)",
               4, entries, text, {0, 0, 0, 1});
    // Each structured section's table takes the same five columns, so one statement shape, with
    // the table name from MythfolioSupport, serves the whole range.
    for (qint64 section = MythfolioSupport::kFirstStructuredSection;
         section <= MythfolioSupport::kLastStructuredSection; ++section)
        InsertRows(db,
                   "INSERT INTO " + MythfolioSupport::TableNameForSection(section).toStdString() +
                       " (Title, Subcategory, Focus, Summary, Details) VALUES (?, ?, ?, ?, ?)",
                   5, entries, text, {0, 0, 0, 1, 1});
    InsertRows(db, "INSERT INTO Other_Files (File_Name, File_Path, Description) VALUES (?, ?, ?)",
               3, entries, text, {0, 5, 1});

    SQLite::Statement link(db, "INSERT INTO Entry_Links (Source_Section, Source_Record_ID, "
                               "Target_Section, Target_Record_ID, Link_Label, Notes) VALUES (?, ?, "
                               "?, ?, ?, ?)");
    // Source and target sections are drawn from different ranges, and record numbers from 1 to
    // entries, with no check that the linked record exists.
    for (int row = 0; row < entries; ++row) {
        link.bind(1, static_cast<int64_t>(text.Between(0, 15)));
        link.bind(2, static_cast<int64_t>(text.Between(1, entries)));
        link.bind(3, static_cast<int64_t>(text.Between(0, 12)));
        link.bind(4, static_cast<int64_t>(text.Between(1, entries)));
        link.bind(5, text.Name());
        link.bind(6, text.Description());
        link.exec();
        link.reset();
    }
    // A single row with ID 1, the row the story profile queries read.
    db.exec("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Epic Fantasy', "
            "'Tone: Dark; Mood: Tense; Voice Styles: Lyrical, Sparse; Pacing: Fast')");
    transaction.commit();
}
