/*
 * Tests the workbook export. ExcelExporter writes a temporary Mythfolio file to an xlsx file, and
 * XlsxReader reads it back. The tests check sheet order, header captions, styles and widths, row
 * order, empty and NULL values, numbers, entry link names, error rows and overlong text.
 * ExcelWorkbook is tested on its own for the files it leaves on disk or open, including after a
 * failing close. An interposed fclose hands a descriptor the library just freed, and perhaps its
 * inode, to a new file. ExportCommand's Run is driven through the test modes of FileDialog and
 * MessageBox. The descriptor checks use Linux calls: O_TMPFILE, /proc/self/fd, dup3 and dlsym with
 * RTLD_NEXT.
 */
#include "app/ExportCommand.h"
#include "export/ExcelExporter.h"
#include "export/ExcelWorkbook.h"
#include "export/ExportRefused.h"
#include "support/OpenFiles.h"
#include "support/TempMythfolio.h"
#include "support/XlsxReader.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Set by a test: a rows file of the library's, whose closing is at once
// followed by a new file in `gNewFileFolder`, which takes the descriptor
// the closing freed; the new file's descriptor is left in `gNewFile`, and
// the inode of the file closed in `gClosedInode`.
std::FILE* gFollowedFile = nullptr;
QByteArray gNewFileFolder;
// Stays -1 when NewFileInPlaceOf cannot find exactly one freed descriptor or cannot make the new
// file.
int gNewFile = -1;
// Zero until a followed file has been closed.
ino_t gClosedInode = 0;

// A removed file in `folder`, open, or -1.
int NewRemovedFile(const QByteArray& folder)
{
    // O_TMPFILE makes an unnamed file in the folder, so nothing appears in its listing and the
    // file's room goes back once the descriptor is closed. The call returns -1 where the file
    // system does not support it.
    return ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

// The descriptors of this process open on files in `folder`, with their
// files' inodes.
QMap<int, ino_t> DescriptorsUnder(const QByteArray& folder)
{
    QMap<int, ino_t> open;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
        struct stat file;
        // Each entry of /proc/self/fd is a link to the open file. Only those whose target lies
        // under the folder are kept, which for an unnamed O_TMPFILE file is still a path there.
        // fstat on the descriptor number then gives the inode.
        if (QFile::encodeName(QFile::symLinkTarget(descriptors.filePath(descriptor)))
                .startsWith(folder + '/') &&
            ::fstat(descriptor.toInt(), &file) == 0)
            open.insert(descriptor.toInt(), file.st_ino);
    }
    return open;
}

// Opens a new file at the one descriptor of `before` that is no longer open.
int NewFileInPlaceOf(const QMap<int, ino_t>& before)
{
    // Compares the folder's descriptors from before the close with those open now. Exactly one
    // must be gone, or it is unclear which the library closed, and -1 is returned.
    const QMap<int, ino_t> after = DescriptorsUnder(gNewFileFolder);
    QList<int> freed;
    for (auto open = before.begin(); open != before.end(); ++open)
        if (!after.contains(open.key()))
            freed << open.key();
    if (freed.size() != 1)
        return -1;
    const int descriptor = freed.first();
    // The closed file's inode is kept so the test can see whether the new file received the same
    // one.
    gClosedInode = before.value(descriptor);
    const int made = NewRemovedFile(gNewFileFolder);
    // When the new file already got the freed number, nothing moves. Otherwise dup3 places it at
    // that number and the spare descriptor is closed, so the library's old number now names a file
    // that is not its own.
    if (made < 0 || made == descriptor)
        return made;
    const int moved = ::dup3(made, descriptor, O_CLOEXEC);
    ::close(made);
    return moved;
}

} // namespace

