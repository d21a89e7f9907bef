// File > Load Mythfolio on files that are not what they claim, and on a
// mythfolio that another program holds locked. Each either opens or is
// refused with a message; a refused file is left as it was, and the mythfolio
// that was open before stays current and usable.

#include "../app/MainWindowHarness.h"
#include "ChildProcess.h"
#include "EditorsUnderTest.h"
#include "FilledMythfolio.h"

#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/editors/winWorldEditor.h"

#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>

#include <functional>
#include <iostream>
#include <string>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray FilledBytes()
{
    TempMythfolio file;
    FillMythfolio(file.db(), 12);
    return FileBytes(file.path());
}

// The tables of the first file format, before the columns that later
// versions added to characters, locations and world rules.
void WriteOldestSchema(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE Worlds (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL, "
            "System_Or_Galaxy TEXT, Lore_Summary TEXT)");
    db.exec("CREATE TABLE Locations (ID INTEGER PRIMARY KEY AUTOINCREMENT, World_ID INTEGER, "
            "Name TEXT NOT NULL, Geography TEXT, Climate TEXT)");
    db.exec("CREATE TABLE Characters (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL, "
            "Role TEXT)");
    db.exec("CREATE TABLE World_Rules (ID INTEGER PRIMARY KEY AUTOINCREMENT, Category TEXT, "
            "Rule_Name TEXT NOT NULL, Effect TEXT)");
    db.exec("INSERT INTO Worlds (Name) VALUES ('Old World')");
    db.exec("INSERT INTO Characters (Name, Role) VALUES ('Old Hero', 'Lead')");
    db.exec("INSERT INTO Locations (World_ID, Name) VALUES (1, 'Old Town')");
    db.exec("INSERT INTO World_Rules (Rule_Name) VALUES ('Old Rule')");
}

// The mythfolio that is open before each bad file is tried.
struct OpenMythfolio {
    TempMythfolio file{QStringLiteral("Current.Mythfolio")};
    std::unique_ptr<winMain> window = NewMainWindow();

    OpenMythfolio()
    {
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        LoadThroughMenu(*window, file.path());
    }

    // Still current, still shown, and a new world can still be saved into it.
    void CheckStillUsable()
    {
        QCOMPARE(window->mDatabaseFile, file.path());
        QVERIFY(window->mDB);
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 1);
        QCOMPARE(window->lstWorlds->CellTextAt(0, 0), QStringLiteral("Aether"));
        WhenShown([](winWorldEditor* editor) {
            editor->txtName()->setText(QStringLiteral("Brannoc"));
            editor->btnSave()->click();
        });
        QVERIFY(winWorldEditor().EditWorld(window->mDB.get(), 0));
        QCOMPARE(file.count("Worlds"), qint64(2));
    }
};

const QString kLocked = QStringLiteral("locked");

// Child: holds the mythfolio locked as another program would (an open write
// transaction, or an exclusive one that keeps readers out too), says so, and
// lets go the given time after the test tells it to (a line on its input, or its
// input closed), never by a clock of its own, which a busy machine outruns.
int HoldLock(const QStringList& arguments)
{
    SQLite::Database db(arguments.value(1).toStdString(), SQLite::OPEN_READWRITE);
    const bool exclusive = arguments.value(2) == QLatin1String("exclusive");
    db.exec(exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    db.exec("INSERT INTO Worlds (Name) VALUES ('Uncommitted')");
    ChildProcess::ReportLine(kLocked);
    std::string line;
    std::getline(std::cin, line);
    QThread::msleep(arguments.value(3).toULong());
    db.exec("ROLLBACK");
    return 0;
}

// Starts a child that holds `path` locked until LetGo, and `ms` milliseconds
// longer.
bool StartLock(QProcess& child, const QString& path, const char* kind, int ms = 0)
{
    QByteArray output;
    return ChildProcess::Start(child, QStringLiteral("lock"),
                               {path, QString::fromLatin1(kind), QString::number(ms)}) &&
           ChildProcess::WaitForLine(child, output, kLocked.toUtf8());
}

// Lets the child of StartLock go, without waiting for it to.
void LetGo(QProcess& child)
{
    child.write("\n");
    child.waitForBytesWritten(-1);
}

// Types a world into the editor, calls `beforeSave` if given, presses Save and
// hands the window to `then`.
void SaveWorldWhenShown(const std::function<void(winWorldEditor*)>& then,
                        const std::function<void()>& beforeSave = {})
{
    WhenShown([then, beforeSave](winWorldEditor* editor) {
        editor->txtName()->setText(QStringLiteral("Brannoc"));
        editor->txtSummary()->setPlainText(QStringLiteral("Typed while the file was locked."));
        if (beforeSave)
            beforeSave();
        editor->btnSave()->click();
        then(editor);
    });
}

} // namespace

