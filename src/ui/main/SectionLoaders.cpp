// Filling the section lists from the open mythfolio. Each list is refilled
// whole from one statement, in the order the database sorts it.
#include "ui/main/winMain.h"

#include "data/MythfolioSupport.h"
#include "ui/main/SectionList.h"
#include "ui/main/SectionRow.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <charconv>

void winMain::LoadSection(SectionList* list, const QString& sql, const QList<Cell>& cells,
                          const QString& failurePrefix)
{
    if (!mDB)
        return;
    list->RemoveAllRows();
    // Columns are read by position: SQLite does not promise the names of
    // qualified columns such as Locations.ID.
    QList<QTreeWidgetItem*> rows;
    const auto store = std::make_shared<SectionRowText>();
    try {
        SQLite::Statement query(*mDB, sql.toStdString());
        const int count = int(std::min<qsizetype>(cells.size(), SectionRow::kMaxCells));
        SectionRow::CellText texts[SectionRow::kMaxCells];
        char numbers[SectionRow::kMaxCells][24];
        while (query.executeStep()) {
            for (int index = 0; index < count; ++index) {
                const Cell& cell = cells.at(index);
                const SQLite::Column value = query.getColumn(cell.column);
                if (cell.integer) {
                    const auto end =
                        std::to_chars(numbers[index], numbers[index] + 24, value.getInt64());
                    texts[index] = {numbers[index], int(end.ptr - numbers[index])};
                } else {
                    texts[index] = {value.getText(), value.getBytes()};
                }
            }
            rows << new SectionRow(query.getColumn(0).getInt64(), texts, count, store);
        }
    } catch (const SQLite::Exception& e) {
        SetStatus(failurePrefix + QString::fromUtf8(e.what()));
    }
    // The rows read before a failure stay listed.
    list->ReplaceRows(rows);
}

void winMain::LoadWorlds()
{
    LoadSection(lstWorlds,
                "SELECT ID, Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
                {{1}, {2}, {3}}, "Unable to load worlds: ");
}

void winMain::LoadLocations()
{
    LoadSection(lstLocations,
                "SELECT Locations.ID, Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, "
                "Locations.Geography, Locations.Climate, Locations.Culture_Notes FROM Locations "
                "LEFT JOIN Worlds ON Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
                {{1}, {2}, {3}, {4}, {5}}, "Unable to load locations: ");
}

void winMain::LoadCharacters()
{
    // The home world, last in the statement, is the third column of the list.
    LoadSection(lstCharacters,
                "SELECT Characters.ID, Characters.Name, Characters.Role, Characters.Physical_Desc, "
                "Characters.Core_Wound, COALESCE(Worlds.Name, '') AS WorldName FROM Characters "
                "LEFT JOIN Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name",
                {{1}, {2}, {5}, {3}, {4}}, "Unable to load characters: ");
}

void winMain::LoadTimeline()
{
    LoadSection(lstTimeline,
                "SELECT ID, Event_Title, Event_Date, Order_Index, Description FROM Timeline "
                "ORDER BY Order_Index, Event_Date",
                {{1}, {2}, {3, true}, {4}}, "Unable to load timeline events: ");
}

void winMain::LoadPlotPoints()
{
    LoadSection(lstPlotPoints,
                "SELECT ID, Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
                {{1}, {2}, {3}, {4}}, "Unable to load plot points: ");
}

void winMain::LoadWorldRules()
{
    LoadSection(lstWorldRules,
                "SELECT ID, Category, Rule_Name, Effect, Limitations FROM World_Rules "
                "ORDER BY Category, Rule_Name",
                {{1}, {2}, {3}, {4}}, "Unable to load world rules: ");
}

void winMain::LoadInteractions()
{
    LoadSection(lstInteractions,
                "SELECT Interactions.ID, COALESCE(c1.Name, '') AS Character1, "
                "COALESCE(c2.Name, '') AS Character2, Interactions.Relationship_Type, "
                "Interactions.Status FROM Interactions "
                "LEFT JOIN Characters c1 ON Interactions.Char1_ID = c1.ID "
                "LEFT JOIN Characters c2 ON Interactions.Char2_ID = c2.ID "
                "ORDER BY Character1, Character2",
                {{1}, {2}, {3}, {4}}, "Unable to load interactions: ");
}

void winMain::LoadInventory()
{
    LoadSection(lstInventory,
                "SELECT ID, Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
                {{1}, {2}, {3}, {4}}, "Unable to load inventory: ");
}

void winMain::LoadStructuredSection(qint64 section)
{
    static const QHash<qint64, SectionList* winMain::*> lists = {
        {8, &winMain::lstGoal},
        {9, &winMain::lstTheme},
        {10, &winMain::lstConstant},
        {11, &winMain::lstCultureSociety},
        {12, &winMain::lstLoreHistory},
        {13, &winMain::lstMagicScienceTech},
        {14, &winMain::lstMetaProduction},
    };
    if (!mDB || !lists.contains(section))
        return;
    LoadSection(this->*lists.value(section),
                "SELECT ID, Title, Subcategory, Focus, Summary FROM " +
                    MythfolioSupport::TableNameForSection(section) + " ORDER BY Title",
                {{1}, {2}, {3}, {4}},
                "Unable to load " + MythfolioSupport::SectionPluralName(section) + ": ");
}

void winMain::LoadOtherFiles()
{
    LoadSection(lstOtherFiles,
                "SELECT ID, File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
                {{1}, {2}, {3}}, "Unable to load other files: ");
}

void winMain::LoadAllSections()
{
    if (!mDB) {
        for (SectionList* list : mSectionLists) {
            if (list)
                list->RemoveAllRows();
        }
        return;
    }
    LoadWorlds();
    LoadLocations();
    LoadCharacters();
    LoadTimeline();
    LoadPlotPoints();
    LoadWorldRules();
    LoadInteractions();
    LoadInventory();
    LoadStructuredSection(8);
    LoadStructuredSection(9);
    LoadStructuredSection(10);
    LoadOtherFiles();
    for (qint64 section = 11; section <= 14; ++section)
        LoadStructuredSection(section);
}

void winMain::RefreshSection(qint64 section)
{
    switch (section) {
    case 0:
        LoadWorlds();
        break;
    case 1:
        LoadLocations();
        break;
    case 2:
        LoadCharacters();
        break;
    case 3:
        LoadTimeline();
        break;
    case 4:
        LoadPlotPoints();
        break;
    case 5:
        LoadWorldRules();
        break;
    case 6:
        LoadInteractions();
        break;
    case 7:
        LoadInventory();
        break;
    case 15:
        LoadOtherFiles();
        break;
    default:
        LoadStructuredSection(section);
        break;
    }
}