// Every fclose of the process, the library's among them, passes here.
extern "C" int fclose(std::FILE* stream)
{
    // The real fclose is looked up once through RTLD_NEXT, and null or any stream other than the
    // followed one goes straight to it.
    static const auto close = reinterpret_cast<int (*)(std::FILE*)>(::dlsym(RTLD_NEXT, "fclose"));
    if (!stream || stream != gFollowedFile)
        return close(stream);
    // Clearing the pointer first tells the test that the stream was closed. It also sends a second
    // fclose of the same pointer straight to the real function.
    gFollowedFile = nullptr;
    // The snapshot must be taken before the real close so that the freed descriptor can be told
    // apart afterwards.
    const QMap<int, ino_t> before = DescriptorsUnder(gNewFileFolder);
    const int result = close(stream);
    // The new file is made right after the close and before control returns to the library, so it
    // takes the freed descriptor before anything else can.
    gNewFile = NewFileInPlaceOf(before);
    return result;
}

namespace {

// Whether a file removed and closed on the disk of `folder` gives its inode
// to the next new file there, as ext4's and XFS's do. Other programs may
// take it first, now and then.
bool GivesInodesAgain(const QByteArray& folder)
{
    // Two unnamed files are made in turn, the first closed before the second is opened, and their
    // inodes are compared. Up to twenty tries are made before the disk is judged not to reuse
    // them.
    for (int attempt = 0; attempt < 20; ++attempt) {
        struct stat first;
        struct stat second;
        const int one = NewRemovedFile(folder);
        if (one < 0 || ::fstat(one, &first) != 0)
            return false;
        ::close(one);
        const int two = NewRemovedFile(folder);
        const bool again = two >= 0 && ::fstat(two, &second) == 0 && second.st_ino == first.st_ino;
        if (two >= 0)
            ::close(two);
        if (again)
            return true;
    }
    return false;
}

// The sheet names in the order the export writes them: Story Profile first, then the sections,
// then Entry Links. The names spell & as and and use the singular-looking plurals of sections 8 to
// 10.
const QStringList kSheetNames = {"Story Profile",
                                 "Worlds",
                                 "Locations",
                                 "Characters",
                                 "Timeline",
                                 "Plot Points",
                                 "World Rules",
                                 "Interactions",
                                 "Inventory",
                                 "Goal",
                                 "Theme",
                                 "Constant",
                                 "Culture and Society",
                                 "Lore and History",
                                 "Magic, Science and Tech",
                                 "Meta and Production",
                                 "Other Files",
                                 "Entry Links"};

// The texts of one sheet row, columns 0..count-1 ("" for an absent cell).
QStringList RowTexts(const XlsxReader& book, const QString& sheet, int row, int count)
{
    QStringList texts;
    for (int column = 0; column < count; ++column)
        texts << book.cell(sheet, row, column).value;
    return texts;
}

} // namespace

class TestExcelExport : public QObject {
    Q_OBJECT