class TestOpenBadFiles : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }

    void badFileOpensOrIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outcome"); // "opens", "refused" or "either"
        const QByteArray filled = FilledBytes();
        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator random(12);
        for (char& byte : noise)
            byte = char(random.bounded(256));

        QTest::newRow("zero bytes") << QByteArray() << "Empty.Mythfolio"
                                    << "opens";
        QTest::newRow("random bytes") << noise << "Noise.Mythfolio"
                                      << "refused";
        QTest::newRow("a text file")
            << QByteArray("Chapter one\nIt was a dark night.\n") << "Notes.Mythfolio"
            << "refused";
        QTest::newRow("a zip file (a .docx renamed)")
            << QByteArray("PK\x03\x04\x14\0\0\0\0\0", 10) + QByteArray(2000, 'z')
            << "Story.Mythfolio"
            << "refused";
        QTest::newRow("the header only") << filled.left(100) << "Header.Mythfolio"
                                         << "refused";
        QTest::newRow("cut after the first page") << filled.left(4096) << "FirstPage.Mythfolio"
                                                  << "either";
        QTest::newRow("cut in half") << filled.left(filled.size() / 2) << "Half.Mythfolio"
                                     << "either";
        QTest::newRow("cut inside a page")
            << filled.left(filled.size() - 1000) << "Ragged.Mythfolio"
            << "either";
        QTest::newRow("a wrong extension") << filled << "Story.txt"
                                           << "opens";
        QTest::newRow("no extension") << filled << "Story"
                                      << "opens";
    }

    void badFileOpensOrIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        OpenMythfolio current;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        WriteBytes(path, bytes);

        MessageBox::clearShown();
        LoadThroughMenu(*current.window, path);
        const bool opened = current.window->mDatabaseFile == path;
        QVERIFY2(outcome == QLatin1String("either") ||
                     opened == (outcome == QLatin1String("opens")),
                 qPrintable(MessageBox::lastMessage()));
        if (opened) {
            // A damaged file may open with sections that cannot be read; the
            // lists then say so on the status line, never in a crash.
            QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
            return;
        }
        QCOMPARE(MessageBox::shownMessages().size(), 1);
        const QString message = MessageBox::lastMessage();
        QVERIFY2(message == QStringLiteral("Unable to open the selected mythfolio.") ||
                     message.startsWith(QStringLiteral("Database Error: ")),
                 qPrintable(message));
        QCOMPARE(FileBytes(path), bytes);
        current.CheckStillUsable();
    }

    // File > New Mythfolio pointed at a file that already exists: a
    // mythfolio keeps its entries, anything else is refused and left as it was.
    void newOverAnExistingFileLosesNothing()
    {
        OpenMythfolio current;
        QTemporaryDir dir;
        // A document saved under a mythfolio's name.
        const QString story = dir.filePath(QStringLiteral("Story.Mythfolio"));
        const QByteArray document = QByteArray("PK\x03\x04", 4) + QByteArray(3000, 'd');
        WriteBytes(story, document);
        MessageBox::clearShown();
        FileDialog::setNextFileName(story);
        MessageBox::setNextAnswer(true); // replace it
        current.window->NewDataFile();
        QCOMPARE(MessageBox::shownMessages().size(), 2); // the question, then the failure
        QVERIFY2(MessageBox::lastMessage().startsWith(QStringLiteral("Database Error: ")),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(FileBytes(story), document);
        current.CheckStillUsable();

        TempMythfolio other(QStringLiteral("Other.Mythfolio"));
        other.insert("INSERT INTO Worlds (Name) VALUES ('Kept')");
        MessageBox::clearShown();
        FileDialog::setNextFileName(other.path());
        MessageBox::setNextAnswer(true); // replace it
        current.window->NewDataFile();
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Other.Mythfolio already exists.\nDo you want to replace it?"});
        QCOMPARE(current.window->mDatabaseFile, other.path());
        QCOMPARE(current.window->lstWorlds->CellTextAt(0, 0), QStringLiteral("Kept"));
    }

    // Load enters a typed folder rather than opening it; cancelled there, it
    // leaves the open mythfolio as it was.
    void directoryIsEntered()
    {
        OpenMythfolio current;
        QTemporaryDir dir;
        MessageBox::clearShown();
        LoadThroughMenu(*current.window, dir.path());
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        current.CheckStillUsable();
    }

    void oldestSchemaOpensWithItsEntries()
    {
        OpenMythfolio current;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Old.Mythfolio"));
        WriteOldestSchema(path);

        LoadThroughMenu(*current.window, path);
        QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
        QCOMPARE(current.window->mDatabaseFile, path);
        QCOMPARE(current.window->lstWorlds->CellTextAt(0, 0), QStringLiteral("Old World"));
        QCOMPARE(current.window->lstCharacters->CellTextAt(0, 0), QStringLiteral("Old Hero"));
        QCOMPARE(current.window->lstLocations->CellTextAt(0, 0), QStringLiteral("Old Town"));
        QCOMPARE(current.window->lstWorldRules->topLevelItemCount(), 1);
        QVERIFY(current.window->lblStatus->text().startsWith(QStringLiteral("Loaded mythfolio: ")));
    }

    // Another program in the middle of writing: what it has committed opens.
    void fileWithAnOpenWriteTransactionOpens()
    {
        OpenMythfolio current;
        TempMythfolio other(QStringLiteral("Shared.Mythfolio"));
        other.insert("INSERT INTO Worlds (Name) VALUES ('Committed')");
        QProcess holder;
        QVERIFY(StartLock(holder, other.path(), "reserved"));

        LoadThroughMenu(*current.window, other.path());
        QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
        QCOMPARE(current.window->mDatabaseFile, other.path());
        QCOMPARE(current.window->lstWorlds->topLevelItemCount(), 1);
        QCOMPARE(current.window->lstWorlds->CellTextAt(0, 0), QStringLiteral("Committed"));
        LetGo(holder);
        holder.waitForFinished(-1);
    }

    // A lock that outlasts the wait: the open is refused, the previous file
    // stays current.
    void fileLockedForLongIsRefused()
    {
        OpenMythfolio current;
        TempMythfolio other(QStringLiteral("Shared.Mythfolio"));
        QProcess holder;
        QVERIFY(StartLock(holder, other.path(), "exclusive"));

        MessageBox::clearShown();
        LoadThroughMenu(*current.window, other.path());
        QCOMPARE(MessageBox::shownMessages().size(), 1);
        QVERIFY2(MessageBox::lastMessage().startsWith(QStringLiteral("Database Error: ")),
                 qPrintable(MessageBox::lastMessage()));
        holder.kill();
        holder.waitForFinished(-1);
        current.CheckStillUsable();
    }

    // A save that meets a short lock waits it out instead of failing. The
    // lock is let go right before Save and goes half a second later, well
    // inside the program's wait of five seconds.
    void saveWaitsOutAShortLock()
    {
        OpenMythfolio current;
        QProcess holder;
        QVERIFY(StartLock(holder, current.file.path(), "exclusive", 500));

        SaveWorldWhenShown([](winWorldEditor* editor) { QVERIFY(!editor->isVisible()); },
                           [&holder] { LetGo(holder); });
        QVERIFY(winWorldEditor().EditWorld(current.window->mDB.get(), 0));
        QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
        QCOMPARE(current.file.scalar("SELECT Lore_Summary FROM Worlds WHERE Name = 'Brannoc'"),
                 QStringLiteral("Typed while the file was locked."));
        QCOMPARE(current.file.count("Worlds"), qint64(2));
        holder.waitForFinished(-1);
    }

    // A lock that outlasts the wait: the save is refused with the editor's
    // message, the window stays open with what was typed, and Save succeeds
    // once the lock is gone.
    void saveUnderALongLockKeepsTheTypedText()
    {
        OpenMythfolio current;
        QProcess holder;
        QVERIFY(StartLock(holder, current.file.path(), "exclusive"));

        SaveWorldWhenShown([&holder](winWorldEditor* editor) {
            QVERIFY(editor->isVisible());
            QVERIFY2(MessageBox::lastMessage().startsWith(QStringLiteral("Unable to save world: ")),
                     qPrintable(MessageBox::lastMessage()));
            QCOMPARE(editor->txtName()->text(), QStringLiteral("Brannoc"));
            QCOMPARE(editor->txtSummary()->toPlainText(),
                     QStringLiteral("Typed while the file was locked."));
            holder.kill();
            holder.waitForFinished(-1);
            MessageBox::clearShown();
            editor->btnSave()->click();
            QVERIFY(!editor->isVisible());
        });
        QVERIFY(winWorldEditor().EditWorld(current.window->mDB.get(), 0));
        QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
        QCOMPARE(current.file.scalar("SELECT Lore_Summary FROM Worlds WHERE Name = 'Brannoc'"),
                 QStringLiteral("Typed while the file was locked."));
    }

    void saveRefusedByALockKeepsWhatWasTyped_data()
    {
        QTest::addColumn<int>("editor");
        const auto editors = Editors();
        for (int e = 0; e < editors.size(); ++e)
            QTest::addRow("%s", editors[e].first) << e;
    }

    // Every editor, refused by another program's write transaction (on a
    // connection that does not wait): its message, the window still open with
    // every typed text, and a later Save that stores them.
    void saveRefusedByALockKeepsWhatWasTyped()
    {
        QFETCH(int, editor);
        const EditorUnderTest underTest = Editors().at(editor).second;
        TempMythfolio file;
        QProcess holder;
        QVERIFY(StartLock(holder, file.path(), "reserved"));

        WhenShown([&holder](QDialog* window) {
            const QList<QWidget*> controls = TypingControls(window);
            for (QWidget* control : controls)
                SetControlText(control, QStringLiteral("Typed ") + control->objectName());
            Click(window, QStringLiteral("btnSave"));
            const bool keptOpen = window->isVisible();
            const QString message = MessageBox::lastMessage();
            holder.kill();
            holder.waitForFinished(-1);
            QVERIFY(keptOpen);
            QVERIFY2(message.startsWith(QStringLiteral("Unable to save ")) &&
                         message.endsWith(QStringLiteral("database is locked")),
                     qPrintable(message));
            for (QWidget* control : controls)
                QCOMPARE(ControlText(control), QStringLiteral("Typed ") + control->objectName());
            MessageBox::clearShown();
            Click(window, QStringLiteral("btnSave"));
            QVERIFY(!window->isVisible());
        });
        MessageBox::clearShown();
        QVERIFY(underTest.edit(file.ptr(), 0));
        QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
        QCOMPARE(file.count(underTest.table.toStdString()), qint64(1));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (ChildProcess::Role() == QLatin1String("lock"))
        return HoldLock(QCoreApplication::arguments());
    TestOpenBadFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_open_bad_files.moc"
