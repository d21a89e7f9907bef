/*
 * Tests how the main window creates and loads mythfolio databases, with file dialogs and message
 * boxes faked so each test queues the next chosen name and then reads back the recorded requests
 * and messages. Each test builds a fresh window with NewMainWindow and drives it through the File
 * menu actions or LoadThroughMenu. It then checks the window's connection, file path, title,
 * status line, section lists and buttons. A load that fails is expected to leave the previous
 * connection, selection and status untouched, and a cancelled dialog changes nothing.
 */
#include "MainWindowHarness.h"

#include "support/TempMythfolio.h"

#include <SQLiteCpp/Statement.h>

#include <QLabel>

namespace {

// The status line text is the visible outcome of each action, so tests capture it before an action
// and compare it after.
QString Status(winMain& window) { return window.lblStatus->text(); }

bool HasColumn(SQLite::Database& db, const char* table, const char* column)
{
    SQLite::Statement query(db, std::string("SELECT COUNT(*) FROM pragma_table_info('") + table +
                                    "') WHERE name = '" + column + "'");
    query.executeStep();
    return query.getColumn(0).getInt() == 1;
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void newOnANewPath()
    {
        auto window = NewMainWindow();
        QTemporaryDir dir;
        const QString path = dir.filePath("Tales.Mythfolio");
        // The save dialog will return this path instead of asking.
        FileDialog::setNextFileName(path);
        QVERIFY(window->_FileNewMythfolio_Action());

        // The last recorded request is the one this action just made.
        const FileDialog::Request request = FileDialog::requests().last();
        QVERIFY(request.save);
        QCOMPARE(request.title, QString("Create Your Mythfolio Database"));
        QCOMPARE(request.suggestedName, QString("MyMythfolio.Mythfolio"));
        QCOMPARE(request.filter, FileTypeGroup1::Mythfolio()->DialogFilter());

        QVERIFY(QFileInfo::exists(path));
        QVERIFY(window->mDB);
        QCOMPARE(window->mDatabaseFile, path);
        // The title keeps the extension, while GetTheFileName below drops it ("Tales").
        QCOMPARE(window->windowTitle(), QString("Zelkaro Mythfolio - Tales.Mythfolio"));
        QCOMPARE(Status(*window), "Created new mythfolio at: " + QDir::toNativeSeparators(path));
        // A newly created file already holds the full schema, Entry_Links included, and its
        // connection has foreign keys switched on.
        QCOMPARE(window->mDB
                     ->execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                  "AND name = 'Entry_Links'")
                     .getInt(),
                 1);
        QCOMPARE(window->mDB->execAndGet("PRAGMA foreign_keys").getInt(), 1);
        QCOMPARE(window->GetTheFileName(), QString("Tales"));
        // Every section list is shown but empty for a new file.
        for (SectionList* list : window->mSectionLists) {
            QVERIFY(!list->isHidden());
            QCOMPARE(list->topLevelItemCount(), 0);
        }
        // With nothing selected, only Add and Story Profile are enabled, and Open is visible but
        // disabled.
        QVERIFY(window->btnAdd->isEnabled());
        QVERIFY(window->btnStoryProfile->isEnabled());
        QVERIFY(!window->btnEdit->isEnabled());
        QVERIFY(!window->btnDelete->isEnabled());
        QVERIFY(!window->btnLinks->isEnabled());
        QVERIFY(!window->btnOpen->isHidden());
        QVERIFY(!window->btnOpen->isEnabled());
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void newInAFolderThatDoesNotExist()
    {
        auto window = NewMainWindow();
        FileDialog::setNextFileName("/no/such/folder/Tales.Mythfolio");
        // NewDataFile is called directly; creation fails because the folder is missing, so no
        // connection is kept and the status keeps its initial prompt.
        window->NewDataFile();
        QVERIFY(MessageBox::lastMessage().startsWith("File Error: "));
        QVERIFY(!window->mDB);
        QCOMPARE(Status(*window), QString("Create or load a mythfolio to begin."));
    }

    void loadAMythfolio()
    {
        // Rows are written into the file before any window opens it, so the load must read them
        // from disk.
        TempMythfolio file("Saga.Mythfolio");
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        file.insert("INSERT INTO Story_Metadata (ID, Genre) VALUES (1, 'Fantasy')");
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());

        const FileDialog::Request request = FileDialog::requests().last();
        QVERIFY(!request.save);
        QCOMPARE(request.title, QString("Load a Mythfolio Database"));
        QCOMPARE(request.filter, FileTypeGroup1::Mythfolio()->DialogFilter());
        QCOMPARE(Status(*window), "Loaded mythfolio: " + QDir::toNativeSeparators(file.path()));
        QCOMPARE(window->windowTitle(), QString("Zelkaro Mythfolio - Saga.Mythfolio"));
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 1);
        // The Genre value comes from the Story_Metadata row with ID 1.
        QCOMPARE(window->StoryMetadataValue("Genre"), QString("Fantasy"));
        QCOMPARE(window->mDB->execAndGet("PRAGMA foreign_keys").getInt(), 1);
    }

    // A file whose tables lack later columns is upgraded silently: the load adds Core_Wound and
    // Limitations without any message, and old rows show empty cells for the added columns (five
    // for characters, four for world rules).
    void loadAnOldSchemaFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Old.Mythfolio");
        {
            // The inner scope closes this connection before the window opens the same file.
            SQLite::Database old(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            old.exec("CREATE TABLE Characters (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT "
                     "NOT NULL, Role TEXT)");
            old.exec("INSERT INTO Characters (Name, Role) VALUES ('Mira', 'Pilot')");
            old.exec("CREATE TABLE World_Rules (ID INTEGER PRIMARY KEY AUTOINCREMENT, Category "
                     "TEXT, Rule_Name TEXT NOT NULL, Effect TEXT)");
            old.exec("INSERT INTO World_Rules (Category, Rule_Name) VALUES ('Magic', 'Cost')");
        }
        auto window = NewMainWindow();
        LoadThroughMenu(*window, path);
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QVERIFY(HasColumn(*window->mDB, "Characters", "Core_Wound"));
        QVERIFY(HasColumn(*window->mDB, "World_Rules", "Limitations"));
        QCOMPARE(RowTexts(window->lstCharacters, 0), QStringList({"Mira", "Pilot", "", "", ""}));
        QCOMPARE(RowTexts(window->lstWorldRules, 0), QStringList({"Magic", "Cost", "", ""}));
    }

    // Any SQLite file is accepted: the load keeps the foreign Notes table and adds the mythfolio
    // tables beside it, so all three names are found.
    void loadASqliteFileThatIsNoMythfolio()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.db");
        {
            SQLite::Database other(path.toStdString(),
                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            other.exec("CREATE TABLE Notes (Body TEXT)");
        }
        auto window = NewMainWindow();
        LoadThroughMenu(*window, path);
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QCOMPARE(window->mDatabaseFile, path);
        QCOMPARE(window->mDB
                     ->execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                  "('Worlds', 'Notes', 'Story_Metadata')")
                     .getInt(),
                 3);
        QCOMPARE(window->GetTheFileName(), QString("notes"));
    }

    void failedLoadKeepsThePreviousFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        // Each row pairs a bad file with the exact message expected: plain text that SQLite
        // refuses, or a path where no file exists.
        QTest::newRow("not SQLite")
            << QByteArray("These are notes, not a database.\n").repeated(200) << true
            << "Database Error: file is not a database";
        QTest::newRow("missing file")
            << QByteArray() << false << "Unable to open the selected mythfolio.";
    }
    void failedLoadKeepsThePreviousFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, message);

        TempMythfolio current("Current.Mythfolio");
        current.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        auto window = NewMainWindow();
        LoadThroughMenu(*window, current.path());
        // Section 0 holds the Worlds list; selecting its row enables Delete, and this state,
        // captured just below, must survive the failed load.
        ChooseSection(*window, 0);
        SelectRow(window->lstWorlds, 0);
        const QString status = Status(*window);
        // The raw pointer is compared afterwards to prove the connection object was not replaced.
        SQLite::Database* connection = window->mDB.get();

        QTemporaryDir dir;
        const QString path = dir.filePath("Broken.Mythfolio");
        // Only the "not SQLite" row writes a file; the "missing file" row leaves the path absent.
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        LoadThroughMenu(*window, path);

        QCOMPARE(MessageBox::lastMessage(), message);
        QCOMPARE(window->mDB.get(), connection);
        QCOMPARE(window->mDatabaseFile, current.path());
        QCOMPARE(window->windowTitle(), QString("Zelkaro Mythfolio - Current.Mythfolio"));
        QCOMPARE(Status(*window), status);
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 1);
        QCOMPARE(window->lstWorlds->SelectedRowIndex(), 0);
        QVERIFY(window->btnDelete->isEnabled());
        // Still usable.
        window->RefreshSection(0);
        // Refreshing after the failure still reads from the previous database.
        QCOMPARE(window->lstWorlds->CellTextAt(0, 0), QString("Aether"));
        // A failed load must leave the broken file's bytes exactly as written.
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
    }

    void cancelledDialogsChangeNothing()
    {
        TempMythfolio current;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, current.path());
        const QString title = window->windowTitle();
        const QString status = Status(*window);
        SQLite::Database* connection = window->mDB.get();
        QVERIFY(window->_FileNewMythfolio_Action());
        QVERIFY(window->_FileLoadMythfolio_Action());
        // Three requests: the initial load, then the new and load actions, each of whose dialogs
        // returned no name; both actions still report true.
        QCOMPARE(FileDialog::requests().size(), 3);
        QCOMPARE(window->mDB.get(), connection);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(Status(*window), status);
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void secondFileReplacesTheFirst()
    {
        TempMythfolio first("First.Mythfolio");
        first.insert("INSERT INTO Themes (Title) VALUES ('Loss')");
        TempMythfolio second("Second.Mythfolio");
        second.insert("INSERT INTO Themes (Title) VALUES ('Hope')");
        second.insert("INSERT INTO Themes (Title) VALUES ('Home')");
        auto window = NewMainWindow();
        LoadThroughMenu(*window, first.path());
        // Tab 9 holds the Themes list; its selection enables Edit before the second file is
        // loaded.
        ChooseSection(*window, 9);
        SelectRow(window->lstTheme, 0);
        QVERIFY(window->btnEdit->isEnabled());

        LoadThroughMenu(*window, second.path());
        // The second load keeps the current tab but clears the selection, which disables Edit
        // again.
        QCOMPARE(window->tabSections->currentIndex(), 9);
        QCOMPARE(window->lstTheme->topLevelItemCount(), 2);
        // "Home" is listed first although it was inserted after "Hope", so the list is not in
        // insertion order.
        QCOMPARE(window->lstTheme->CellTextAt(0, 0), QString("Home"));
        QCOMPARE(window->lstTheme->SelectedRowIndex(), -1);
        QVERIFY(!window->btnEdit->isEnabled());
        QCOMPARE(window->windowTitle(), QString("Zelkaro Mythfolio - Second.Mythfolio"));
    }

    // Loading the path that is already open replaces the connection and shows a row inserted
    // through another connection after the first load.
    void reloadingTheOpenFile()
    {
        TempMythfolio file;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        SQLite::Database* connection = window->mDB.get();
        file.insert("INSERT INTO Goals (Title) VALUES ('Escape')");
        LoadThroughMenu(*window, file.path());
        QVERIFY(window->mDB.get() != connection);
        QCOMPARE(window->lstGoal->CellTextAt(0, 0), QString("Escape"));
    }
};

QTEST_MAIN(TestDataFile)
#include "test_data_file.moc"
