/*
 * Creates the tables of a mythfolio file and brings older files up to the current columns.
 * CreateStatements holds eighteen CREATE TABLE IF NOT EXISTS statements in a fixed order.
 * InitializeDatabaseSchema first turns on foreign-key enforcement for the connection. It then runs
 * every statement in one transaction, and finally calls AddColumnIfMissing for each column that
 * later versions of the tables gained. Tables that already exist are left exactly as they are, so
 * only the ALTER step can change an existing file.
 */
#include "data/DatabaseSchema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

namespace DatabaseSchema {

// The vector is a function-local static, built on the first call and handed back by reference on
// every later call. Worlds comes before Locations and Characters, and Characters before
// Interactions, so each referenced table is created before the tables that point at it.
const std::vector<std::string>& CreateStatements()
{
    // Entry_Links stores section numbers and record IDs as plain integers with no foreign keys, so
    // deleting a record leaves its links in place. Story_Metadata's ID has no AUTOINCREMENT.
    static const std::vector<std::string> statements = {
        "CREATE TABLE IF NOT EXISTS Worlds (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT "
        "NULL, System_Or_Galaxy TEXT, Lore_Summary TEXT)",
        "CREATE TABLE IF NOT EXISTS Locations (ID INTEGER PRIMARY KEY AUTOINCREMENT, World_ID "
        "INTEGER, Name TEXT NOT NULL, Geography TEXT, Climate TEXT, Culture_Notes TEXT, FOREIGN "
        "KEY(World_ID) REFERENCES Worlds(ID) ON DELETE SET NULL)",
        "CREATE TABLE IF NOT EXISTS Characters (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT "
        "NOT NULL, Role TEXT, Faction TEXT, Physical_Desc TEXT, Core_Wound TEXT, Home_World_ID "
        "INTEGER, FOREIGN KEY(Home_World_ID) REFERENCES Worlds(ID) ON DELETE SET NULL)",
        "CREATE TABLE IF NOT EXISTS Timeline (ID INTEGER PRIMARY KEY AUTOINCREMENT, Event_Title "
        "TEXT NOT NULL, Event_Date TEXT, Description TEXT, Order_Index INTEGER)",
        "CREATE TABLE IF NOT EXISTS Plot_Points (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT "
        "NOT NULL, Act TEXT, POV TEXT, Summary TEXT)",
        "CREATE TABLE IF NOT EXISTS World_Rules (ID INTEGER PRIMARY KEY AUTOINCREMENT, Category "
        "TEXT, Rule_Name TEXT NOT NULL, Effect TEXT, Limitations TEXT)",
        "CREATE TABLE IF NOT EXISTS Interactions (ID INTEGER PRIMARY KEY AUTOINCREMENT, Char1_ID "
        "INTEGER, Char2_ID INTEGER, Relationship_Type TEXT, Status TEXT, FOREIGN KEY(Char1_ID) "
        "REFERENCES Characters(ID) ON DELETE CASCADE, FOREIGN KEY(Char2_ID) REFERENCES "
        "Characters(ID) ON DELETE CASCADE)",
        "CREATE TABLE IF NOT EXISTS Inventory (ID INTEGER PRIMARY KEY AUTOINCREMENT, Item_Name "
        "TEXT NOT NULL, Owner TEXT, Location TEXT, Notes TEXT)",
        "CREATE TABLE IF NOT EXISTS Goals (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT NOT "
        "NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Themes (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT NOT "
        "NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Constants (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT "
        "NOT NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Other_Files (ID INTEGER PRIMARY KEY AUTOINCREMENT, File_Name "
        "TEXT NOT NULL, File_Path TEXT NOT NULL, Description TEXT)",
        "CREATE TABLE IF NOT EXISTS Culture_Society (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title "
        "TEXT NOT NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Lore_History (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title "
        "TEXT NOT NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Magic_Science_Tech (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Title TEXT NOT NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Meta_Production (ID INTEGER PRIMARY KEY AUTOINCREMENT, Title "
        "TEXT NOT NULL, Subcategory TEXT, Focus TEXT, Summary TEXT, Details TEXT)",
        "CREATE TABLE IF NOT EXISTS Entry_Links (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Source_Section INTEGER NOT NULL, Source_Record_ID INTEGER NOT NULL, Target_Section "
        "INTEGER NOT NULL, Target_Record_ID INTEGER NOT NULL, Link_Label TEXT, Notes TEXT)",
        "CREATE TABLE IF NOT EXISTS Story_Metadata (ID INTEGER PRIMARY KEY, Genre TEXT, "
        "Tone_Voice TEXT)",
    };
    return statements;
}

void InitializeDatabaseSchema(SQLite::Database* db)
{
    // A null connection is a silent no-op: no table is made and no exception is raised.
    if (!db)
        return;

    db->exec("PRAGMA foreign_keys = ON");
    // One transaction makes the creation all or nothing: a failure on, say, the tenth statement
    // leaves none of the eighteen tables behind.
    db->exec("BEGIN TRANSACTION");
    try {
        for (const std::string& statement : CreateStatements())
            db->exec(statement);
        db->exec("COMMIT");
    } catch (const SQLite::Exception&) {
        // The original SQLite::Exception is thrown again after the rollback, so the caller sees
        // the real cause and the column upgrades below never run.
        db->exec("ROLLBACK");
        throw;
    }

    // Columns that files written by earlier versions lack. Each ALTER commits
    // by itself; on a current file every one fails and is ignored.
    AddColumnIfMissing(db, "Characters", "Faction", "TEXT");
    AddColumnIfMissing(db, "Characters", "Physical_Desc", "TEXT");
    AddColumnIfMissing(db, "Characters", "Core_Wound", "TEXT");
    // A column added by ALTER here carries no REFERENCES clause, so an upgraded file has no
    // foreign key on Home_World_ID, unlike a newly created one.
    AddColumnIfMissing(db, "Characters", "Home_World_ID", "INTEGER");
    AddColumnIfMissing(db, "Locations", "Culture_Notes", "TEXT");
    AddColumnIfMissing(db, "World_Rules", "Limitations", "TEXT");
}

void AddColumnIfMissing(SQLite::Database* db, const std::string& table, const std::string& column,
                        const std::string& type)
{
    // A null connection returns at once, the same as in InitializeDatabaseSchema.
    if (!db)
        return;
    try {
        // Table, column and type are pasted straight into the SQL text. SQLite rejects the
        // statement, for example with "duplicate column name", when the column is already present.
        db->exec("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type);
    } catch (const SQLite::Exception&) {
        // The column is there already (or cannot be added); the file keeps its shape.
    }
}

} // namespace DatabaseSchema
