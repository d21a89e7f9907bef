/*
 * Hands the benchmark the SQL the program itself runs. List loads come from SectionViews, and
 * export queries come from ExportSection and ExcelExporter. The editor and story-profile look-ups
 * are fixed strings. Look-ups by section scan these lists and give an empty string for a section
 * they do not find.
 */
#include "ProgramStatements.h"

#include "data/MythfolioSupport.h"
#include "export/ExcelExporter.h"
#include "export/ExportSection.h"
#include "ui/main/SectionViews.h"

namespace ProgramStatements {

const std::vector<SectionLoad>& ListLoads()
{
    // Built once, on the first call, from SectionViews::All(). Later calls return the same vector.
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
    // A static empty string keeps the returned reference valid when no view has the section.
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
    std::vector<std::string> queries;
    // Entry links are left out here; EntryLinksQuery gives their statement instead.
    for (const ExportSection& section : ExportSection::All())
        if (section.section != ExportSection::kEntryLinks)
            queries.push_back(excel ? ExcelExporter::SheetStatement(section) : section.statement);
    return queries;
}

const char* const kStoryProfileGenre = "SELECT Genre FROM Story_Metadata WHERE ID = 1";
const char* const kStoryProfileToneVoice = "SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1";
const std::string& EntryLinksQuery()
{
    for (const ExportSection& section : ExportSection::All())
        if (section.section == ExportSection::kEntryLinks)
            return section.statement;
    static const std::string none;
    return none;
}

std::string DisplayNameQuery(int64_t section)
{
    // Aliasing the column as DisplayName gives every section's query the same result name; the
    // record's ID binds to the one placeholder.
    return "SELECT " + MythfolioSupport::DisplayNameColumnForSection(section).toStdString() +
           " AS DisplayName FROM " + MythfolioSupport::TableNameForSection(section).toStdString() +
           " WHERE ID = ?";
}

} // namespace ProgramStatements
