/*
 * Checks what the File menu's New, Load and Export items put on disk, and what the main window
 * shows, when a name without its extension is typed into the real file dialogs. Each test makes a
 * main window, turns the dialogs' test mode off, has the next dialog typed into, triggers the
 * item, and then compares the folder's files, the window's fields, its status line and the
 * messages shown.
 */
#include "MainWindowHarness.h"

#include "support/FileBytes.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/main/MainMenuBar.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>

namespace {

// Only files count, listed in QDir's default order by name, which the expected lists below follow.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

// A main window with a mythfolio of one world open, whose file dialogs are
// the real ones.
struct OpenWindow {
    TempMythfolio file{QStringLiteral("Tales.Mythfolio")};
    std::unique_ptr<winMain> window = NewMainWindow();

    OpenWindow()
    {
        // The world goes in before the load so the window has a record to show. Test mode is
        // turned off only after LoadThroughMenu, so only the test's own menu action meets a real
        // dialog.
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        LoadThroughMenu(*window, file.path());
        FileDialog::setTestMode(false);
    }
};

} // namespace

// What lands on disk for a name typed without its extension in the File
// menu's dialogs.
class TestFileNames : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { FileTypeGroup1::Build(); }

    void newWithABareName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("bare name") << "Tales";
        QTest::newRow("trailing dots") << "Tales..";
        QTest::newRow("trailing blanks") << "Tales   ";
    }
    void newWithABareName()
    {
        QFETCH(QString, typed);
        auto window = NewMainWindow();
        FileDialog::setTestMode(false);
        QTemporaryDir folder;
        TypeIntoNextFileDialog(folder.path(), typed);
        QVERIFY(window->_FileNewMythfolio_Action());

        const QString path = folder.filePath("Tales.Mythfolio");
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tales.Mythfolio"});
        // An SQLite database starts with "SQLite format 3" and a zero byte; the length 16 makes
        // the QByteArray keep that zero byte.
        QCOMPARE(ReadFile(path).left(16), QByteArray("SQLite format 3\0", 16));
        QCOMPARE(window->mDatabaseFile, path);
        QCOMPARE(window->windowTitle(), QString("Zelkaro Mythfolio - Tales.Mythfolio"));
        QCOMPARE(window->lblStatus->text(),
                 "Created new mythfolio at: " + QDir::toNativeSeparators(path));
        // No question or error was shown on the way.
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    // A name of nothing but dots and blanks creates nothing; the dialog stays
    // open until the person cancels it.
    void newWithoutAName()
    {
        auto window = NewMainWindow();
        FileDialog::setTestMode(false);
        QTemporaryDir folder;
        TypeIntoNextFileDialog(folder.path(), "...");
        QVERIFY(window->_FileNewMythfolio_Action());

        // Hidden files are listed too, so even a dot file left behind by the attempt would fail
        // the test.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // No database is open, and the status line still shows the window's starting text.
        QVERIFY(!window->mDB);
        QCOMPARE(window->lblStatus->text(), QString("Create or load a mythfolio to begin."));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void loadWithABareName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::newRow("bare name") << "Tales.Mythfolio"
                                   << "Tales";
        // The file on disk has a lower-case extension; the bare lower-case name must still find
        // it, and mDatabaseFile must be that exact path.
        QTest::newRow("lower-case extension") << "tales.mythfolio"
                                              << "tales";
        QTest::newRow("trailing dots") << "Tales.Mythfolio"
                                       << "Tales..";
        QTest::newRow("trailing blanks") << "Tales.Mythfolio"
                                         << "Tales   ";
    }
    void loadWithABareName()
    {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        TempMythfolio mythfolio(file);
        mythfolio.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        auto window = NewMainWindow();
        FileDialog::setTestMode(false);
        TypeIntoNextFileDialog(mythfolio.dir(), typed);
        QVERIFY(window->_FileLoadMythfolio_Action());

        QCOMPARE(window->mDatabaseFile, mythfolio.path());
        QCOMPARE(window->lstWorlds->CellTextAt(0, 0), QString("Aether"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void exportWithABareName_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("saved");
        // The first bytes of each format: "PK\3\4" starts a zip package, which is what docx and
        // xlsx files are, and "%PDF-" starts a PDF.
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("status");
        QTest::newRow("Word") << "FileExportToWord"
                              << "Report.docx" << QByteArray("PK\3\4") << "Exported to Word: ";
        QTest::newRow("Excel") << "FileExportToExcel"
                               << "Report.xlsx" << QByteArray("PK\3\4") << "Exported to Excel: ";
        QTest::newRow("PDF") << "FileExportToPDF"
                             << "Report.pdf" << QByteArray("%PDF-") << "Exported to PDF: ";
    }
    void exportWithABareName()
    {
        QFETCH(QString, item);
        QFETCH(QString, saved);
        QFETCH(QByteArray, start);
        QFETCH(QString, status);
        OpenWindow open;
        QTemporaryDir folder;
        TypeIntoNextFileDialog(folder.path(), "Report");
        MainMenuBar::instance()->Node(item)->trigger();

        QCOMPARE(MessageBox::shownMessages(), QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{saved});
        QVERIFY(ReadFile(folder.filePath(saved)).startsWith(start));
        // The status line shows the saved path with the platform's own separators, extension
        // included.
        QCOMPARE(open.window->lblStatus->text(),
                 status + QDir::toNativeSeparators(folder.filePath(saved)));
    }

    // "Report" over an existing Report.docx: "No" keeps the file and the
    // dialog, for another name; "Yes" replaces it.
    void exportAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void exportAsksBeforeReplacing()
    {
        QFETCH(bool, replace);
        OpenWindow open;
        QTemporaryDir folder;
        const QString existing = folder.filePath("Report.docx");
        WriteFile(existing, "old");
        MessageBox::setNextAnswer(replace);
        // With "Yes" the dialog has closed once "Report" is typed, so the second name is skipped;
        // with "No" it stays open and "Draft" is typed, which exports a second file.
        WhenShown([&](QFileDialog* dialog) {
            TypeFileName(dialog, folder.path(), "Report");
            if (dialog->isVisible())
                TypeFileName(dialog, folder.path(), "Draft");
        });
        MainMenuBar::instance()->Node("FileExportToWord")->trigger();

        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Report.docx already exists.\nDo you want to replace it?"});
        // Both lists are in name order, to match FilesIn.
        const QStringList expected =
            replace ? QStringList{"Report.docx"} : QStringList{"Draft.docx", "Report.docx"};
        QCOMPARE(FilesIn(folder.path()), expected);
        // The old content survives exactly when the answer was "No".
        QCOMPARE(ReadFile(existing) == "old", !replace);
        QVERIFY(
            ReadFile(folder.filePath(replace ? "Report.docx" : "Draft.docx")).startsWith("PK\3\4"));
    }
};

QTEST_MAIN(TestFileNames)
#include "test_file_names.moc"
