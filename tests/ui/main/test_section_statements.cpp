/*
 * Checks the section statements from SectionViews against the main window. The first test prepares
 * each view's statement on an empty file and checks that the record ID column and every cell's
 * result column are named exactly once. The second stores one record per section whose text
 * columns hold their own "Table.Column" name. It then loads the file through the menu and checks
 * that each header's cell, in the row tagged with ID 1, shows the column that header stands for.
 * The joined columns, a world's name or a character's name, show as the text of the joined table.
 */
#include "../../app/MainWindowHarness.h"

#include "data/MythfolioSupport.h"
#include "support/TempMythfolio.h"
#include "ui/main/SectionViews.h"

#include <SQLiteCpp/Statement.h>

#include <QMap>

namespace {

using HeaderTexts = QList<QPair<QString, QString>>;

// Stores one record whose every text column holds "Table.Column", so that a
// cell's text tells which stored column it shows. `others` sets the rest.
qint64 StoreRecord(TempMythfolio& file, const QString& table,
                   const QMap<QString, qint64>& others = {})
{
    QStringList columns;
    QStringList values;
    SQLite::Statement info(file.db(), ("PRAGMA table_info(" + table + ")").toStdString());
    while (info.executeStep()) {
        const QString column = QString::fromStdString(info.getColumn("name").getString());
        // Only columns declared exactly TEXT receive their marker; ID and integer columns keep
        // their defaults unless `others` sets them.
        if (QString::fromStdString(info.getColumn("type").getString()) == "TEXT") {
            columns << column;
            values << "'" + table + "." + column + "'";
        }
    }
    // Appended after the text columns: reference IDs and numbers such as Order_Index.
    for (auto other = others.cbegin(); other != others.cend(); ++other) {
        columns << other.key();
        values << QString::number(other.value());
    }
    // Returns the new record's ID; for example, Worlds gets Name = 'Worlds.Name', and the ID is 1
    // when it is the first record in the table.
    return file.insert(("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" +
                        values.join(", ") + ")")
                           .toStdString());
}

// One record in every section, each the first of its table. The second
// character only gives the interaction a different second name.
void StoreOneRecordEach(TempMythfolio& file)
{
    // The world's ID fills the references from locations and characters, so their World and Home
    // World cells read "Worlds.Name".
    const qint64 world = StoreRecord(file, "Worlds");
    StoreRecord(file, "Locations", {{"World_ID", world}});
    const qint64 first = StoreRecord(file, "Characters", {{"Home_World_ID", world}});
    // Stored directly with the name 'Second', so that Character 2 reads differently from Character
    // 1's "Characters.Name".
    const qint64 second = file.insert("INSERT INTO Characters (Name) VALUES ('Second')");
    StoreRecord(file, "Interactions", {{"Char1_ID", first}, {"Char2_ID", second}});
    // 42 goes into the integer Order_Index column, so the Order cell reads "42".
    StoreRecord(file, "Timeline", {{"Order_Index", 42}});
    // Each remaining section's table gets a single record, whose ID is 1 as the first record of
    // its table.
    for (qint64 section : {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        StoreRecord(file, MythfolioSupport::TableNameForSection(section));
}

// Result column names as the prepared statement reports them, which are aliases where the
// statement gives them.
QStringList ResultColumns(SQLite::Statement& query)
{
    QStringList names;
    for (int index = 0; index < query.getColumnCount(); ++index)
        names << QString::fromUtf8(query.getColumnName(index));
    return names;
}

// Header labels in column order.
QStringList HeaderLabels(SectionList* list)
{
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
        headers << list->headerItem()->text(column);
    return headers;
}

} // namespace

class TestSectionStatements : public QObject {
    Q_OBJECT
private slots:
    // One data row per view, named after the view's objectName.
    void cellsNameResultColumns_data()
    {
        QTest::addColumn<qint64>("section");
        for (const SectionViews::View& view : SectionViews::All())
            QTest::newRow(qPrintable(view.objectName)) << view.section;
    }

    // Every cell, and the record ID, is read from a result column that the
    // statement names exactly once.
    void cellsNameResultColumns()
    {
        QFETCH(qint64, section);
        const SectionViews::View* view = SectionViews::Find(section);
        QVERIFY(view);
        TempMythfolio file;
        // Preparing alone settles the result columns; the empty file needs no rows and no step is
        // run.
        SQLite::Statement query(file.db(), view->statement.toStdString());
        const QStringList results = ResultColumns(query);
        // The record ID column is checked alongside the cell columns.
        QStringList named = {SectionViews::kRecordIDColumn};
        for (const SectionViews::Column& column : view->columns)
            named << column.result;
        // A missing name counts 0 and a repeated alias counts 2; either fails, and the message
        // lists every result column.
        for (const QString& name : named)
            QVERIFY2(results.count(name) == 1, qPrintable(name + " in " + results.join(", ")));
    }

    void storedValuesShowUnderTheirHeaders_data()
    {
        QTest::addColumn<qint64>("section");
        QTest::addColumn<HeaderTexts>("expected");
        QTest::newRow("worlds") << qint64(0)
                                << HeaderTexts{{"Name", "Worlds.Name"},
                                               {"System / Galaxy", "Worlds.System_Or_Galaxy"},
                                               {"Lore Summary", "Worlds.Lore_Summary"}};
        QTest::newRow("locations") << qint64(1)
                                   << HeaderTexts{{"Name", "Locations.Name"},
                                                  {"World", "Worlds.Name"},
                                                  {"Geography", "Locations.Geography"},
                                                  {"Climate", "Locations.Climate"},
                                                  {"Culture Notes", "Locations.Culture_Notes"}};
        QTest::newRow("characters")
            << qint64(2)
            << HeaderTexts{{"Name", "Characters.Name"},
                           {"Role", "Characters.Role"},
                           {"Home World", "Worlds.Name"},
                           {"Physical Description", "Characters.Physical_Desc"},
                           {"Profile", "Characters.Core_Wound"}};
        QTest::newRow("timeline") << qint64(3)
                                  << HeaderTexts{{"Event", "Timeline.Event_Title"},
                                                 {"Date", "Timeline.Event_Date"},
                                                 {"Order", "42"},
                                                 {"Description", "Timeline.Description"}};
        QTest::newRow("plot points") << qint64(4)
                                     << HeaderTexts{{"Title", "Plot_Points.Title"},
                                                    {"Act", "Plot_Points.Act"},
                                                    {"POV", "Plot_Points.POV"},
                                                    {"Summary", "Plot_Points.Summary"}};
        QTest::newRow("world rules") << qint64(5)
                                     << HeaderTexts{{"Category", "World_Rules.Category"},
                                                    {"Rule", "World_Rules.Rule_Name"},
                                                    {"Effect", "World_Rules.Effect"},
                                                    {"Limitations", "World_Rules.Limitations"}};
        QTest::newRow("interactions")
            << qint64(6)
            << HeaderTexts{{"Character 1", "Characters.Name"},
                           {"Character 2", "Second"},
                           {"Relationship", "Interactions.Relationship_Type"},
                           {"Status", "Interactions.Status"}};
        QTest::newRow("inventory") << qint64(7)
                                   << HeaderTexts{{"Item", "Inventory.Item_Name"},
                                                  {"Owner", "Inventory.Owner"},
                                                  {"Location", "Inventory.Location"},
                                                  {"Notes", "Inventory.Notes"}};
        // The structured sections share one layout, except for the third header, whose label each
        // section supplies and which shows Focus.
        for (qint64 section = MythfolioSupport::kFirstStructuredSection;
             section <= MythfolioSupport::kLastStructuredSection; ++section) {
            const QString table = MythfolioSupport::TableNameForSection(section);
            QTest::newRow(qPrintable(table))
                << section
                << HeaderTexts{
                       {"Title", table + ".Title"},
                       {"Subcategory", table + ".Subcategory"},
                       {MythfolioSupport::StructuredFieldThreeLabel(section), table + ".Focus"},
                       {"Summary", table + ".Summary"}};
        }
        QTest::newRow("other files") << MythfolioSupport::kOtherFilesSection
                                     << HeaderTexts{{"File Name", "Other_Files.File_Name"},
                                                    {"Description", "Other_Files.Description"},
                                                    {"Location", "Other_Files.File_Path"}};
    }

    // Loaded through the window, each stored value stands under the header
    // that names it, in the row of its own record.
    void storedValuesShowUnderTheirHeaders()
    {
        QFETCH(qint64, section);
        QFETCH(HeaderTexts, expected);
        TempMythfolio file;
        StoreOneRecordEach(file);
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        SectionList* list = window->mSectionLists[section];
        const QStringList headers = HeaderLabels(list);
        QCOMPARE(headers.size(), expected.size());
        // The record looked up is ID 1 in every section, the first record stored in each table.
        int row = -1;
        for (int index = 0; index < list->topLevelItemCount(); ++index) {
            if (list->RowTagAt(index) == 1)
                row = index;
        }
        QVERIFY2(row >= 0, "no row carries the record's ID");
        for (const auto& [header, text] : expected) {
            // The header must appear exactly once so that indexOf picks out a single column.
            QCOMPARE(headers.count(header), 1);
            QCOMPARE(list->CellTextAt(row, int(headers.indexOf(header))), text);
        }
    }
};

QTEST_MAIN(TestSectionStatements)
#include "test_section_statements.moc"
