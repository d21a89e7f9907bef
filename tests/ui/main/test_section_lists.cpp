/*
 * Checks the main window's section lists against a temporary mythfolio. The tests cover four
 * things: the row order, cell texts and record tags of each section; load failures that end up in
 * the status label instead of a message box; section numbers that refresh and structured loading
 * ignore; and list visibility, which depends on whether a file is open. FillFixture builds the
 * shared data, and each test loads it through the menu helper before reading lists by section
 * index through mSectionLists. The last test swaps in a noting delegate to show that a large
 * reload lays out only the rows in view.
 */
#include "../../app/MainWindowHarness.h"

#include "data/MythfolioSupport.h"
#include "support/TempMythfolio.h"
#include "support/Waiting.h"

#include <QAbstractItemDelegate>
#include <QLabel>

namespace {

// One small mythfolio with rows that show each loader's order, joins and
// conversions.
void FillFixture(TempMythfolio& file)
{
    // The lower-case 'aether' and the capitalised 'Brume' make the order visible: the worlds row
    // expects Brume first, so names compare upper case before lower case rather than ignoring
    // case.
    const qint64 aether = file.insert("INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) "
                                      "VALUES ('aether', 'Vela', 'Sky isles')");
    const qint64 brume =
        file.insert("INSERT INTO Worlds (Name, System_Or_Galaxy) VALUES ('Brume', 'Orion')");
    file.insert("INSERT INTO Locations (Name, World_ID, Geography, Climate, Culture_Notes) VALUES "
                "('Port', " +
                std::to_string(brume) + ", 'Coast', 'Wet', 'Traders')");
    // A location whose world is gone, as an older file may hold one.
    file.db().exec("PRAGMA foreign_keys = OFF");
    // With foreign keys off, a World_ID of 999, which names no world, is accepted; the locations
    // row then expects a blank world cell for 'Lost'.
    file.insert("INSERT INTO Locations (Name, World_ID) VALUES ('Lost', 999)");
    // Turned back on so the rest of the fixture is checked against its references again.
    file.db().exec("PRAGMA foreign_keys = ON");
    const qint64 mira = file.insert(
        "INSERT INTO Characters (Name, Role, Faction, Physical_Desc, Core_Wound, Home_World_ID) "
        "VALUES ('Mira', 'Pilot', 'Guild', 'Tall', 'Orphaned', " +
        std::to_string(aether) + ")");
    // A character with only a name: every other cell reads blank, and 'Aron' sorts ahead of
    // 'Mira'.
    const qint64 aron = file.insert("INSERT INTO Characters (Name) VALUES ('Aron')");
    file.insert(
        "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) VALUES (" +
        std::to_string(mira) + ", " + std::to_string(aron) + ", 'Rivals', 'Open')");
    // A NULL first character leaves the first cell blank, and the interactions row expects this
    // record to sort first.
    file.insert("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type) VALUES (NULL, " +
                std::to_string(mira) + ", 'Mentor')");
    // 'Fall' and 'Rise' share Order_Index 5, so their dates decide the order: 'Rise' with '10'
    // comes before 'Fall' with '2', because text compares '1' below '2'.
    file.insert(
        "INSERT INTO Timeline (Event_Title, Event_Date, Order_Index) VALUES ('Fall', '2', 5)");
    file.insert(
        "INSERT INTO Timeline (Event_Title, Event_Date, Order_Index) VALUES ('Rise', '10', 5)");
    // A negative order index is shown as it is stored, "-3".
    file.insert("INSERT INTO Timeline (Event_Title, Order_Index, Description) VALUES ('Dawn', -3, "
                "'First')");
    // No Order_Index at all: the cell reads "0", yet the row sorts ahead of Dawn's -3.
    file.insert("INSERT INTO Timeline (Event_Title) VALUES ('Unordered')");
    // 'Act 2' and 'Act 10' compare as text, so 'Finale' ('Act 10') is listed before 'Climax'.
    file.insert("INSERT INTO Plot_Points (Title, Act, POV, Summary) VALUES ('Climax', 'Act 2', "
                "'Mira', 'x')");
    file.insert("INSERT INTO Plot_Points (Title, Act) VALUES ('Finale', 'Act 10')");
    // A NULL category gives a blank first cell in the world rules section.
    file.insert(
        "INSERT INTO World_Rules (Category, Rule_Name, Effect) VALUES (NULL, 'Gravity', 'Falls')");
    file.insert("INSERT INTO Inventory (Item_Name, Owner, Location, Notes) VALUES ('Key', 'Mira', "
                "'Port', 'Old')");
    file.insert("INSERT INTO Magic_Science_Tech (Title, Subcategory, Focus, Summary, Details) "
                "VALUES ('Flux', 'Energy', 'Engines', 'Power', 'Hidden')");
    file.insert("INSERT INTO Other_Files (File_Name, Description, File_Path) VALUES ('Map', 'World "
                "map', '/maps/m.png')");
    // An empty File_Path makes a row whose location cell is blank.
    file.insert("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Blank', '')");
}

// Draws through a list's own delegate and notes the furthest row the list
// measured or drew.
class RowNotingDelegate : public QAbstractItemDelegate {
public:
    // Takes the list's current delegate to do the real drawing and measuring; the wrapper does not
    // delete it.
    explicit RowNotingDelegate(QAbstractItemDelegate* drawing) : mDrawing(drawing) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Set on any paint, so the test can wait until the list has drawn at least once.
        painted = true;
        NoteRow(index);
        mDrawing->paint(painter, option, index);
    }

