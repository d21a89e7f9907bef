/*
 * Builds the table of section views once and answers lookups on it. MakeViews gives each section
 * its list member, columns, SELECT and editor opener. StructuredView supplies the shared shape of
 * the structured sections from the section number alone. OpenEditor and OpenStructuredEditor fit
 * each editor class to the common EditorOpener signature. All() keeps the table in a
 * function-local static, so the View pointers that Find returns stay valid. Headers and Widths
 * read a view's columns in order, for the list's header labels and column shares.
 */
#include "ui/main/SectionViews.h"

#include "data/MythfolioSupport.h"
#include "ui/editors/winCharacterEditor.h"
#include "ui/editors/winInteractionEditor.h"
#include "ui/editors/winInventoryEditor.h"
#include "ui/editors/winLocationEditor.h"
#include "ui/editors/winOtherFileEditor.h"
#include "ui/editors/winPlotPointEditor.h"
#include "ui/editors/winStructuredEntryEditor.h"
#include "ui/editors/winTimelineEditor.h"
#include "ui/editors/winWorldEditor.h"
#include "ui/editors/winWorldRuleEditor.h"
#include "ui/main/winMain.h"

namespace SectionViews {

namespace {

// A fresh editor of the given class for one command; the section number is
// only the structured editor's business.
template <typename Editor, bool (Editor::*entry)(SQLite::Database*, qint64)>
bool OpenEditor(QWidget* parent, SQLite::Database* db, qint64, qint64 recordID)
{
    // The editor is a temporary that lives only for the entry call, and that call's result is the
    // opener's result.
    return (Editor(parent).*entry)(db, recordID);
}

bool OpenStructuredEditor(QWidget* parent, SQLite::Database* db, qint64 section, qint64 recordID)
{
    // Unlike OpenEditor, this passes the section on, because one editor class serves every section
    // built by StructuredView.
    return winStructuredEntryEditor(parent).EditEntry(db, section, recordID);
}

// The seven structured sections differ only in their list and their table;
// the Focus column is headed by the catalogue's label of that field.
View StructuredView(qint64 section, SectionList* winMain::*list, const QString& objectName)
{
    // Cells are looked up by result name, so the SELECT must name its columns Title, Subcategory,
    // Focus and Summary; only the table name comes from the catalogue. The shares 24 + 18 + 18 +
    // 40 add up to 100. No other list shows these names.
    return {section,
            list,
            objectName,
            {{24, "Title", "Title"},
             {18, "Subcategory", "Subcategory"},
             {18, MythfolioSupport::StructuredFieldThreeLabel(section), "Focus"},
             {40, "Summary", "Summary"}},
            "SELECT ID, Title, Subcategory, Focus, Summary FROM " +
                MythfolioSupport::TableNameForSection(section) + " ORDER BY Title",
            "Unable to load " + MythfolioSupport::SectionPluralName(section) + ": ",
            &OpenStructuredEditor,
            {}};
}

// Each view's section number is also the index of the tab page its list is placed on and its slot
// in mSectionLists. Every statement selects ID, which LoadSectionList looks up by name. In each
// view the column shares add up to 100, for example 25 + 15 + 20 + 20 + 20 for Locations.
std::vector<View> MakeViews()
{
    // The joins are LEFT JOINs wrapped in COALESCE, so a record whose world or character row is
    // missing is still listed, with an empty name instead of NULL. Columns need not follow the
    // SELECT order: Characters selects WorldName last, yet it shows third, under Home World,
    // because cells are matched by name. Order_Index is the only integer column and is written out
    // as decimal digits.
    return {
        {0,
         &winMain::lstWorlds,
         "lstWorlds",
         {{25, "Name", "Name"},
          {25, "System / Galaxy", "System_Or_Galaxy"},
          {50, "Lore Summary", "Lore_Summary"}},
         "SELECT ID, Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
         "Unable to load worlds: ",
         &OpenEditor<winWorldEditor, &winWorldEditor::EditWorld>,
         {1, 2}},
        {1,
         &winMain::lstLocations,
         "lstLocations",
         {{25, "Name", "Name"},
          {15, "World", "WorldName"},
          {20, "Geography", "Geography"},
          {20, "Climate", "Climate"},
          {20, "Culture Notes", "Culture_Notes"}},
         "SELECT Locations.ID, Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, "
         "Locations.Geography, Locations.Climate, Locations.Culture_Notes FROM Locations "
         "LEFT JOIN Worlds ON Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
         "Unable to load locations: ",
         &OpenEditor<winLocationEditor, &winLocationEditor::EditLocation>,
         {}},
        {2,
         &winMain::lstCharacters,
         "lstCharacters",
         {{22, "Name", "Name"},
          {18, "Role", "Role"},
          {18, "Home World", "WorldName"},
          {22, "Physical Description", "Physical_Desc"},
          {20, "Profile", "Core_Wound"}},
         "SELECT Characters.ID, Characters.Name, Characters.Role, Characters.Physical_Desc, "
         "Characters.Core_Wound, COALESCE(Worlds.Name, '') AS WorldName FROM Characters "
         "LEFT JOIN Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name",
         "Unable to load characters: ",
         &OpenEditor<winCharacterEditor, &winCharacterEditor::EditCharacter>,
         {6}},
        {3,
         &winMain::lstTimeline,
         "lstTimeline",
         {{30, "Event", "Event_Title"},
          {15, "Date", "Event_Date"},
          {10, "Order", "Order_Index", true},
          {45, "Description", "Description"}},
         "SELECT ID, Event_Title, Event_Date, Order_Index, Description FROM Timeline "
         "ORDER BY Order_Index, Event_Date",
         "Unable to load timeline events: ",
         &OpenEditor<winTimelineEditor, &winTimelineEditor::EditTimelineEvent>,
         {}},
        {4,
         &winMain::lstPlotPoints,
         "lstPlotPoints",
         {{30, "Title", "Title"},
          {15, "Act", "Act"},
          {15, "POV", "POV"},
          {40, "Summary", "Summary"}},
         "SELECT ID, Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
         "Unable to load plot points: ",
         &OpenEditor<winPlotPointEditor, &winPlotPointEditor::EditPlotPoint>,
         {}},
        {5,
         &winMain::lstWorldRules,
         "lstWorldRules",
         {{18, "Category", "Category"},
          {27, "Rule", "Rule_Name"},
          {30, "Effect", "Effect"},
          {25, "Limitations", "Limitations"}},
         "SELECT ID, Category, Rule_Name, Effect, Limitations FROM World_Rules "
         "ORDER BY Category, Rule_Name",
         "Unable to load world rules: ",
         &OpenEditor<winWorldRuleEditor, &winWorldRuleEditor::EditWorldRule>,
         {}},
        {6,
         &winMain::lstInteractions,
         "lstInteractions",
         {{25, "Character 1", "Character1"},
          {25, "Character 2", "Character2"},
          {25, "Relationship", "Relationship_Type"},
          {25, "Status", "Status"}},
         "SELECT Interactions.ID, COALESCE(c1.Name, '') AS Character1, "
         "COALESCE(c2.Name, '') AS Character2, Interactions.Relationship_Type, "
         "Interactions.Status FROM Interactions "
         "LEFT JOIN Characters c1 ON Interactions.Char1_ID = c1.ID "
         "LEFT JOIN Characters c2 ON Interactions.Char2_ID = c2.ID "
         "ORDER BY Character1, Character2",
         "Unable to load interactions: ",
         &OpenEditor<winInteractionEditor, &winInteractionEditor::EditInteraction>,
         {}},
        {7,
         &winMain::lstInventory,
         "lstInventory",
         {{25, "Item", "Item_Name"},
          {25, "Owner", "Owner"},
          {20, "Location", "Location"},
          {30, "Notes", "Notes"}},
         "SELECT ID, Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
         "Unable to load inventory: ",
         &OpenEditor<winInventoryEditor, &winInventoryEditor::EditInventoryItem>,
         {}},
        StructuredView(8, &winMain::lstGoal, "lstGoal"),
        StructuredView(9, &winMain::lstTheme, "lstTheme"),
        StructuredView(10, &winMain::lstConstant, "lstConstant"),
        {MythfolioSupport::kOtherFilesSection,
         &winMain::lstOtherFiles,
         "lstOtherFiles",
         {{20, "File Name", "File_Name"},
          {35, "Description", "Description"},
          {45, "Location", "File_Path"}},
         "SELECT ID, File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
         "Unable to load other files: ",
         &OpenEditor<winOtherFileEditor, &winOtherFileEditor::EditOtherFile>,
         {}},
        StructuredView(11, &winMain::lstCultureSociety, "lstCultureSociety"),
        StructuredView(12, &winMain::lstLoreHistory, "lstLoreHistory"),
        StructuredView(13, &winMain::lstMagicScienceTech, "lstMagicScienceTech"),
        StructuredView(14, &winMain::lstMetaProduction, "lstMetaProduction"),
    };
}

} // namespace

const std::vector<View>& All()
{
    // Built on the first call; C++ runs this initialisation once even when callers race. The
    // vector is const afterwards, so the addresses of its elements never change.
    static const std::vector<View> views = MakeViews();
    return views;
}

const View* Find(qint64 section)
{
    // A linear scan where the first match wins. A number that no view carries, such as -1, gives
    // null.
    for (const View& view : All()) {
        if (view.section == section)
            return &view;
    }
    return nullptr;
}

QStringList Headers(const View& view)
{
    QStringList headers;
    // Labels in column order, in the same order as the column shares that Widths returns.
    for (const Column& column : view.columns)
        headers << column.header;
    return headers;
}

QList<int> Widths(const View& view)
{
    // Each column's share in percent, in order, as SetColumnWidths takes them. The number of
    // entries also sets the list's column count.
    QList<int> widths;
    for (const Column& column : view.columns)
        widths << column.width;
    return widths;
}

} // namespace SectionViews
