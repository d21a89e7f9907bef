/*
 * Fills a mythfolio database with entriesPerSection rows in every entry table, one link per round
 * and a single story profile row, all inside one transaction. Each round inserts the rows it later
 * refers to (world 1, character n) before the rows that point at them, so every ID used exists.
 */
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QString>

#include <string>

// Fills a fresh mythfolio with a few entries in every section, links between
// them and a story profile, so that a damaged copy still has something of
// every kind to trip over.
inline void FillMythfolio(SQLite::Database& db, int entriesPerSection = 3)
{
    // One transaction wraps every insert, so the whole fill commits at COMMIT instead of row by
    // row.
    db.exec("BEGIN");
    for (int n = 1; n <= entriesPerSection; ++n) {
        // Each round's text differs by n and carries a line break and non-ASCII characters.
        const std::string text = "Entry " + std::to_string(n) +
                                 " notes\nwith a second line and some \u00e9\u4e2d text. ";
        // Binds the first textColumns placeholders, so textColumns must equal the number of ? in
        // sql.
        auto insert = [&](const std::string& sql, int textColumns) {
            SQLite::Statement statement(db, sql);
            for (int column = 1; column <= textColumns; ++column)
                statement.bind(column, text + std::string(size_t(column * 40), 'x'));
            statement.exec();
        };
        insert("INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES (?, ?, ?)", 3);
        insert("INSERT INTO Locations (World_ID, Name, Geography, Climate, Culture_Notes) "
               "VALUES (1, ?, ?, ?, ?)",
               4);
        insert("INSERT INTO Characters (Name, Role, Faction, Physical_Desc, Core_Wound, "
               "Home_World_ID) VALUES (?, ?, ?, ?, ?, 1)",
               5);
        // Order_Index is n*10, giving 10, 20, 30 for the default three rounds.
        insert("INSERT INTO Timeline (Event_Title, Event_Date, Description, Order_Index) "
               "VALUES (?, ?, ?, " +
                   std::to_string(n * 10) + ")",
               3);
        insert("INSERT INTO Plot_Points (Title, Act, POV, Summary) VALUES (?, ?, ?, ?)", 4);
        insert("INSERT INTO World_Rules (Category, Rule_Name, Effect, Limitations) "
               "VALUES (?, ?, ?, ?)",
               4);
        // Char2_ID is n, the character inserted earlier in this same round.
        insert("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) "
               "VALUES (1, " +
                   std::to_string(n) + ", ?, ?)",
               2);
        insert("INSERT INTO Inventory (Item_Name, Owner, Location, Notes) VALUES (?, ?, ?, ?)", 4);
        for (const char* table : {"Goals", "Themes", "Constants", "Culture_Society", "Lore_History",
                                  "Magic_Science_Tech", "Meta_Production"})
            insert(std::string("INSERT INTO ") + table +
                       " (Title, Subcategory, Focus, Summary, Details) VALUES (?, ?, ?, ?, ?)",
                   5);
        insert("INSERT INTO Other_Files (File_Name, File_Path, Description) VALUES (?, ?, ?)", 3);
        // Round n links section 2 record 1 to section 0 record n.
        insert("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
               "Target_Record_ID, Link_Label, Notes) VALUES (2, 1, 0, " +
                   std::to_string(n) + ", ?, ?)",
               2);
    }
    // The profile row is added once, after the loop, always with ID 1.
    db.exec("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Fantasy', "
            "'Tone: Dark; Mood: Tense; Voice Styles: Lyrical; Pacing: Slow')");
    db.exec("COMMIT");
}
