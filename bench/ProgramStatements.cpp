#include "ProgramStatements.h"

#include "data/MythfolioSupport.h"
#include "ui/main/SectionViews.h"

namespace ProgramStatements {

namespace {

const char* const kCharactersExport =
    "SELECT Characters.Name, Characters.Role, Characters.Faction, Characters.Physical_Desc, "
    "Characters.Core_Wound, COALESCE(Worlds.Name, '') AS HomeWorld FROM Characters LEFT JOIN "
    "Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name";
const char* const kCharactersExcel =
    "SELECT Characters.Name, Characters.Role, Characters.Faction, COALESCE(Worlds.Name, '') AS "
    "HomeWorld, Characters.Physical_Desc, Characters.Core_Wound FROM Characters LEFT JOIN Worlds "
    "ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name";

} // namespace

const std::vector<SectionLoad>& ListLoads()
{
    static const std::vector<SectionLoad> loads = [] {
        std::vector<SectionLoad> all;
        for (const SectionViews::View& view : SectionViews::All())
            all.push_back({view.section, view.statement.toStdString()});
        return all;
    }();
    return loads;
}

const std::string& ListLoad(int64_t section)
{
    for (const SectionLoad& load : ListLoads())
        if (load.section == section)
            return load.sql;
    static const std::string none;
    return none;
}

const char* const kCharacterByID = "SELECT Name, Role, Faction, Physical_Desc, Core_Wound, "
                                   "Home_World_ID FROM Characters WHERE ID = ?";
const char* const kLocationByID =
    "SELECT Name, World_ID, Geography, Climate, Culture_Notes FROM Locations WHERE ID = ?";
const char* const kInteractionByID =
    "SELECT Char1_ID, Char2_ID, Relationship_Type, Status FROM Interactions WHERE ID = ?";
const char* const kWorldChoices = "SELECT ID, Name FROM Worlds ORDER BY Name";
const char* const kCharacterChoices = "SELECT ID, Name FROM Characters ORDER BY Name";

std::vector<std::string> ExportSectionQueries(bool excel)
{
    std::vector<std::string> queries = {
        "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
        "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, Locations.Geography, "
        "Locations.Climate, Locations.Culture_Notes FROM Locations LEFT JOIN Worlds ON "
        "Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
        excel ? kCharactersExcel : kCharactersExport,
        "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline ORDER BY "
        "Order_Index",
        "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
        "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules ORDER BY Category, "
        "Rule_Name",
        "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
        "Interactions.Relationship_Type, Interactions.Status FROM Interactions LEFT JOIN "
        "Characters c1 ON Interactions.Char1_ID = c1.ID LEFT JOIN Characters c2 ON "
        "Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2",
        "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
    };
    for (int64_t section = MythfolioSupport::kFirstStructuredSection;
         section <= MythfolioSupport::kLastStructuredSection; ++section)
        queries.push_back("SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                          MythfolioSupport::TableNameForSection(section).toStdString() +
                          " ORDER BY Title");
    queries.push_back(
        "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name");
    return queries;
}

const char* const kStoryProfileGenre = "SELECT Genre FROM Story_Metadata WHERE ID = 1";
const char* const kStoryProfileToneVoice = "SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1";
const char* const kEntryLinks =
    "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, Link_Label, Notes "
    "FROM Entry_Links ORDER BY Source_Section, Source_Record_ID, Target_Section, "
    "Target_Record_ID";

std::string DisplayNameQuery(int64_t section)
{
    return "SELECT " + MythfolioSupport::DisplayNameColumnForSection(section).toStdString() +
           " AS DisplayName FROM " + MythfolioSupport::TableNameForSection(section).toStdString() +
           " WHERE ID = ?";
}

} // namespace ProgramStatements
