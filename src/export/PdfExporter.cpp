#include "export/PdfExporter.h"

#include "data/ColumnText.h"
#include "data/CurrentFile.h"
#include "data/MythfolioSupport.h"
#include "export/PdfInfo.h"
#include "export/PdfLayout.h"
#include "export/PdfPainterCanvas.h"
#include "export/SectionRecord.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>
#include <QPdfWriter>

#include <stdexcept>
#include <string>

namespace {

constexpr double kTitleSize = 26;
constexpr double kHeadingSize = 22;
constexpr double kRecordTitleSize = 14;
constexpr double kFieldSize = 12;
constexpr double kTitleGap = 8;
constexpr double kLineSpacing = 4;

// The file QPdfWriter writes into. The writer ignores failed writes and
// QFile forgets a failure at its next write, so the first one is kept here.
class PdfFile : public QFile {
public:
    using QFile::QFile;

    // Flushes and closes the file; throws with the first failure of any
    // write, the last flush included.
    void Complete()
    {
        if (mFailure.isEmpty() && !flush())
            mFailure = errorString();
        close();
        if (mFailure.isEmpty() && error() != QFileDevice::NoError)
            mFailure = errorString();
        if (!mFailure.isEmpty())
            throw std::runtime_error(mFailure.toStdString());
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = QFile::writeData(data, length);
        if (written != length && mFailure.isEmpty())
            mFailure = errorString();
        return written;
    }

private:
    QString mFailure;
};

} // namespace

struct PdfExporter::RecordSection {
    QString heading;
    std::string query;
    // The record's title and its fields; a field whose value is blank is
    // left out.
    SectionRecord::Reader readRecord;
    // The gap after each record, in line spacings.
    double gapLines;
    QString errorPrefix;
};

PdfExporter::PdfExporter(SQLite::Database& db, const QString& dataFileDisplayName)
    : mDB(db), mDisplayName(dataFileDisplayName)
{
}

void PdfExporter::Write(const QString& path)
{
    // The pages go straight into `path` and the information fields are
    // appended to them: a large mythfolio makes a PDF of hundreds of
    // megabytes, which is neither held in memory nor copied.
    PdfFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        PdfPainterCanvas canvas(writer);
        WriteDocument(canvas);
        canvas.Finish();
    }
    file.Complete();
    PdfInfo::SetDocumentInformation(path, QStringLiteral("Zelkaro Mythfolio"), mDisplayName);
}

void PdfExporter::WriteDocument(PdfCanvas& canvas)
{
    PdfLayout layout(canvas, PdfMargins(), kLineSpacing);
    layout.PDFWriteParagraph(QStringLiteral("Mythfolio"), kTitleSize, true, false);
    layout.PDFWriteParagraph(mDisplayName, kTitleSize, false, false);
    layout.PDFAddSpacer(kTitleGap);

    ExportStoryProfileToPDF(layout);
    ExportWorldsToPDF(layout);
    ExportLocationsToPDF(layout);
    ExportCharactersToPDF(layout);
    ExportTimelineToPDF(layout);
    ExportPlotPointsToPDF(layout);
    ExportWorldRulesToPDF(layout);
    ExportInteractionsToPDF(layout);
    ExportInventoryToPDF(layout);
    for (qint64 section = MythfolioSupport::kFirstStructuredSection;
         section <= MythfolioSupport::kLastStructuredSection; ++section)
        ExportStructuredSectionToPDF(layout, section);
    ExportOtherFilesToPDF(layout);
    ExportEntryLinksToPDF(layout);
}

void PdfExporter::ExportStoryProfileToPDF(PdfLayout& layout)
{
    WriteHeading(layout, QStringLiteral("Story Profile"));
    layout.PDFWriteLabelValue(QStringLiteral("Genre"),
                              CurrentFile::StoryMetadataValue(&mDB, QStringLiteral("Genre")),
                              kFieldSize);
    layout.PDFWriteLabelValue(QStringLiteral("Tone/Voice"),
                              CurrentFile::StoryMetadataValue(&mDB, QStringLiteral("Tone_Voice")),
                              kFieldSize);
}

void PdfExporter::ExportWorldsToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout, {"Worlds", "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
                 SectionRecord::ReadColumns(0, {{"System/Galaxy", 1}, {"Lore Summary", 2}}), 4,
                 "Error loading worlds: "});
}

void PdfExporter::ExportLocationsToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout,
        {"Locations",
         "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, Locations.Geography, "
         "Locations.Climate, Locations.Culture_Notes FROM Locations LEFT JOIN Worlds ON "
         "Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
         SectionRecord::ReadColumns(
             0, {{"World", 1}, {"Geography", 2}, {"Climate", 3}, {"Culture Notes", 4}}),
         4, "Error loading locations: "});
}

