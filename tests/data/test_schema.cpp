/*
 * Tests DatabaseSchema against real SQLite files. A new file must hold exactly eighteen tables in
 * creation order, with the stored SQL of CreateStatements, and a second run must change nothing.
 * An older file must gain its missing columns and tables while keeping its rows. A clash with an
 * existing index must undo every table made so far and leave no transaction open. A null
 * connection must be ignored. The foreign key and AUTOINCREMENT behaviour of the created tables is
 * checked through TempMythfolio.
 */
#include "data/DatabaseSchema.h"
#include "support/TempMythfolio.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Steps the statement to the end and gathers the first column of each result row as text, so a
// query with no rows gives an empty list.
QStringList Column(SQLite::Database& db, const std::string& sql)
{
    QStringList values;
    SQLite::Statement query(db, sql);
    while (query.executeStep())
        values << QString::fromStdString(query.getColumn(0).getString());
    return values;
}

QStringList ColumnsOf(SQLite::Database& db, const std::string& table)
{
    return Column(db, "SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid");
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void newFileHoldsExactlyTheSchema()
    {
        TempMythfolio file;
        // sqlite_sequence is left out because SQLite creates it for AUTOINCREMENT tables, and
        // rowid order follows the order in which the tables were created.
        const QStringList names =
            Column(file.db(), "SELECT name FROM sqlite_master WHERE name <> 'sqlite_sequence' "
                              "ORDER BY rowid");
        QCOMPARE(names, QStringList({"Worlds", "Locations", "Characters", "Timeline",
                                     "Plot_Points", "World_Rules", "Interactions", "Inventory",
                                     "Goals", "Themes", "Constants", "Other_Files",
                                     "Culture_Society", "Lore_History", "Magic_Science_Tech",
                                     "Meta_Production", "Entry_Links", "Story_Metadata"}));
        // No index, view or trigger may exist, only tables.
        QCOMPARE(Column(file.db(), "SELECT type FROM sqlite_master WHERE type <> 'table'"),
                 QStringList());

        // What SQLite keeps is the creating statement without "IF NOT EXISTS".
        const QStringList stored =
            Column(file.db(), "SELECT sql FROM sqlite_master WHERE name <> 'sqlite_sequence' "
                              "ORDER BY rowid");
        // Stored statements are compared by position, so CreateStatements must list the tables in
        // the order checked above.
        const auto& statements = DatabaseSchema::CreateStatements();
        QCOMPARE(stored.size(), int(statements.size()));
        for (int i = 0; i < stored.size(); ++i) {
            QString expected = QString::fromStdString(statements[i]);
            expected.replace(QStringLiteral("IF NOT EXISTS "), QString());
            QCOMPARE(stored[i], expected);
        }
        for (const char* table : {"Worlds", "Characters", "Entry_Links", "Story_Metadata"})
            QCOMPARE(file.count(table), 0);
    }

    void secondRunChangesNothing()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        const QStringList before = Column(file.db(), "SELECT sql FROM sqlite_master ORDER BY rowid");
        // A second run on a file that is already set up and holds a row must leave both the stored
        // SQL and the data as they were.
        DatabaseSchema::InitializeDatabaseSchema(file.ptr());
        QCOMPARE(Column(file.db(), "SELECT sql FROM sqlite_master ORDER BY rowid"), before);
        QCOMPARE(file.count("Worlds"), 1);
    }

    void oldFileGainsTheSixColumnsAndKeepsItsRows()
    {
        QTemporaryDir dir;
        SQLite::Database db(dir.filePath("Old.Mythfolio").toStdString(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // These old tables lack four Characters columns, Culture_Notes and Limitations. The
        // Locations World_ID keeps its own ON DELETE SET NULL.
        db.exec("CREATE TABLE Worlds (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL, "
                "System_Or_Galaxy TEXT, Lore_Summary TEXT)");
        db.exec("CREATE TABLE Characters (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT "
                "NULL, Role TEXT)");
        db.exec("CREATE TABLE Locations (ID INTEGER PRIMARY KEY AUTOINCREMENT, World_ID INTEGER, "
                "Name TEXT NOT NULL, Geography TEXT, Climate TEXT, FOREIGN KEY(World_ID) "
                "REFERENCES Worlds(ID) ON DELETE SET NULL)");
        db.exec("CREATE TABLE World_Rules (ID INTEGER PRIMARY KEY AUTOINCREMENT, Category TEXT, "
                "Rule_Name TEXT NOT NULL, Effect TEXT)");
        db.exec("INSERT INTO Worlds (Name) VALUES ('Aether')");
        db.exec("INSERT INTO Characters (Name, Role) VALUES ('Bob', 'Smith')");
        db.exec("INSERT INTO Locations (World_ID, Name) VALUES (1, 'Port')");
        db.exec("INSERT INTO World_Rules (Rule_Name) VALUES ('Gravity')");

        // The run must append the missing columns after the existing ones and create the fourteen
        // absent tables, bringing the total to eighteen.
        DatabaseSchema::InitializeDatabaseSchema(&db);

        QCOMPARE(ColumnsOf(db, "Characters"),
                 QStringList({"ID", "Name", "Role", "Faction", "Physical_Desc", "Core_Wound",
                              "Home_World_ID"}));
        QCOMPARE(ColumnsOf(db, "Locations"),
                 QStringList({"ID", "World_ID", "Name", "Geography", "Climate", "Culture_Notes"}));
        QCOMPARE(ColumnsOf(db, "World_Rules"),
                 QStringList({"ID", "Category", "Rule_Name", "Effect", "Limitations"}));
        // The existing character keeps its Name and Role, and the new Faction column reads NULL.
        QCOMPARE(Column(db, "SELECT Name || '/' || Role || '/' || IFNULL(Faction, 'null') FROM "
                            "Characters"),
                 QStringList({"Bob/Smith/null"}));
        QCOMPARE(Column(db, "SELECT Rule_Name FROM World_Rules"), QStringList({"Gravity"}));
        QCOMPARE(Column(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name <> "
                            "'sqlite_sequence'"),
                 QStringList({"18"}));

        // A migrated Home_World_ID carries no foreign key: deleting the world
        // leaves it alone, while the original World_ID is set to NULL.
        db.exec("UPDATE Characters SET Home_World_ID = 1");
        db.exec("DELETE FROM Worlds WHERE ID = 1");
        QCOMPARE(Column(db, "SELECT Home_World_ID FROM Characters"), QStringList({"1"}));
        QCOMPARE(Column(db, "SELECT IFNULL(World_ID, 'null') FROM Locations"),
                 QStringList({"null"}));
    }

    void failedCreateRollsBackEveryTable()
    {
        QTemporaryDir dir;
        SQLite::Database db(dir.filePath("Clash.Mythfolio").toStdString(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // An index already named Themes takes the name of a table the schema creates, so the run
        // fails part way through its CREATE statements.
        db.exec("CREATE TABLE Notes (A TEXT)");
        db.exec("CREATE INDEX Themes ON Notes(A)");

        bool raised = false;
        try {
            DatabaseSchema::InitializeDatabaseSchema(&db);
        } catch (const SQLite::Exception& e) {
            raised = true;
            // The exception must carry SQLite's message, which names the clashing object.
            QVERIFY2(QString::fromUtf8(e.what()).contains("Themes"), e.what());
        }
        QVERIFY(raised);
        // Tables created before the failure are gone again, and only the two objects made here
        // remain.
        QCOMPARE(Column(db, "SELECT name FROM sqlite_master ORDER BY rowid"),
                 QStringList({"Notes", "Themes"}));
        // sqlite3_get_autocommit is non-zero when no transaction is open, so the failed run must
        // not leave its transaction open.
        QVERIFY(db.getHandle() && sqlite3_get_autocommit(db.getHandle()));
    }

    void noConnectionDoesNothing()
    {
        // Both calls must return quietly on a null connection.
        DatabaseSchema::InitializeDatabaseSchema(nullptr);
        DatabaseSchema::AddColumnIfMissing(nullptr, "Worlds", "X", "TEXT");
    }

    void foreignKeysAreOnAndActAfterTheStep()
    {
        TempMythfolio file;
        // On this connection, deleting a world must set Home_World_ID to NULL, and deleting a
        // character must remove the interactions that name it.
        file.insert("INSERT INTO Worlds (Name) VALUES ('W')");
        file.insert("INSERT INTO Characters (Name, Home_World_ID) VALUES ('A', 1)");
        file.insert("INSERT INTO Characters (Name) VALUES ('B')");
        file.insert("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type) VALUES (1, 2, 'Rivals')");
        file.db().exec("DELETE FROM Worlds WHERE ID = 1");
        // scalar reports a NULL value as the text <NULL>.
        QCOMPARE(file.scalar("SELECT Home_World_ID FROM Characters WHERE ID = 1"), QString("<NULL>"));
        file.db().exec("DELETE FROM Characters WHERE ID = 2");
        QCOMPARE(file.count("Interactions"), 0);
    }

    void deletedIdsNeverReturn()
    {
        TempMythfolio file;
        // AUTOINCREMENT keeps the highest ID ever used, so after ID 2 is deleted the next insert
        // gets 3, not 2.
        QCOMPARE(file.insert("INSERT INTO Goals (Title) VALUES ('a')"), 1);
        QCOMPARE(file.insert("INSERT INTO Goals (Title) VALUES ('b')"), 2);
        file.db().exec("DELETE FROM Goals WHERE ID = 2");
        QCOMPARE(file.insert("INSERT INTO Goals (Title) VALUES ('c')"), 3);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "test_schema.moc"