    QString exportWorkbook(TempMythfolio& file)
    {
        // The workbook is written into the temporary file's own folder from its open database.
        // Each call writes to the same out.xlsx.
        const QString path = file.dir() + "/out.xlsx";
        ExcelExporter(file.db()).Write(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Test modes keep dialogs and message boxes from opening. The last test queues their
        // answers and reads back what was asked.
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }

    void sheetsStandInSectionOrder()
    {
        TempMythfolio file;
        XlsxReader book(exportWorkbook(file));
        QVERIFY(book.isValid());
        QCOMPARE(book.sheetNames(), kSheetNames);
    }

    void headerRows_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("widths");
        // Each row gives the captions of row 0 and the width asked for each column. Goal and Meta
        // and Production stand for the structured sections, whose third caption is the section's
        // third field label.
        QTest::newRow("story") << "Story Profile" << QStringList{"Field", "Value"}
                               << QList<int>{18, 90};
        QTest::newRow("worlds") << "Worlds" << QStringList{"Name", "System/Galaxy", "Lore Summary"}
                                << QList<int>{30, 25, 60};
        QTest::newRow("locations")
            << "Locations" << QStringList{"Name", "World", "Geography", "Climate", "Culture Notes"}
            << QList<int>{25, 20, 30, 20, 40};
        QTest::newRow("characters")
            << "Characters"
            << QStringList{"Name",   "Role", "Faction", "Home World", "Physical Description",
                           "Profile"}
            << QList<int>{25, 20, 20, 20, 40, 40};
        QTest::newRow("timeline") << "Timeline"
                                  << QStringList{"Event Title", "Date", "Order", "Description"}
                                  << QList<int>{30, 20, 10, 60};
        QTest::newRow("plot points")
            << "Plot Points" << QStringList{"Title", "Act", "POV", "Summary"}
            << QList<int>{30, 15, 20, 60};
        QTest::newRow("world rules")
            << "World Rules" << QStringList{"Category", "Rule Name", "Effect", "Limitations"}
            << QList<int>{25, 30, 40, 40};
        QTest::newRow("interactions")
            << "Interactions"
            << QStringList{"Character 1", "Character 2", "Relationship Type", "Status"}
            << QList<int>{25, 25, 25, 20};
        QTest::newRow("inventory")
            << "Inventory" << QStringList{"Item Name", "Owner", "Location", "Notes"}
            << QList<int>{30, 25, 25, 50};
        QTest::newRow("goal") << "Goal"
                              << QStringList{"Title", "Subcategory", "Owner / Scope", "Summary",
                                             "Details"}
                              << QList<int>{28, 22, 22, 45, 55};
        QTest::newRow("meta") << "Meta and Production"
                              << QStringList{"Title", "Subcategory", "Story Role", "Summary",
                                             "Details"}
                              << QList<int>{28, 22, 22, 45, 55};
        QTest::newRow("other files")
            << "Other Files" << QStringList{"File Name", "Description", "File Path"}
            << QList<int>{30, 40, 50};
        QTest::newRow("entry links")
            << "Entry Links" << QStringList{"Source Section", "Source Entry", "Target Section",
                                            "Target Entry",   "Relationship", "Notes"}
            << QList<int>{22, 28, 22, 28, 20, 40};
    }
    void headerRows()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, widths);
        TempMythfolio file;
        XlsxReader book(exportWorkbook(file));
        // One column past the captions is read as well, to check that the header stops there.
        QCOMPARE(RowTexts(book, sheet, 0, captions.size() + 1), captions + QStringList{""});
        for (int column = 0; column < captions.size(); ++column) {
            const XlsxReader::Cell header = book.cell(sheet, 0, column);
            QVERIFY(header.bold);
            // Every header cell is bold with a CCCCCC fill.
            QCOMPARE(header.fill, QString("CCCCCC"));
            // The file stores the width the way Excel measures it, a little
            // above the number of characters asked for.
            const double width = book.columnWidth(sheet, column);
            // A width of 30 passes when the stored value lies anywhere from 30 up to, but not
            // including, 31.
            QVERIFY2(width >= widths[column] && width < widths[column] + 1,
                     qPrintable(QString("column %1: %2").arg(column).arg(width)));
        }
        // A new file has no data rows, apart from Story Profile, whose field rows are written even
        // without a story row.
        if (sheet != "Story Profile")
            QCOMPARE(book.lastRow(sheet), 0);
    }

    void storyProfileValues()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Fantasy', "
                    "'Tone: Dark; Mood: Tense; Voice Styles: None selected; Pacing: Slow')");
        XlsxReader book(exportWorkbook(file));
        // Profile rows are Field and Value pairs: row 1 holds Genre and row 2 Tone/Voice, each
        // with the stored text kept whole.
        QCOMPARE(RowTexts(book, "Story Profile", 1, 2), (QStringList{"Genre", "Fantasy"}));
        QCOMPARE(
            RowTexts(book, "Story Profile", 2, 2),
            (QStringList{"Tone/Voice",
                         "Tone: Dark; Mood: Tense; Voice Styles: None selected; Pacing: Slow"}));
        QVERIFY(!book.cell("Story Profile", 1, 0).bold);
    }

    void rowsFollowTheDatabaseOrder()
    {
        TempMythfolio file;
        const qint64 aether = file.insert(
            "INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES ('aether', NULL, "
            "'  two\nlines  ')");
        file.insert("INSERT INTO Worlds (Name, System_Or_Galaxy) VALUES ('Zed', 'Sol')");
        file.insert(QString("INSERT INTO Locations (Name, World_ID, Climate) VALUES ('Port', %1, "
                            "'Wet'), ('Attic', NULL, NULL)")
                        .arg(aether)
                        .toStdString());
        const qint64 ann = file.insert(
            QString("INSERT INTO Characters (Name, Role, Home_World_ID) VALUES ('Ann', 'Hero', %1)")
                .arg(aether)
                .toStdString());
        const qint64 bob = file.insert("INSERT INTO Characters (Name) VALUES ('Bob')");
        file.insert(QString("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, "
                            "Status) VALUES (%1, %2, 'Rivals', 'Open'), (NULL, %2, 'Kin', '')")
                        .arg(bob)
                        .arg(ann)
                        .toStdString());
        file.insert("INSERT INTO Plot_Points (Title, Act) VALUES ('Start', '2'), ('End', '10')");
        file.insert("INSERT INTO World_Rules (Category, Rule_Name) VALUES ('Magic', 'Cost'), "
                    "('', 'Gravity'), (NULL, 'Time')");
        file.insert("INSERT INTO Goals (Title, Focus) VALUES ('Win', 'Ann')");
        file.insert("INSERT INTO Other_Files (File_Name, File_Path, Description) VALUES "
                    "('Map', '/maps/a.png', 'Old map')");

        XlsxReader book(exportWorkbook(file));
        // Worlds follow byte order of name, where upper-case Zed sorts before lower-case aether.
        QCOMPARE(RowTexts(book, "Worlds", 1, 3), (QStringList{"Zed", "Sol", ""}));
        // A NULL value is exported as an empty cell, and stored spaces and newlines are kept.
        QCOMPARE(RowTexts(book, "Worlds", 2, 3), (QStringList{"aether", "", "  two\nlines  "}));
        QCOMPARE(RowTexts(book, "Locations", 1, 5), (QStringList{"Attic", "", "", "", ""}));
        // A World_ID is shown as the name of that world, so Port's location row shows aether.
        QCOMPARE(RowTexts(book, "Locations", 2, 5), (QStringList{"Port", "aether", "", "Wet", ""}));
        QCOMPARE(RowTexts(book, "Characters", 1, 6),
                 (QStringList{"Ann", "Hero", "", "aether", "", ""}));
        QCOMPARE(RowTexts(book, "Characters", 2, 6), (QStringList{"Bob", "", "", "", "", ""}));
        // The interaction with a NULL Char1_ID comes first and shows an empty name, while Char2_ID
        // still resolves to Ann.
        QCOMPARE(RowTexts(book, "Interactions", 1, 4), (QStringList{"", "Ann", "Kin", ""}));
        QCOMPARE(RowTexts(book, "Interactions", 2, 4),
                 (QStringList{"Bob", "Ann", "Rivals", "Open"}));
        QCOMPARE(RowTexts(book, "Plot Points", 1, 2), (QStringList{"End", "10"}));
        // A NULL category comes before empty text, which comes before Magic.
        QCOMPARE(book.cell("World Rules", 1, 1).value, QString("Time"));
        QCOMPARE(book.cell("World Rules", 2, 1).value, QString("Gravity"));
        QCOMPARE(RowTexts(book, "World Rules", 3, 2), (QStringList{"Magic", "Cost"}));
        QCOMPARE(RowTexts(book, "Goal", 1, 3), (QStringList{"Win", "", "Ann"}));
        QCOMPARE(RowTexts(book, "Other Files", 1, 3),
                 (QStringList{"Map", "Old map", "/maps/a.png"}));
        // Data cells are plain text cells, neither numbers nor bold.
        QVERIFY(!book.cell("Worlds", 1, 0).isNumber);
        QVERIFY(!book.cell("Worlds", 1, 0).bold);
    }

    void emptyValuesKeepTheirCells()
    {
        // One record per sheet with its optional values NULL or empty text,
        // and no story profile at all: every row still has a cell under
        // every caption, empty and plain.
        TempMythfolio file;
        const qint64 world = file.insert("INSERT INTO Worlds (Name, System_Or_Galaxy, "
                                         "Lore_Summary) VALUES ('Aether', NULL, '')");
        file.insert("INSERT INTO Locations (Name, World_ID, Geography) VALUES ('Attic', NULL, '')");
        file.insert("INSERT INTO Characters (Name, Role, Home_World_ID) VALUES ('Bob', '', NULL)");
        file.insert("INSERT INTO Timeline (Event_Title, Event_Date) VALUES ('Dawn', '')");
        file.insert("INSERT INTO Plot_Points (Title, Act) VALUES ('Start', '')");
        file.insert("INSERT INTO World_Rules (Rule_Name) VALUES ('Cost')");
        file.insert("INSERT INTO Interactions (Relationship_Type) VALUES ('Kin')");
        file.insert("INSERT INTO Inventory (Item_Name, Notes) VALUES ('Key', '')");
        for (const char* table : {"Goals", "Themes", "Constants", "Culture_Society", "Lore_History",
                                  "Magic_Science_Tech", "Meta_Production"})
            file.insert(std::string("INSERT INTO ") + table + " (Title, Focus) VALUES ('T', '')");
        file.insert("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Map', '')");
        file.insert(QString("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, "
                            "Target_Section, Target_Record_ID, Link_Label, Notes) VALUES "
                            "(0, %1, 1, 999, NULL, '')")
                        .arg(world)
                        .toStdString());

        XlsxReader book(exportWorkbook(file));
        QVERIFY(book.isValid());
        for (const QString& sheet : kSheetNames) {
            int columns = 0;
            // Counting header cells until the first absent one gives each sheet's caption count
            // without a table of columns.
            while (book.cell(sheet, 0, columns).present)
                ++columns;
            QVERIFY2(book.lastRow(sheet) >= 1, qPrintable(sheet));
            for (int row = 1; row <= book.lastRow(sheet); ++row) {
                for (int column = 0; column < columns; ++column) {
                    const XlsxReader::Cell cell = book.cell(sheet, row, column);
                    const QString where =
                        QString("%1 row %2 column %3").arg(sheet).arg(row).arg(column);
                    QVERIFY2(cell.present, qPrintable(where));
                    QVERIFY2(!cell.bold && cell.fill.isEmpty(), qPrintable(where));
                    if (cell.value.isEmpty())
                        QVERIFY2(!cell.isNumber, qPrintable(where));
                }
            }
        }
        QCOMPARE(RowTexts(book, "Worlds", 1, 3), (QStringList{"Aether", "", ""}));
        QCOMPARE(RowTexts(book, "Story Profile", 1, 2), (QStringList{"Genre", ""}));
        // Record 999 is not a location, so its entry name is empty while its section name stays.
        QCOMPARE(RowTexts(book, "Entry Links", 1, 6),
                 (QStringList{"Worlds", "Aether", "Locations", "", "", ""}));
        // The Dawn event has no Order_Index, and its order cell is written as the number 0.
        QCOMPARE(book.cell("Timeline", 1, 2).value, QString("0"));
    }

    void timelineOrderIsANumber()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Timeline (Event_Title, Event_Date, Order_Index) VALUES "
                    "('Late', '', 250), ('Unset', 'Spring', NULL), ('Early', 'Year 1', -3)");
        XlsxReader book(exportWorkbook(file));
        // Rows follow Order_Index with NULL first, so Unset comes before Early at -3 even though
        // its cell shows 0.
        const QStringList titles{"Unset", "Early", "Late"};
        const QStringList orders{"0", "-3", "250"};
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(book.cell("Timeline", row, 0).value, titles[row - 1]);
            const XlsxReader::Cell order = book.cell("Timeline", row, 2);
            QVERIFY(order.present);
            // Only the order column holds numbers; the title next to it stays text.
            QVERIFY(order.isNumber);
            QCOMPARE(order.value, orders[row - 1]);
            QVERIFY(!book.cell("Timeline", row, 0).isNumber);
        }
        QCOMPARE(book.cell("Timeline", 1, 1).value, QString("Spring"));
    }

    void entryLinksNameBothEnds()
    {
        TempMythfolio file;
        const qint64 world = file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        const qint64 character = file.insert("INSERT INTO Characters (Name) VALUES ('Ann')");
        const qint64 rule = file.insert("INSERT INTO World_Rules (Rule_Name) VALUES ('Cost')");
        file.insert(QString("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, "
                            "Target_Section, Target_Record_ID, Link_Label, Notes) VALUES "
                            "(2, %1, 0, %2, 'Born in', 'Long ago'), (0, %2, 5, %3, NULL, NULL), "
                            "(2, %1, 1, 999, 'Gone', ''), (99, 1, 0, %2, '', '')")
                        .arg(character)
                        .arg(world)
                        .arg(rule)
                        .toStdString());
        XlsxReader book(exportWorkbook(file));
        // Rows come out by source section, 0, 2, 2 and then 99. Within section 2, target 0 comes
        // before target 1. Section 99 falls back to the name Entries with an empty entry name.
        QCOMPARE(RowTexts(book, "Entry Links", 1, 6),
                 (QStringList{"Worlds", "Aether", "World Rules", "Cost", "", ""}));
        QCOMPARE(RowTexts(book, "Entry Links", 2, 6),
                 (QStringList{"Characters", "Ann", "Worlds", "Aether", "Born in", "Long ago"}));
        QCOMPARE(RowTexts(book, "Entry Links", 3, 6),
                 (QStringList{"Characters", "Ann", "Locations", "", "Gone", ""}));
        QCOMPARE(RowTexts(book, "Entry Links", 4, 6),
                 (QStringList{"Entries", "", "Worlds", "Aether", "", ""}));
    }

    void failingQueryWritesErrorRow()
    {
        TempMythfolio file;
        file.db().exec("DROP TABLE Timeline");
        file.db().exec("CREATE TABLE Timeline (ID INTEGER PRIMARY KEY, Event_Title TEXT)");
        file.insert("INSERT INTO Inventory (Item_Name) VALUES ('Key')");
        XlsxReader book(exportWorkbook(file));
        // The rebuilt Timeline lacks Event_Date, so the sheet keeps its full header and gets one
        // error row with SQLite's message. The other sheets are still written in full.
        QCOMPARE(book.cell("Timeline", 0, 2).value, QString("Order"));
        QCOMPARE(book.cell("Timeline", 1, 0).value, QString("Error: no such column: Event_Date"));
        QCOMPARE(book.lastRow("Timeline"), 1);
        QCOMPARE(book.cell("Inventory", 1, 0).value, QString("Key"));
        QCOMPARE(book.sheetNames(), kSheetNames);
    }

    void errorDuringRowsGoesBelowThem()
    {
        // A world whose row cannot be read: the rows before it stay, and the
        // error stands on the next free row instead of over them.
        TempMythfolio file;
        file.db().exec("DROP TABLE Worlds");
        file.db().exec("CREATE TABLE Stored (Name TEXT, S TEXT, L TEXT)");
        file.db().exec("CREATE INDEX StoredByName ON Stored (Name)");
        file.db().exec(
            "INSERT INTO Stored VALUES ('A', 'x', 'y'), ('B', 'x', 'y'), ('C', 'x', 'y')");
        // json('{') fails only when row B is stepped, so row A is already written when the error
        // arrives.
        file.db().exec("CREATE VIEW Worlds AS SELECT Name, CASE WHEN Name = 'B' THEN json('{') "
                       "ELSE S END AS System_Or_Galaxy, L AS Lore_Summary FROM Stored");
        XlsxReader book(exportWorkbook(file));
        QCOMPARE(RowTexts(book, "Worlds", 1, 3), (QStringList{"A", "x", "y"}));
        QCOMPARE(book.cell("Worlds", 2, 0).value, QString("Error: malformed JSON"));
        QCOMPARE(book.lastRow("Worlds"), 2);
        QCOMPARE(book.sheetNames(), kSheetNames);
    }

    void overlongValueIsCut()
    {
        TempMythfolio file;
        const QString longText = QString(40000, QChar('a'));
        file.insert(("INSERT INTO Worlds (Name, Lore_Summary) VALUES ('W', '" + longText + "')")
                        .toStdString());
        XlsxReader book(exportWorkbook(file));
        // The 40000-character value is cut to 32767 characters, the most one cell holds.
        QCOMPARE(book.cell("Worlds", 1, 2).value, QString(32767, QChar('a')));
    }

    void missingWorkFolderIsRefused()
    {
        TempMythfolio file;
        const QString path = file.dir() + "/missing/out.xlsx";
        try {
            // The output folder does not exist, so Write must throw ExportRefused with this
            // message and leave no file at the path.
            ExcelExporter(file.db()).Write(path);
            QFAIL("the export went on without a folder to pack in");
        } catch (const ExportRefused& e) {
            QCOMPARE(QString(e.what()),
                     QString("Unable to access the Zip engine required for Excel exports."));
        }
        QVERIFY(!QFile::exists(path));
    }

    // A workbook given up half way, as a failure while its rows are written
    // gives it up, leaves nothing on the disk; a closed one leaves only its
    // file. Neither leaves a temporary file held open, whose room the disk
    // would not get back, not even that of a sheet that holds nothing.
    void workbookLeavesNoFileOpen_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("given up") << false;
        QTest::newRow("closed") << true;
    }
    void workbookLeavesNoFileOpen()
    {
        QFETCH(bool, closed);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.xlsx");
        {
            // The second argument is the folder for the workbook's temporary files, the same
            // folder as the output here, so OpenFilesUnder sees them.
            ExcelWorkbook workbook(path, dir.path());
            workbook.CellText(workbook.AddWorksheet("Sheet"), 0, 0, "text");
            workbook.AddWorksheet("Empty sheet");
            // While the workbook is open, it holds at least one file open in the folder.
            QVERIFY(!OpenFilesUnder(dir.path()).isEmpty());
            if (closed)
                workbook.Close();
        }
        // Without Close, leaving the scope gives the workbook up, and nothing is left in the
        // folder. With Close, only out.xlsx remains.
        QCOMPARE(QFile::exists(path), closed);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 closed ? QStringList{"out.xlsx"} : QStringList());
        QCOMPARE(OpenFilesUnder(dir.path()), QStringList());
    }

    // Where the close cannot make the workbook's file for a reason of the
    // system's, the failure gives that reason, not the library's guess
    // ("Usually a permissions error."), and leaves no file open.
    void closeThatTheSystemRefuses_data()
    {
        QTest::addColumn<bool>("folderRemoved");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder removed") << true << "No such file or directory";
        QTest::newRow("a folder at the file's name") << false << "Is a directory";
    }
    void closeThatTheSystemRefuses()
    {
        QFETCH(bool, folderRemoved);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath("target");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/out.xlsx";
        QString failure;
        {
            ExcelWorkbook workbook(path, dir.path());
            workbook.CellText(workbook.AddWorksheet("Sheet"), 0, 0, "text");
            // Either the target folder is removed or a folder is made where out.xlsx would go, so
            // Close cannot make the file and throws.
            QVERIFY(folderRemoved ? QDir(folder).removeRecursively() : QDir().mkdir(path));
            try {
                workbook.Close();
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
        }
        // The text must be the system's description of the error.
        QCOMPARE(failure, reason);
        QCOMPARE(OpenFilesUnder(dir.path()), QStringList());
    }

    // The library closes a sheet's rows file while it closes the workbook,
    // and a new file of someone else's may take its descriptor at once and,
    // on a disk that gives a removed file's inode to the next new file, its
    // inode as well. That file is not the library's to close, nor the
    // workbook's: it stays open, and the rows file is closed only once.
    // Other programs may take the inode first, so the workbook is written
    // again until the new file has it.
    void rowsFileClosedByTheLibraryIsNotClosedAgain()
    {
        QTemporaryDir dir;
        gNewFileFolder = QFile::encodeName(dir.path());
        if (!GivesInodesAgain(gNewFileFolder))
            QSKIP("this disk does not give a removed file's inode to the next new file");
        bool tookTheInode = false;
        // Up to fifty workbooks are written, stopping once the new file has taken the closed
        // file's inode as well as its descriptor.
        for (int attempt = 0; attempt < 50 && !tookTheInode; ++attempt) {
            const QString path = dir.filePath("out.xlsx");
            {
                ExcelWorkbook workbook(path, dir.path());
                lxw_worksheet* first = workbook.AddWorksheet("First");
                workbook.CellText(first, 0, 0, "text");
                workbook.CellText(workbook.AddWorksheet("Second"), 0, 0, "more text");
                // optimize_tmpfile is the stream the library keeps for the first sheet's rows, so
                // the hooked fclose watches that stream.
                gFollowedFile = first->optimize_tmpfile;
                workbook.Close();
            }
            // The hook clears gFollowedFile only when it sees that stream closed.
            QVERIFY2(!gFollowedFile, "the library did not close the first sheet's rows file");
            QVERIFY(gNewFile >= 0);
            struct stat newFile;
            // The new file's descriptor must still be open, which shows that neither the library
            // nor the workbook closed it a second time.
            QVERIFY2(::fstat(gNewFile, &newFile) == 0, "the new file's descriptor was closed");
            tookTheInode = newFile.st_ino == gClosedInode;
            QCOMPARE(::close(gNewFile), 0);
            // The second sheet must still be written correctly after the descriptor was taken
            // over.
            QCOMPARE(XlsxReader(path).cell("Second", 0, 0).value, QString("more text"));
        }
        if (!tookTheInode)
            QSKIP("other programs took the closed file's inode each time");
    }

    void runReportsTheWrittenFile()
    {
        TempMythfolio file("Saga.Mythfolio");
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        const QString target = file.dir() + "/Saga.xlsx";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // Requests and shown messages left by earlier tests are cleared before the answers for
        // this run are queued.
        FileDialog::clear();
        MessageBox::clearShown();
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true); // replace the old file
        QString status;
        // Run must return true and report its status through the callback.
        QVERIFY(ExcelExport::Run(file.ptr(), file.path(), [&](const QString& s) { status = s; }));
        // The dialog suggests the database's file name with .xlsx, and the replace prompt names
        // that file.
        QCOMPARE(FileDialog::requests().value(0).suggestedName, QString("Saga.xlsx"));
        QCOMPARE(FileDialog::requests().value(0).title, QString("Export Mythfolio to Excel"));
        QCOMPARE(status, "Exported to Excel: " + QDir::toNativeSeparators(target));
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Saga.xlsx already exists.\nDo you want to replace it?"});
        XlsxReader book(target);
        // The old three-byte file has been replaced by the workbook.
        QCOMPARE(book.cell("Worlds", 1, 0).value, QString("Aether"));
    }
};

QTEST_GUILESS_MAIN(TestExcelExport)
#include "test_excel_export.moc"