void PdfExporter::ExportCharactersToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout,
        {"Characters",
         "SELECT Characters.Name, Characters.Role, Characters.Faction, Characters.Physical_Desc, "
         "Characters.Core_Wound, COALESCE(Worlds.Name, '') AS HomeWorld FROM Characters LEFT JOIN "
         "Worlds ON Characters.Home_World_ID = Worlds.ID ORDER BY Characters.Name",
         SectionRecord::ReadColumns(0, {{"Role", 1},
                                        {"Faction", 2},
                                        {"Home World", 5},
                                        {"Physical Description", 3},
                                        {"Profile", 4}}),
         4, "Error loading characters: "});
}

void PdfExporter::ExportTimelineToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout,
        {"Timeline",
         "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline "
         "ORDER BY Order_Index",
         SectionRecord::ReadColumns(0, {{"Date", 1}, {"Order", 2, true}, {"Description", 3}}), 4,
         "Error loading timeline: "});
}

void PdfExporter::ExportPlotPointsToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(layout,
                       {"Plot Points",
                        "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
                        SectionRecord::ReadColumns(0, {{"Act", 1}, {"POV", 2}, {"Summary", 3}}), 4,
                        "Error loading plot points: "});
}

void PdfExporter::ExportWorldRulesToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(layout, {"World Rules",
                                "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules "
                                "ORDER BY Category, Rule_Name",
                                SectionRecord::ReadColumns(
                                    1, {{"Category", 0}, {"Effect", 2}, {"Limitations", 3}}),
                                4, "Error loading world rules: "});
}

void PdfExporter::ExportInteractionsToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout, {"Interactions",
                 "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
                 "Interactions.Relationship_Type, Interactions.Status FROM Interactions LEFT JOIN "
                 "Characters c1 ON Interactions.Char1_ID = c1.ID LEFT JOIN Characters c2 ON "
                 "Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2",
                 ReadInteractionRecord, 4, "Error loading interactions: "});
}

void PdfExporter::ExportInventoryToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout,
        {"Inventory", "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
         SectionRecord::ReadColumns(0, {{"Owner", 1}, {"Location", 2}, {"Notes", 3}}), 4,
         "Error loading inventory: "});
}

void PdfExporter::ExportStructuredSectionToPDF(PdfLayout& layout, qint64 section)
{
    ExportRecordsToPDF(
        layout,
        {MythfolioSupport::SectionPluralName(section),
         "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
             MythfolioSupport::TableNameForSection(section).toStdString() + " ORDER BY Title",
         SectionRecord::ReadColumns(0, {{"Subcategory", 1},
                                        {MythfolioSupport::StructuredFieldThreeLabel(section), 2},
                                        {"Summary", 3},
                                        {"Details", 4}}),
         4, "Error loading section: "});
}

void PdfExporter::ExportOtherFilesToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout,
        {"Other", "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
         SectionRecord::ReadColumns(0, {{"Location", 2}, {"Description", 1}}), 4,
         "Error loading other files: "});
}

void PdfExporter::ExportEntryLinksToPDF(PdfLayout& layout)
{
    ExportRecordsToPDF(
        layout,
        {"Entry Links",
         "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, Link_Label, "
         "Notes FROM Entry_Links ORDER BY Source_Section, Source_Record_ID, Target_Section, "
         "Target_Record_ID",
         SectionRecord::ReadEntryLinks(mDB, {"Linked To", "Relationship", "Notes"}), 3,
         "Error loading links: "});
}

void PdfExporter::ExportRecordsToPDF(PdfLayout& layout, const RecordSection& section)
{
    WriteHeading(layout, section.heading);
    try {
        SQLite::Statement query(mDB, section.query);
        while (query.executeStep()) {
            const SectionRecord record = section.readRecord(query);
            layout.PDFWriteParagraph(record.title, kRecordTitleSize, true, false);
            // A blank value writes nothing, label included.
            for (const auto& [label, value] : record.fields)
                layout.PDFWriteLabelValue(label, value, kFieldSize);
            layout.PDFAddSpacer(section.gapLines * layout.LineSpacing());
        }
    } catch (const SQLite::Exception& e) {
        layout.PDFWriteParagraph(section.errorPrefix + QString::fromUtf8(e.what()), kFieldSize,
                                 false, false);
    }
}

SectionRecord PdfExporter::ReadInteractionRecord(SQLite::Statement& row)
{
    // A missing character leaves the ampersand at the edge, so the title is
    // never blank and every interaction shows up.
    return {(ColumnText(row, 0) + " & " + ColumnText(row, 1)).trimmed(),
            {{"Relationship", ColumnText(row, 2)}, {"Status", ColumnText(row, 3)}}};
}

void PdfExporter::WriteHeading(PdfLayout& layout, const QString& heading)
{
    layout.PDFAddSpacer(2 * layout.LineSpacing());
    layout.PDFWriteParagraph(heading, kHeadingSize, true, true);
}
