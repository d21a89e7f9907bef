/*
 * Checks the section catalogue in MythfolioSupport. A table-driven test maps each section number
 * to its table name, plural and singular names, display column and structured labels. The section
 * numbers include values far outside 0..15. Two further tests look up a record's display name in a
 * temporary Mythfolio database. They cover present, NULL, deleted and absent rows, bad section and
 * ID values, a null connection and a database that lacks the table.
 */
#include "data/MythfolioSupport.h"
#include "support/TempMythfolio.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace MythfolioSupport;

// Qt Test runs each private slot as a test function in declaration order, and a slot named X_data
// supplies the rows that slot X is run once for.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rows_data()
    {
        // The column order here fixes the order of every newRow tuple below: section, table,
        // plural, singular, display column, subcategory label, third field label, example text.
        QTest::addColumn<qint64>("section");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("subcategory");
        QTest::addColumn<QString>("fieldThree");
        QTest::addColumn<QString>("example");

        // The two extremes of qint64 check that values far outside 0..15 get the same fallback as
        // -8, -1 and 16: an empty table and column name, Entries and Entry, and the Category and
        // Focus labels.
        const qint64 min = std::numeric_limits<qint64>::min();
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("min") << min << "" << "Entries" << "Entry" << "" << "Category" << "Focus" << "";
        QTest::newRow("-8") << qint64(-8) << "" << "Entries" << "Entry" << "" << "Category" << "Focus" << "";
        QTest::newRow("-1") << qint64(-1) << "" << "Entries" << "Entry" << "" << "Category" << "Focus" << "";
        // Sections 0 to 7 and 15 share the Category and Focus labels and an empty example text,
        // and only sections 8 to 14 have a Subcategory label, a label of their own for the third
        // field and an example text.
        QTest::newRow("0") << qint64(0) << "Worlds" << "Worlds" << "World" << "Name" << "Category" << "Focus" << "";
        QTest::newRow("1") << qint64(1) << "Locations" << "Locations" << "Location" << "Name" << "Category" << "Focus" << "";
        QTest::newRow("2") << qint64(2) << "Characters" << "Characters" << "Character" << "Name" << "Category" << "Focus" << "";
        QTest::newRow("3") << qint64(3) << "Timeline" << "Timeline" << "Timeline Event" << "Event_Title" << "Category" << "Focus" << "";
        // Table names join words with underscores where the plural shows spaces, so Plot_Points is
        // shown as Plot Points, and the display column differs by section, for example Event_Title
        // for 3 and Title for 4.
        QTest::newRow("4") << qint64(4) << "Plot_Points" << "Plot Points" << "Plot Point" << "Title" << "Category" << "Focus" << "";
        QTest::newRow("5") << qint64(5) << "World_Rules" << "World Rules" << "World Rule" << "Rule_Name" << "Category" << "Focus" << "";
        QTest::newRow("6") << qint64(6) << "Interactions" << "Interactions" << "Interaction" << "Relationship_Type" << "Category" << "Focus" << "";
        QTest::newRow("7") << qint64(7) << "Inventory" << "Inventory" << "Inventory Item" << "Item_Name" << "Category" << "Focus" << "";
        // From section 8 the plural reads like a singular and the singular adds Entry: section 8
        // gives table Goals, plural Goal and singular Goal Entry.
        QTest::newRow("8") << qint64(8) << "Goals" << "Goal" << "Goal Entry" << "Title" << "Subcategory" << "Owner / Scope"
                           << "Examples: character goals, faction goals, story goals, scene goals";
        QTest::newRow("9") << qint64(9) << "Themes" << "Theme" << "Theme Entry" << "Title" << "Subcategory" << "Question / Lens"
                           << "Examples: moral questions, recurring ideas, symbolic arguments";
        QTest::newRow("10") << qint64(10) << "Constants" << "Constant" << "Constant Entry" << "Title" << "Subcategory" << "Anchor / Usage"
                            << "Examples: continuity anchors, recurring symbols, immutable facts";
        // Display names here use an ampersand or commas where the table name uses underscores, so
        // Culture_Society is shown as Culture & Society.
        QTest::newRow("11") << qint64(11) << "Culture_Society" << "Culture & Society" << "Culture & Society Entry" << "Title"
                            << "Subcategory" << "Power / Influence" << "Examples: factions, organizations, religions, customs, folklore";
        QTest::newRow("12") << qint64(12) << "Lore_History" << "Lore & History" << "Lore & History Entry" << "Title"
                            << "Subcategory" << "Era / Source" << "Examples: historical lore, legends, glossary, naming conventions";
        QTest::newRow("13") << qint64(13) << "Magic_Science_Tech" << "Magic, Science & Tech" << "Magic, Science & Tech Entry" << "Title"
                            << "Subcategory" << "Mechanic / Scope" << "Examples: power systems, science rules, technology, bestiary";
        QTest::newRow("14") << qint64(14) << "Meta_Production" << "Meta & Production" << "Meta & Production Entry" << "Title"
                            << "Subcategory" << "Story Role" << "Examples: scenes, chapters, themes, motifs, draft notes, cut content";
        QTest::newRow("15") << qint64(15) << "Other_Files" << "Other Files" << "Other File" << "File_Name" << "Category" << "Focus" << "";
        // 16 is the first number past the last section, so it falls back just like the negatives.
        QTest::newRow("16") << qint64(16) << "" << "Entries" << "Entry" << "" << "Category" << "Focus" << "";
        QTest::newRow("max") << max << "" << "Entries" << "Entry" << "" << "Category" << "Focus" << "";
    }

    // QFETCH reads this row's section, and each QTEST compares one lookup with the column of the
    // same name in the current data row.
    void rows()
    {
        QFETCH(qint64, section);
        QTEST(TableNameForSection(section), "table");
        QTEST(SectionPluralName(section), "plural");
        QTEST(SectionSingularName(section), "singular");
        QTEST(DisplayNameColumnForSection(section), "column");
        QTEST(StructuredSubcategoryLabel(section), "subcategory");
        QTEST(StructuredFieldThreeLabel(section), "fieldThree");
        QTEST(StructuredExampleText(section), "example");
    }

    void displayNameForRecord()
    {
        // A fresh file starts every table's IDs at 1, so Worlds gets ID 1, Characters 1 and 2,
        // Interactions 1 and 2, and World_Rules 1.
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name) VALUES ('  Aether  ')");
        file.insert("INSERT INTO Characters (Name) VALUES ('Bob')");
        file.insert("INSERT INTO Characters (Name) VALUES ('Ann')");
        file.insert("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type) VALUES (1, 2, 'Rivals')");
        file.insert("INSERT INTO Interactions (Char1_ID, Char2_ID) VALUES (1, 2)");
        file.insert("INSERT INTO World_Rules (Rule_Name) VALUES ('Gravity')");

        // The stored text comes back untrimmed, with its surrounding spaces kept.
        QCOMPARE(DisplayNameForRecord(file.ptr(), 0, 1), QString("  Aether  "));
        // Section 6 reads Relationship_Type, the display column listed for row 6 in rows_data.
        QCOMPARE(DisplayNameForRecord(file.ptr(), 6, 1), QString("Rivals"));
        // Interaction 2 was inserted without Relationship_Type, and its NULL gives the same empty
        // QString as a missing row.
        QCOMPARE(DisplayNameForRecord(file.ptr(), 6, 2), QString()); // NULL value
        QCOMPARE(DisplayNameForRecord(file.ptr(), 5, 1), QString("Gravity"));
        // An ID with no row, zero, a negative ID, section 16, section -1 and a null connection
        // each give an empty QString without an exception escaping.
        QCOMPARE(DisplayNameForRecord(file.ptr(), 0, 99), QString());
        QCOMPARE(DisplayNameForRecord(file.ptr(), 0, 0), QString());
        QCOMPARE(DisplayNameForRecord(file.ptr(), 0, -1), QString());
        QCOMPARE(DisplayNameForRecord(file.ptr(), 16, 1), QString());
        QCOMPARE(DisplayNameForRecord(file.ptr(), -1, 1), QString());
        QCOMPARE(DisplayNameForRecord(nullptr, 0, 1), QString());

        // After the row is deleted, the lookup that returned the padded name comes back empty.
        file.db().exec("DELETE FROM Worlds WHERE ID = 1");
        QCOMPARE(DisplayNameForRecord(file.ptr(), 0, 1), QString());
    }

    // The bare database has no Characters table, so the section 2 lookup must return an empty
    // string rather than pass the SQLite error on.
    void displayNameWithoutTheTableIsEmpty()
    {
        QTemporaryDir dir;
        SQLite::Database db(dir.filePath("bare.db").toStdString(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        QCOMPARE(DisplayNameForRecord(&db, 2, 1), QString());
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
