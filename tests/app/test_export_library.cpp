// Links only what the program links: the export writers are reached the one
// way the program reaches them, through the library loaded from beside the
// executable.
#include "app/ExportCommand.h"
#include "app/ExportLibrary.h"
#include "data/DatabaseSchema.h"
#include "data/FileTypeGroup1.h"
#include "support/ScopedTempFolder.h"
#include "support/ToolRun.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using ExportRun = bool (*)(SQLite::Database*, const QString&, const StatusSink&);

// Reads at most length bytes from the start of the file, so a shorter file yields fewer bytes. A
// file that cannot be opened yields an empty array, which fails any comparison with a non-empty
// signature.
QByteArray FileStart(const QString& path, int length)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray();
}

// The symbols a library shows to whoever loads it.
QStringList ShownSymbols(const QString& library)
{
    // Asks nm for just the dynamic symbols the library itself defines, which are the names a
    // loader of the library can bind to.
    const ToolRun nm = RunTool(QStringLiteral("nm"), {QStringLiteral("-D"),
                                                      QStringLiteral("--defined-only"), library});
    // A single marker entry makes a failed nm run show up plainly in the comparison against the
    // expected symbol list.
    if (nm.exitCode != 0)
        return {QStringLiteral("nm failed")};
    QStringList symbols;
    for (const QString& line : nm.output.split(u'\n')) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        // With --defined-only each symbol line reads as address, type and name. Lines with another
        // field count, such as the empty one after the last newline, are skipped.
        if (fields.size() == 3)
            symbols << fields.at(2);
    }
    return symbols;
}

} // namespace

// Each test function and data row gets a fresh temporary folder and a new database file holding
// the schema and one world.
class TestExportLibrary : public QObject {
    Q_OBJECT

