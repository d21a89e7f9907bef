#include "export/WordExporter.h"

#include "data/ColumnText.h"
#include "data/CurrentFile.h"
#include "data/MythfolioSupport.h"
#include "export/DocxDocument.h"
#include "export/SectionRecord.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <string>

namespace {

constexpr int kTitleSize = 26;
constexpr int kHeadingSize = 22;
constexpr int kRecordTitleSize = 18;

} // namespace

struct WordExporter::RecordSection {
    QString heading;
    std::string query;
    // The record's title and its fields; a field whose value is the empty
    // text is left out.
    SectionRecord::Reader readRecord;
    QString errorPrefix;
};

WordExporter::WordExporter(SQLite::Database& db, const QString& displayName)
    : mDB(db), mDisplayName(displayName)
{
}

void WordExporter::ExportToWord(const QString& path)
{
    DocxDocument document;
    WriteDocument(document);
    document.Save(path);
}

void WordExporter::WriteDocument(DocxDocument& document)
{
    if (DocxSection* section = document.DefaultSection()) {
        for (DocxSide side : {DocxSide::Left, DocxSide::Right, DocxSide::Top, DocxSide::Bottom})
            section->SetPageMargin(side, 0.5);
    }
    WriteTitleBlock(document);
    ExportStoryProfileToWord(document);
    ExportWorldsToWord(document);
    ExportLocationsToWord(document);
    ExportCharactersToWord(document);
    ExportTimelineToWord(document);
    ExportPlotPointsToWord(document);
    ExportWorldRulesToWord(document);
    ExportInteractionsToWord(document);
    ExportInventoryToWord(document);
    for (qint64 section = MythfolioSupport::kFirstStructuredSection;
         section <= MythfolioSupport::kLastStructuredSection; ++section)
        ExportStructuredSectionToWord(document, section);
    ExportOtherFilesToWord(document);
    ExportEntryLinksToWord(document);
}

const DocxParagraphStyle* WordExporter::ParagraphStyleByName(const DocxDocument* document,
                                                             const QString& name)
{
    if (!document || name.isEmpty())
        return nullptr;
    for (const DocxParagraphStyle& style : document->ParagraphStyles()) {
        if (style.name.compare(name, Qt::CaseInsensitive) == 0)
            return &style;
    }
    return nullptr;
}

void WordExporter::ExportStoryProfileToWord(DocxDocument& document)
{
    AppendHeading(document, QStringLiteral("Story Profile"),
                  ParagraphStyleByName(&document, "Heading 1"));
    const QString genre = CurrentFile::StoryMetadataValue(&mDB, QStringLiteral("Genre"));
    if (!genre.isEmpty())
        AppendLabelValue(document, QStringLiteral("Genre: "), genre);
    const QString toneVoice = CurrentFile::StoryMetadataValue(&mDB, QStringLiteral("Tone_Voice"));
    if (!toneVoice.isEmpty())
        AppendLabelValue(document, QStringLiteral("Tone/Voice: "), toneVoice);
    document.AppendParagraph(QString());
}

void WordExporter::ExportWorldsToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Worlds", "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
         SectionRecord::ReadColumns(0, {{"System/Galaxy: ", 1}, {"Lore Summary: ", 2}}),
         "Error loading worlds: "});
}

void WordExporter::ExportLocationsToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Locations",
         "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, Locations.Geography, "
         "Locations.Climate, Locations.Culture_Notes FROM Locations LEFT JOIN Worlds ON "
         "Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
         SectionRecord::ReadColumns(
             0, {{"World: ", 1}, {"Geography: ", 2}, {"Climate: ", 3}, {"Culture Notes: ", 4}}),
         "Error loading locations: "});
}

void WordExporter::ExportCharactersToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Characters",
         "SELECT Characters.Name, Characters.Role, Characters.Faction, Characters.Physical_Desc, "
         "Characters.Core_Wound, COALESCE(Worlds.Name, '') AS HomeWorld FROM Characters LEFT JOIN "
         "Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name",
         SectionRecord::ReadColumns(0, {{"Role: ", 1},
                                        {"Faction: ", 2},
                                        {"Home World: ", 5},
                                        {"Physical Description: ", 3},
                                        {"Profile: ", 4}}),
         "Error loading characters: "});
}

void WordExporter::ExportTimelineToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Timeline",
         "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline "
         "ORDER BY Order_Index",
         SectionRecord::ReadColumns(0, {{"Date: ", 1}, {"Order: ", 2, true}, {"Description: ", 3}}),
         "Error loading timeline: "});
}

void WordExporter::ExportPlotPointsToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Plot Points", "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
         SectionRecord::ReadColumns(0, {{"Act: ", 1}, {"POV: ", 2}, {"Summary: ", 3}}),
         "Error loading plot points: "});
}

void WordExporter::ExportWorldRulesToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"World Rules",
         "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules "
         "ORDER BY Category, Rule_Name",
         SectionRecord::ReadColumns(1, {{"Category: ", 0}, {"Effect: ", 2}, {"Limitations: ", 3}}),
         "Error loading world rules: "});
}