    // Measuring also counts as laying out, so size requests note their row too.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        NoteRow(index);
        return mDrawing->sizeHint(option, index);
    }

    // Mutable because the overridden paint and sizeHint are const.
    mutable bool painted = false;
    // Stays -1 until some row is measured or drawn.
    mutable int lastRow = -1;

private:
    // Keeps the highest row seen, so calls arriving out of order never lower it.
    void NoteRow(const QModelIndex& index) const { lastRow = qMax(lastRow, index.row()); }

    QAbstractItemDelegate* mDrawing;
};

} // namespace

class TestSectionLists : public QObject {
    Q_OBJECT
private slots:
    // Each data row gives a section index and that section's expected cell texts, top row first.
    void rowsOrderAndTags_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("worlds: upper case first")
            << 0 << QList<QStringList>{{"Brume", "Orion", ""}, {"aether", "Vela", "Sky isles"}};
        QTest::newRow("locations: missing world is blank")
            << 1
            << QList<QStringList>{{"Lost", "", "", "", ""},
                                  {"Port", "Brume", "Coast", "Wet", "Traders"}};
        QTest::newRow("characters: home world third, profile from core wound")
            << 2
            << QList<QStringList>{{"Aron", "", "", "", ""},
                                  {"Mira", "Pilot", "aether", "Tall", "Orphaned"}};
        QTest::newRow("timeline: NULL order first, then dates as text")
            << 3
            << QList<QStringList>{{"Unordered", "", "0", ""},
                                  {"Dawn", "", "-3", "First"},
                                  {"Rise", "10", "5", ""},
                                  {"Fall", "2", "5", ""}};
        QTest::newRow("plot points: act as text")
            << 4
            << QList<QStringList>{{"Finale", "Act 10", "", ""}, {"Climax", "Act 2", "Mira", "x"}};
        QTest::newRow("world rules: category first")
            << 5 << QList<QStringList>{{"", "Gravity", "Falls", ""}};
        QTest::newRow("interactions: unnamed first character first")
            << 6
            << QList<QStringList>{{"", "Mira", "Mentor", ""}, {"Mira", "Aron", "Rivals", "Open"}};
        QTest::newRow("inventory") << 7 << QList<QStringList>{{"Key", "Mira", "Port", "Old"}};
        QTest::newRow("structured: no details")
            << 13 << QList<QStringList>{{"Flux", "Energy", "Engines", "Power"}};
        QTest::newRow("other files: path as stored")
            << 15 << QList<QStringList>{{"Blank", "", ""}, {"Map", "World map", "/maps/m.png"}};
    }
    // Checks every row's texts, then reads back the record its tag names and compares one stored
    // column with that row's own cell.
    void rowsOrderAndTags()
    {
        QFETCH(int, section);
        QFETCH(QList<QStringList>, rows);
        TempMythfolio file;
        FillFixture(file);
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        SectionList* list = window->mSectionLists[section];
        QCOMPARE(list->topLevelItemCount(), rows.size());
        const QString table = MythfolioSupport::TableNameForSection(section);
        // Interactions and world rules are checked through Relationship_Type and Rule_Name; every
        // other section is checked through its display name column.
        const QString column = section == 6   ? "Relationship_Type"
                               : section == 5 ? "Rule_Name"
                                              : QString();
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(RowTexts(list, row), rows[row]);
            // The tag names the row's own record.
            const qint64 tag = list->RowTagAt(row);
            QVERIFY(tag > 0);
            // Index of the cell that holds the checked column: 2 for interactions, 1 for world
            // rules, 0 elsewhere.
            const int checked = section == 6 ? 2 : section == 5 ? 1 : 0;
            const QString stored = file.scalar(
                ("SELECT " +
                 (column.isEmpty() ? MythfolioSupport::DisplayNameColumnForSection(section)
                                   : column) +
                 " FROM " + table + " WHERE ID = " + QString::number(tag))
                    .toStdString());
            // For example, the interaction row tagged with the Rivals record must show "Rivals" at
            // index 2.
            QCOMPARE(stored, rows[row][checked]);
        }
        // A normal load raises no message box.
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void loadFailuresGoToTheStatusLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Views.Mythfolio");
        {
            // Tables that exist by name but cannot be read.
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // Views over a missing table exist by name, but selecting from them fails with "no
            // such table".
            db.exec("CREATE VIEW Timeline AS SELECT * FROM Gone");
            db.exec("CREATE VIEW Goals AS SELECT * FROM Gone");
            // A real Worlds table, so that one section still loads among the failures.
            db.exec("CREATE TABLE Worlds (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, "
                    "System_Or_Galaxy TEXT, Lore_Summary TEXT)");
            db.exec("INSERT INTO Worlds (Name) VALUES ('Aether')");
        }
        auto window = NewMainWindow();
        LoadThroughMenu(*window, path);
        // The success text replaces the failures of the pass.
        QCOMPARE(window->lblStatus->text(), "Loaded mythfolio: " + QDir::toNativeSeparators(path));
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 1);

        // Called directly, without the menu's success text, the status keeps the failure reported
        // for Goal.
        window->LoadAllSections();
        QCOMPARE(window->lblStatus->text(),
                 QString("Unable to load Goal: no such table: main.Gone"));
        // Refreshing only the timeline replaces the status with that section's own failure.
        window->RefreshSection(3);
        QCOMPARE(window->lblStatus->text(),
                 QString("Unable to load timeline events: no such table: main.Gone"));
        // The failed reload leaves the timeline list empty.
        QCOMPARE(window->lstTimeline->topLevelItemCount(), 0);
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void refreshOutsideTheSectionsDoesNothing()
    {
        TempMythfolio file;
        FillFixture(file);
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        // Added after loading, so any list that reloads would now show three worlds.
        file.insert("INSERT INTO Worlds (Name) VALUES ('Cinder')");
        // -1, 16 and 99 lie outside the section numbers, which run 0 to 15; none of them reloads
        // anything.
        for (qint64 section : {-1LL, 16LL, 99LL})
            window->RefreshSection(section);
        // 7 and 15 are real sections but not structured ones, so LoadStructuredSection leaves them
        // as loaded, just like -1 and 99.
        for (qint64 section : {-1LL, 7LL, 15LL, 99LL})
            window->LoadStructuredSection(section);
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 2);
        QCOMPARE(window->lstInventory->topLevelItemCount(), 1);
        QCOMPARE(window->lstOtherFiles->topLevelItemCount(), 2);
        // A valid refresh picks up 'Cinder', showing that the counts above were not stale by
        // accident.
        window->RefreshSection(0);
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 3);
    }

    void visibilityFollowsTheOpenFile()
    {
        auto window = NewMainWindow();
        // With no file open, every list stays hidden whatever section is passed.
        for (qint64 section : {-1LL, 0LL, 7LL, 99LL}) {
            window->UpdateListVisibility(section);
            for (SectionList* list : window->mSectionLists)
                QVERIFY(list->isHidden());
        }
        TempMythfolio file;
        LoadThroughMenu(*window, file.path());
        // Once a file is open, even the out-of-range 99 leaves every list shown.
        window->UpdateListVisibility(99);
        for (SectionList* list : window->mSectionLists)
            QVERIFY(!list->isHidden());
    }

    // A reload of a section of thousands of entries measures and draws only
    // the rows in view: laying out every row costs a large section its time
    // to show, and more the longer its texts.
    void aLargeSectionLaysOutOnlyTheRowsInView()
    {
        TempMythfolio file;
        // One transaction keeps ten thousand inserts quick.
        file.db().exec("BEGIN");
        for (int i = 0; i < 10000; ++i)
            file.db().exec(
                "INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES ('World " +
                std::to_string(i) + "', 'System', 'A long enough summary of the world')");
        file.db().exec("COMMIT");
        auto window = NewMainWindow();
        window->show();
        LoadThroughMenu(*window, file.path());
        SectionList* list = window->lstWorlds;
        // Wraps the list's own delegate, so drawing is unchanged and only the rows touched are
        // noted.
        RowNotingDelegate noting(list->itemDelegate());
        list->setItemDelegate(&noting);

        // The reload runs after the wrapper is in place, so all of its layout passes through the
        // wrapper.
        window->RefreshSection(0);
        WaitUntil([&] { return noting.painted; });
        QCOMPARE(list->topLevelItemCount(), 10000);
        // The last row in view is the row under the viewport's bottom pixel.
        const int lastInView = list->indexAt(QPoint(0, list->viewport()->height() - 1)).row();
        QVERIFY(lastInView > 0);
        // One row past the view is tolerated: with 20 as the last row in view, 21 passes and 22
        // fails.
        QVERIFY2(noting.lastRow <= lastInView + 1,
                 qPrintable(QStringLiteral("row %1 was laid out, %2 is the last in view")
                                .arg(noting.lastRow)
                                .arg(lastInView)));
    }
};

QTEST_MAIN(TestSectionLists)
#include "test_section_lists.moc"