    QTemporaryDir* mFolder = nullptr;
    // Owns the open database, whose file lives inside mFolder.
    std::unique_ptr<SQLite::Database> mDB;
    QString mDataFile;

private slots:
    void initTestCase()
    {
        FileTypeGroup1::Build();
        // In test mode message boxes and file dialogs record what they would show and answer from
        // what the tests set, so no window waits for a user.
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }
    void init()
    {
        mFolder = new QTemporaryDir;
        mDataFile = mFolder->filePath(QStringLiteral("Tales.Mythfolio"));
        mDB = std::make_unique<SQLite::Database>(mDataFile.toStdString(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        DatabaseSchema::InitializeDatabaseSchema(mDB.get());
        // The PDF row looks for this world's name in the extracted text.
        mDB->exec("INSERT INTO Worlds (Name, Lore_Summary) VALUES ('Aether', 'Sky islands')");
        MessageBox::clearShown();
        FileDialog::clear();
    }
    void cleanup()
    {
        // The database is closed before the folder that holds its file is deleted.
        mDB.reset();
        delete mFolder;
    }

    void exportsThroughTheLibrary_data()
    {
        // The writer is kept as a plain pointer in the data table and cast back to ExportRun when
        // the test runs.
        QTest::addColumn<void*>("run");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QByteArray>("member");
        QTest::newRow("Word") << reinterpret_cast<void*>(&WordExport::Run) << "Tales.docx"
                              << "Exported to Word: " << QByteArray("PK\x03\x04")
                              << QByteArray("word/document.xml");
        QTest::newRow("Excel") << reinterpret_cast<void*>(&ExcelExport::Run) << "Tales.xlsx"
                               << "Exported to Excel: " << QByteArray("PK\x03\x04")
                               << QByteArray("xl/worksheets/sheet2.xml");
        // An empty member selects the pdftotext check, because the PDF rows name no zip member.
        QTest::newRow("PDF") << reinterpret_cast<void*>(&PdfExport::Run) << "Tales.pdf"
                             << "Exported to PDF: " << QByteArray("%PDF-") << QByteArray();
    }
    void exportsThroughTheLibrary()
    {
        QFETCH(void*, run);
        QFETCH(QString, fileName);
        QFETCH(QString, status);
        QFETCH(QByteArray, signature);
        QFETCH(QByteArray, member);
        const QString target = mFolder->filePath(fileName);
        FileDialog::setNextFileName(target);
        QStringList shown;
        // The export works beside its target, whatever the temporary folder.
        const QString notAFolder = mFolder->filePath(QStringLiteral("Tales.Mythfolio"));
        bool done = false;
        {
            const ScopedTempFolder tempFolder(notAFolder);
            // The status sink collects every status text, so the test can check that the export
            // reported exactly once.
            done = reinterpret_cast<ExportRun>(run)(mDB.get(), mDataFile,
                                                    [&](const QString& text) { shown << text; });
        }
        QVERIFY2(done, qPrintable(MessageBox::lastMessage()));
        // A successful export must not raise any message box.
        QCOMPARE(MessageBox::shownMessages(), QStringList());

        // The status names the target with native separators. On Windows a target of
        // C:/t/Tales.docx is reported as C:\t\Tales.docx.
        QCOMPARE(shown, QStringList({status + QDir::toNativeSeparators(target)}));
        QCOMPARE(FileStart(target, signature.size()), signature);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (member.isEmpty()) {
            const QString text = RunTool(QStringLiteral("pdftotext"), {target, "-"}).output;
            QVERIFY2(text.contains(QStringLiteral("Aether")), qPrintable(text));
        } else { // zip members are named in the clear
            QVERIFY(file.readAll().contains(member));
        }
        // Hidden entries are listed too, so a temporary file left beside the target would make the
        // comparison fail. Once the data file is removed from the list, only the exported file may
        // remain.
        QStringList folder =
            QDir(mFolder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        folder.removeOne(QStringLiteral("Tales.Mythfolio"));
        QCOMPARE(folder, QStringList({fileName}));
    }

    // A cell holds at most 32,767 characters: the writer is told which texts
    // the workbook holds cut, and where the whole ones are.
    void excelTellsOfCutTexts_data()
    {
        QTest::addColumn<QStringList>("summaries");
        QTest::addColumn<QStringList>("messages");
        // A text of exactly 32,767 characters fits in a cell. Only texts longer than that count as
        // cut.
        const QString longest = QString(32767, u'a');
        const QString tooLong = QString(40000, u'b');
        QTest::newRow("none cut") << QStringList({longest, QStringLiteral("short")})
                                  << QStringList();
        QTest::newRow("one cut")
            << QStringList({tooLong, longest})
            << QStringList({"1 cell was cut: its text was longer than 32,767 characters, the "
                            "most an Excel cell can hold. The Word and PDF exports hold the "
                            "whole texts."});
        QTest::newRow("three cut")
            << QStringList({tooLong, tooLong, tooLong})
            << QStringList({"3 cells were cut: their texts were longer than 32,767 characters, "
                            "the most an Excel cell can hold. The Word and PDF exports hold the "
                            "whole texts."});
    }
    void excelTellsOfCutTexts()
    {
        QFETCH(QStringList, summaries);
        QFETCH(QStringList, messages);
        // One prepared statement is reused for every row. The reset after each exec lets the next
        // summary be bound, and the rows are added after the world inserted in init.
        SQLite::Statement insert(*mDB, "INSERT INTO Worlds (Name, Lore_Summary) VALUES ('W', ?)");
        for (const QString& summary : summaries) {
            insert.bind(1, summary.toStdString());
            insert.exec();
            insert.reset();
        }
        const QString target = mFolder->filePath(QStringLiteral("Tales.xlsx"));
        FileDialog::setNextFileName(target);
        QStringList shown;
        QVERIFY(
            ExcelExport::Run(mDB.get(), mDataFile, [&](const QString& text) { shown << text; }));
        QCOMPARE(shown, QStringList({"Exported to Excel: " + QDir::toNativeSeparators(target)}));
        // The "none cut" row expects an empty list, so no message box appears. The other rows
        // expect exactly one message giving the number of cut cells.
        QCOMPARE(MessageBox::shownMessages(), messages);
    }

    // Nothing of the library but its entry can be reached, or clash, from
    // outside: the code and libraries linked into it stay inside.
    void libraryShowsOnlyItsEntry()
    {
        // canonicalFilePath is empty when the file does not exist, and the next check turns that
        // into a clear failure.
        const QString library = QFileInfo(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/libmythfolio_export.so"))
                                    .canonicalFilePath();
        QVERIFY(!library.isEmpty());
        // Exactly one name may be shown: the library's entry symbol.
        QCOMPARE(ShownSymbols(library), QStringList({QStringLiteral("MythfolioExportLibrary")}));
    }

    // A library of another build is refused before any of its writers runs.
    void libraryOfAnotherBuildIsRefused_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("reason");
        QTest::newRow("earlier form")
            << FOREIGN_EXPORT_EARLIER
            << QString(FOREIGN_EXPORT_EARLIER) +
                   " is not the export library of this build of the program.";
        QTest::newRow("another build")
            << FOREIGN_EXPORT_OTHER
            << QString(FOREIGN_EXPORT_OTHER) +
                   " is not the export library of this build of the program (it belongs to "
                   "build 0.9.0+foreign, the program to build ";
        // For a path that cannot be opened, the refusal carries the loader's own error text after
        // the path.
        QTest::newRow("missing") << "/nowhere/libmythfolio_export.so"
                                 << "/nowhere/libmythfolio_export.so: cannot open shared object "
                                    "file";
    }
    void libraryOfAnotherBuildIsRefused()
    {
        QFETCH(QString, library);
        QFETCH(QString, reason);
        const QString target = mFolder->filePath(QStringLiteral("Tales.docx"));
        QString refusal;
        try {
            // The Word writer runs only if Load accepts the library. A refused library throws
            // before any writer runs.
            ExportLibrary::Load(library).word(*mDB, QStringLiteral("Tales"), target);
        } catch (const std::runtime_error& e) {
            refusal = QString::fromUtf8(e.what());
        }
        // The check uses startsWith, because the refusal for another build goes on to name this
        // program's build, which the row does not fix.
        QVERIFY2(refusal.startsWith(reason), qPrintable(refusal));
        // A refused or missing library leaves no output file behind.
        QVERIFY(!QFileInfo::exists(target));
    }
};

// QTEST_MAIN creates the application object, which applicationDirPath needs to find the library
// beside the test executable.
QTEST_MAIN(TestExportLibrary)
#include "test_export_library.moc"