void WordExporter::ExportInteractionsToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Interactions",
         "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
         "Interactions.Relationship_Type, Interactions.Status FROM Interactions LEFT JOIN "
         "Characters c1 ON Interactions.Char1_ID = c1.ID LEFT JOIN Characters c2 ON "
         "Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2",
         ReadInteractionRecord, "Error loading interactions: "});
}

void WordExporter::ExportInventoryToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Inventory", "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
         SectionRecord::ReadColumns(0, {{"Owner: ", 1}, {"Location: ", 2}, {"Notes: ", 3}}),
         "Error loading inventory: "});
}

void WordExporter::ExportStructuredSectionToWord(DocxDocument& document, qint64 section)
{
    // The table name comes from the catalogue, never from the file or the person.
    ExportRecordsToWord(document,
                        {MythfolioSupport::SectionPluralName(section),
                         "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                             MythfolioSupport::TableNameForSection(section).toStdString() +
                             " ORDER BY Title",
                         SectionRecord::ReadColumns(
                             0, {{"Subcategory: ", 1},
                                 {MythfolioSupport::StructuredFieldThreeLabel(section) + ": ", 2},
                                 {"Summary: ", 3},
                                 {"Details: ", 4}}),
                         "Error loading section: "});
}

void WordExporter::ExportOtherFilesToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Other", "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
         SectionRecord::ReadColumns(0, {{"Location: ", 2}, {"Description: ", 1}}),
         "Error loading other files: "});
}

void WordExporter::ExportEntryLinksToWord(DocxDocument& document)
{
    ExportRecordsToWord(
        document,
        {"Entry Links",
         "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, Link_Label, "
         "Notes FROM Entry_Links ORDER BY Source_Section, Source_Record_ID, Target_Section, "
         "Target_Record_ID",
         SectionRecord::ReadEntryLinks(mDB, {"Linked To: ", "Relationship: ", "Notes: "}),
         "Error loading links: "});
}

void WordExporter::ExportRecordsToWord(DocxDocument& document, const RecordSection& section)
{
    const DocxParagraphStyle* headingStyle = ParagraphStyleByName(&document, "Heading 1");
    const DocxParagraphStyle* titleStyle = ParagraphStyleByName(&document, "Heading 2");
    AppendHeading(document, section.heading, headingStyle);
    try {
        SQLite::Statement query(mDB, section.query);
        while (query.executeStep()) {
            const SectionRecord record = section.readRecord(query);
            AppendSizedParagraph(document, record.title, titleStyle, kRecordTitleSize);
            for (const auto& [label, value] : record.fields) {
                if (!value.isEmpty())
                    AppendLabelValue(document, label, value);
            }
            document.AppendParagraph(QString());
        }
    } catch (const SQLite::Exception& e) {
        AppendErrorParagraph(document, section.errorPrefix + QString::fromUtf8(e.what()));
    }
}

SectionRecord WordExporter::ReadInteractionRecord(SQLite::Statement& row)
{
    // Joined as they are, so a missing character leaves the joiner's blank.
    return {ColumnText(row, 0) + " & " + ColumnText(row, 1),
            {{"Relationship: ", ColumnText(row, 2)}, {"Status: ", ColumnText(row, 3)}}};
}

void WordExporter::WriteTitleBlock(DocxDocument& document)
{
    const DocxParagraphStyle* titleStyle = ParagraphStyleByName(&document, "Title");
    const DocxParagraphStyle* subtitleStyle = ParagraphStyleByName(&document, "Subtitle");
    AppendSizedParagraph(document, QStringLiteral("Mythfolio"), titleStyle, kTitleSize)
        .SetAlignment(DocxAlignment::Center);
    if (!mDisplayName.isEmpty())
        AppendSizedParagraph(document, mDisplayName, subtitleStyle, kTitleSize)
            .SetAlignment(DocxAlignment::Center);
}

void WordExporter::AppendHeading(DocxDocument& document, const QString& text,
                                 const DocxParagraphStyle* style)
{
    AppendSizedParagraph(document, text, style, kHeadingSize, DocxUnderline::Single);
}

DocxParagraph& WordExporter::AppendSizedParagraph(DocxDocument& document, const QString& text,
                                                  const DocxParagraphStyle* style, int points,
                                                  DocxUnderline underline)
{
    DocxParagraph& paragraph = document.AppendParagraph(text);
    if (style)
        paragraph.SetStyle(*style);
    if (DocxRun* run = paragraph.Run(0)) {
        run->SetFontSize(points);
        run->SetUnderline(underline);
    }
    return paragraph;
}

void WordExporter::AppendLabelValue(DocxDocument& document, const QString& label,
                                    const QString& value)
{
    DocxParagraph& paragraph = document.AppendParagraph(QString());
    paragraph.AppendRun(label).SetBold(true);
    paragraph.AppendRun(value);
}

void WordExporter::AppendErrorParagraph(DocxDocument& document, const QString& text)
{
    document.AppendParagraph(QString()).AppendRun(text);
}
