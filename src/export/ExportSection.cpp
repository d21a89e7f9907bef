/*
 * Describes each exported section and reads its columns as display text. A section holds its
 * number, heading, statement, title column, captioned field columns and error prefix. MakeSections
 * builds the list once: the fixed sections 0 to 7, then the structured sections, the other-files
 * section and the entry links; All keeps it in a function-local static. SourceOf tells how a
 * result column is read, and ReadText and ReadLinkEnd turn it into text, looking up the names of
 * link ends in the database.
 */
#include "export/ExportSection.h"

#include "data/ColumnText.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

std::vector<ExportSection> MakeSections()
{
    using Source = ExportSource;
    // Field columns index the statement's result columns, not the caption order: Characters lists
    // Home World third although the statement selects it at column 5.
    std::vector<ExportSection> sections = {
        {0,
         "Worlds",
         "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
         {0},
         {{"System/Galaxy", 1}, {"Lore Summary", 2}},
         "Error loading worlds: "},
        {1,
         "Locations",
         "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, Locations.Geography, "
         "Locations.Climate, Locations.Culture_Notes FROM Locations LEFT JOIN Worlds ON "
         "Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
         {0},
         {{"World", 1}, {"Geography", 2}, {"Climate", 3}, {"Culture Notes", 4}},
         "Error loading locations: "},
        {2,
         "Characters",
         "SELECT Characters.Name, Characters.Role, Characters.Faction, Characters.Physical_Desc, "
         "Characters.Core_Wound, COALESCE(Worlds.Name, '') AS HomeWorld FROM Characters LEFT JOIN "
         "Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name",
         {0},
         {{"Role", 1},
          {"Faction", 2},
          {"Home World", 5},
          {"Physical Description", 3},
          {"Profile", 4}},
         "Error loading characters: "},
        {3,
         "Timeline",
         "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline "
         "ORDER BY Order_Index",
         {0},
         // The order is never empty, so every event shows it.
         {{"Date", 1}, {"Order", 2, Source::Number}, {"Description", 3}},
         "Error loading timeline: "},
        {4,
         "Plot Points",
         "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
         {0},
         {{"Act", 1}, {"POV", 2}, {"Summary", 3}},
         "Error loading plot points: "},
        {5,
         "World Rules",
         "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules "
         "ORDER BY Category, Rule_Name",
         {1},
         {{"Category", 0}, {"Effect", 2}, {"Limitations", 3}},
         "Error loading world rules: "},
        {6,
         "Interactions",
         "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
         "Interactions.Relationship_Type, Interactions.Status FROM Interactions LEFT JOIN "
         "Characters c1 ON Interactions.Char1_ID = c1.ID LEFT JOIN Characters c2 ON "
         "Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2",
         {0, Source::CharacterPair},
         {{"Relationship", 2}, {"Status", 3}},
         "Error loading interactions: "},
        {7,
         "Inventory",
         "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
         {0},
         {{"Owner", 1}, {"Location", 2}, {"Notes", 3}},
         "Error loading inventory: "},
    };
    // Both ends of the structured range are included, each section built by Structured.
    for (qint64 section = MythfolioSupport::kFirstStructuredSection;
         section <= MythfolioSupport::kLastStructuredSection; ++section)
        sections.push_back(ExportSection::Structured(section));
    // The fields name File_Path as Location before Description, though the statement selects
    // Description first.
    sections.push_back(
        {MythfolioSupport::kOtherFilesSection,
         "Other",
         "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
         {0},
         {{"Location", 2}, {"Description", 1}},
         "Error loading other files: "});
    // Both ends of a link are always named, so "Linked To" is never empty.
    sections.push_back(
        {ExportSection::kEntryLinks,
         "Entry Links",
         "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, Link_Label, "
         "Notes FROM Entry_Links ORDER BY Source_Section, Source_Record_ID, Target_Section, "
         "Target_Record_ID",
         {0, Source::LinkEnd},
         {{"Linked To", 2, Source::LinkEnd}, {"Relationship", 4}, {"Notes", 5}},
         "Error loading links: "});
    return sections;
}

} // namespace

// Built once, on the first call; the reference stays valid for the rest of the program.
const std::vector<ExportSection>& ExportSection::All()
{
    static const std::vector<ExportSection> sections = MakeSections();
    return sections;
}

// Every structured section selects the same five columns from its own table, and only the caption
// of Focus changes from section to section.
ExportSection ExportSection::Structured(qint64 section)
{
    // The table name comes from the catalogue, never from the file or the person.
    return {section,
            MythfolioSupport::SectionPluralName(section),
            "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                MythfolioSupport::TableNameForSection(section).toStdString() + " ORDER BY Title",
            {0},
            {{"Subcategory", 1},
             {MythfolioSupport::StructuredFieldThreeLabel(section), 2},
             {"Summary", 3},
             {"Details", 4}},
            "Error loading section: "};
}

QString ExportSection::ReadText(SQLite::Database& db, SQLite::Statement& row, int column,
                                ExportSource source)
{
    switch (source) {
    case ExportSource::Number:
        // A number column is shown in decimal, as read through getInt64.
        return QString::number(row.getColumn(column).getInt64());
    case ExportSource::CharacterPair:
        // Joined as they are, so a missing character leaves the joiner's blank.
        return ColumnText(row, column) + " & " + ColumnText(row, column + 1);
    case ExportSource::LinkEnd: {
        // Gives text such as a section's plural name, a colon and space, then the record's display
        // name.
        const LinkEnd end = ReadLinkEnd(db, row, column);
        return end.sectionName + QStringLiteral(": ") + end.recordName;
    }
    // Text breaks out to the shared plain read below the switch.
    case ExportSource::Text:
        break;
    }
    return ColumnText(row, column);
}

LinkEnd ExportSection::ReadLinkEnd(SQLite::Database& db, SQLite::Statement& row, int column)
{
    // A link end spans two columns: the section number here and the record ID right after it.
    const qint64 section = row.getColumn(column).getInt64();
    const qint64 recordID = row.getColumn(column + 1).getInt64();
    return {MythfolioSupport::SectionPluralName(section),
            MythfolioSupport::DisplayNameForRecord(&db, section, recordID)};
}

ExportSource ExportSection::SourceOf(int column) const
{
    // The title is checked before the fields, and the first field with a matching column wins.
    if (title.column == column)
        return title.source;
    for (const Field& field : fields) {
        if (field.column == column)
            return field.source;
    }
    // Columns no one lists, such as a link's record ID column, read as plain text.
    return ExportSource::Text;
}
