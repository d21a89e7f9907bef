/*
 * Answers questions about the sixteen sections of a mythfolio. Each one is looked up by its number
 * in kSections, and RowFor sends any out-of-range number to kDefaultSection. Sections 8 to 14 also
 * have a row in kStructured, indexed from section 8, which supplies the labels and example text of
 * the structured editors. DisplayNameForRecord combines a section's table and display column into
 * one query against the open database.
 */
#include "data/MythfolioSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

namespace MythfolioSupport {

namespace {

struct SectionRow {
    const char* table;
    const char* plural;
    const char* singular;
    const char* displayColumn;
};

// The array is indexed by section number, so the order here defines the numbering: 0 is Worlds and
// 15 is Other_Files, matching kOtherFilesSection.
constexpr SectionRow kSections[kSectionCount] = {
    {"Worlds", "Worlds", "World", "Name"},
    {"Locations", "Locations", "Location", "Name"},
    {"Characters", "Characters", "Character", "Name"},
    {"Timeline", "Timeline", "Timeline Event", "Event_Title"},
    {"Plot_Points", "Plot Points", "Plot Point", "Title"},
    {"World_Rules", "World Rules", "World Rule", "Rule_Name"},
    {"Interactions", "Interactions", "Interaction", "Relationship_Type"},
    {"Inventory", "Inventory", "Inventory Item", "Item_Name"},
    {"Goals", "Goal", "Goal Entry", "Title"},
    {"Themes", "Theme", "Theme Entry", "Title"},
    {"Constants", "Constant", "Constant Entry", "Title"},
    {"Culture_Society", "Culture & Society", "Culture & Society Entry", "Title"},
    {"Lore_History", "Lore & History", "Lore & History Entry", "Title"},
    {"Magic_Science_Tech", "Magic, Science & Tech", "Magic, Science & Tech Entry", "Title"},
    {"Meta_Production", "Meta & Production", "Meta & Production Entry", "Title"},
    {"Other_Files", "Other Files", "Other File", "File_Name"},
};
// Its empty table and column make DisplayNameForRecord return empty for any unknown section.
constexpr SectionRow kDefaultSection = {"", "Entries", "Entry", ""};

struct StructuredRow {
    const char* fieldThree;
    const char* example;
};

// Seven rows for sections 8 to 14. Example: section 10 maps to index 10 - 8 = 2, which gives
// "Anchor / Usage".
constexpr StructuredRow kStructured[kLastStructuredSection - kFirstStructuredSection + 1] = {
    {"Owner / Scope", "Examples: character goals, faction goals, story goals, scene goals"},
    {"Question / Lens", "Examples: moral questions, recurring ideas, symbolic arguments"},
    {"Anchor / Usage", "Examples: continuity anchors, recurring symbols, immutable facts"},
    {"Power / Influence", "Examples: factions, organizations, religions, customs, folklore"},
    {"Era / Source", "Examples: historical lore, legends, glossary, naming conventions"},
    {"Mechanic / Scope", "Examples: power systems, science rules, technology, bestiary"},
    {"Story Role", "Examples: scenes, chapters, themes, motifs, draft notes, cut content"},
};

const SectionRow& RowFor(qint64 section)
{
    // Checked before indexing, so -1 or 16 gets the default row and never reads outside the array.
    if (section < 0 || section >= kSectionCount)
        return kDefaultSection;
    return kSections[section];
}

} // namespace

bool IsStructuredSection(qint64 section)
{
    return section >= kFirstStructuredSection && section <= kLastStructuredSection;
}

QString TableNameForSection(qint64 section) { return QString::fromUtf8(RowFor(section).table); }
QString SectionPluralName(qint64 section) { return QString::fromUtf8(RowFor(section).plural); }
QString SectionSingularName(qint64 section) { return QString::fromUtf8(RowFor(section).singular); }

QString DisplayNameColumnForSection(qint64 section)
{
    return QString::fromUtf8(RowFor(section).displayColumn);
}

QString StructuredSubcategoryLabel(qint64 section)
{
    // Sections outside 8 to 14 are labelled "Category", the name World_Rules uses for its column.
    return IsStructuredSection(section) ? QStringLiteral("Subcategory") : QStringLiteral("Category");
}

QString StructuredFieldThreeLabel(qint64 section)
{
    if (!IsStructuredSection(section))
        return QStringLiteral("Focus");
    // IsStructuredSection has already limited section to 8..14, so the index is 0..6.
    return QString::fromUtf8(kStructured[section - kFirstStructuredSection].fieldThree);
}

QString StructuredExampleText(qint64 section)
{
    if (!IsStructuredSection(section))
        return QString();
    return QString::fromUtf8(kStructured[section - kFirstStructuredSection].example);
}

QString DisplayNameForRecord(SQLite::Database* db, qint64 section, qint64 recordID)
{
    if (!db || recordID < 1)
        return QString();
    const QString table = TableNameForSection(section);
    const QString column = DisplayNameColumnForSection(section);
    // Catches sections with no table or no display column before any SQL is built.
    if (table.isEmpty() || column.isEmpty())
        return QString();

    try {
        // The table and column names come only from kSections; the record ID is bound as a
        // parameter. The alias lets the result be read by one name whatever the column is called.
        SQLite::Statement query(*db, ("SELECT " + column + " AS DisplayName FROM " + table +
                                      " WHERE ID = ?")
                                         .toStdString());
        query.bind(1, static_cast<int64_t>(recordID));
        // No row with that ID returns empty, the same as a missing record.
        if (!query.executeStep())
            return QString();
        return QString::fromStdString(query.getColumn("DisplayName").getString());
    } catch (const SQLite::Exception&) {
        // A failure to prepare or step, such as a table or column missing from an older file, also
        // returns empty.
        return QString();
    }
}

} // namespace MythfolioSupport
