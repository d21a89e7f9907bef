#include "export/PdfExporter.h"

#include "data/ColumnText.h"
#include "data/CurrentFile.h"
#include "data/MythfolioSupport.h"
#include "export/PdfInfo.h"
#include "export/PdfLayout.h"
#include "export/PdfPainterCanvas.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>
#include <QPdfWriter>

#include <stdexcept>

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
    WriteSection(
        layout, QStringLiteral("Worlds"),
        "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds ORDER BY Name",
        ReadColumns(0, {{QStringLiteral("System/Galaxy"), 1}, {QStringLiteral("Lore Summary"), 2}}),
        4, QStringLiteral("Error loading worlds: "));
}

void PdfExporter::ExportLocationsToPDF(PdfLayout& layout)
{
    WriteSection(layout, QStringLiteral("Locations"),
                 "SELECT Locations.Name, COALESCE(Worlds.Name, '') AS WorldName, "
                 "Locations.Geography, Locations.Climate, Locations.Culture_Notes FROM Locations "
                 "LEFT JOIN Worlds ON Locations.World_ID = Worlds.ID ORDER BY Locations.Name",
                 ReadColumns(0, {{QStringLiteral("World"), 1},
                                 {QStringLiteral("Geography"), 2},
                                 {QStringLiteral("Climate"), 3},
                                 {QStringLiteral("Culture Notes"), 4}}),
                 4, QStringLiteral("Error loading locations: "));
}

void PdfExporter::ExportCharactersToPDF(PdfLayout& layout)
{
    WriteSection(layout, QStringLiteral("Characters"),
                 "SELECT Characters.Name, Characters.Role, Characters.Faction, "
                 "Characters.Physical_Desc, Characters.Core_Wound, COALESCE(Worlds.Name, '') AS "
                 "HomeWorld FROM Characters LEFT JOIN Worlds ON Characters.Home_World_ID = "
                 "Worlds.ID ORDER BY Characters.Name",
                 ReadColumns(0, {{QStringLiteral("Role"), 1},
                                 {QStringLiteral("Faction"), 2},
                                 {QStringLiteral("Home World"), 5},
                                 {QStringLiteral("Physical Description"), 3},
                                 {QStringLiteral("Profile"), 4}}),
                 4, QStringLiteral("Error loading characters: "));
}

void PdfExporter::ExportTimelineToPDF(PdfLayout& layout)
{
    // The order is always shown, as a plain number (0 for an unset one).
    const RecordReader readRecord = [](SQLite::Statement& row) {
        return Record{ColumnText(row, 0),
                      {{QStringLiteral("Date"), ColumnText(row, 1)},
                       {QStringLiteral("Order"), QString::number(row.getColumn(2).getInt64())},
                       {QStringLiteral("Description"), ColumnText(row, 3)}}};
    };
    WriteSection(layout, QStringLiteral("Timeline"),
                 "SELECT Event_Title, Event_Date, Order_Index, Description FROM Timeline "
                 "ORDER BY Order_Index",
                 readRecord, 4, QStringLiteral("Error loading timeline: "));
}

void PdfExporter::ExportPlotPointsToPDF(PdfLayout& layout)
{
    WriteSection(layout, QStringLiteral("Plot Points"),
                 "SELECT Title, Act, POV, Summary FROM Plot_Points ORDER BY Act, Title",
                 ReadColumns(0, {{QStringLiteral("Act"), 1},
                                 {QStringLiteral("POV"), 2},
                                 {QStringLiteral("Summary"), 3}}),
                 4, QStringLiteral("Error loading plot points: "));
}

void PdfExporter::ExportWorldRulesToPDF(PdfLayout& layout)
{
    WriteSection(layout, QStringLiteral("World Rules"),
                 "SELECT Category, Rule_Name, Effect, Limitations FROM World_Rules "
                 "ORDER BY Category, Rule_Name",
                 ReadColumns(1, {{QStringLiteral("Category"), 0},
                                 {QStringLiteral("Effect"), 2},
                                 {QStringLiteral("Limitations"), 3}}),
                 4, QStringLiteral("Error loading world rules: "));
}

void PdfExporter::ExportInteractionsToPDF(PdfLayout& layout)
{
    // A missing character leaves the ampersand at the edge, so the title is
    // never blank and every interaction shows up.
    const RecordReader readRecord = [](SQLite::Statement& row) {
        const QString title =
            (ColumnText(row, 0) + QStringLiteral(" & ") + ColumnText(row, 1)).trimmed();
        return Record{title,
                      {{QStringLiteral("Relationship"), ColumnText(row, 2)},
                       {QStringLiteral("Status"), ColumnText(row, 3)}}};
    };
    WriteSection(layout, QStringLiteral("Interactions"),
                 "SELECT COALESCE(c1.Name, '') AS Char1, COALESCE(c2.Name, '') AS Char2, "
                 "Interactions.Relationship_Type, Interactions.Status FROM Interactions "
                 "LEFT JOIN Characters c1 ON Interactions.Char1_ID = c1.ID "
                 "LEFT JOIN Characters c2 ON Interactions.Char2_ID = c2.ID ORDER BY Char1, Char2",
                 readRecord, 4, QStringLiteral("Error loading interactions: "));
}

void PdfExporter::ExportInventoryToPDF(PdfLayout& layout)
{
    WriteSection(layout, QStringLiteral("Inventory"),
                 "SELECT Item_Name, Owner, Location, Notes FROM Inventory ORDER BY Item_Name",
                 ReadColumns(0, {{QStringLiteral("Owner"), 1},
                                 {QStringLiteral("Location"), 2},
                                 {QStringLiteral("Notes"), 3}}),
                 4, QStringLiteral("Error loading inventory: "));
}

void PdfExporter::ExportStructuredSectionToPDF(PdfLayout& layout, qint64 section)
{
    const std::string query = "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                              MythfolioSupport::TableNameForSection(section).toStdString() +
                              " ORDER BY Title";
    WriteSection(layout, MythfolioSupport::SectionPluralName(section), query,
                 ReadColumns(0, {{QStringLiteral("Subcategory"), 1},
                                 {MythfolioSupport::StructuredFieldThreeLabel(section), 2},
                                 {QStringLiteral("Summary"), 3},
                                 {QStringLiteral("Details"), 4}}),
                 4, QStringLiteral("Error loading section: "));
}

void PdfExporter::ExportOtherFilesToPDF(PdfLayout& layout)
{
    WriteSection(
        layout, QStringLiteral("Other"),
        "SELECT File_Name, Description, File_Path FROM Other_Files ORDER BY File_Name",
        ReadColumns(0, {{QStringLiteral("Location"), 2}, {QStringLiteral("Description"), 1}}), 4,
        QStringLiteral("Error loading other files: "));
}

void PdfExporter::ExportEntryLinksToPDF(PdfLayout& layout)
{
    WriteSection(
        layout, QStringLiteral("Entry Links"),
        "SELECT Source_Section, Source_Record_ID, Target_Section, Target_Record_ID, "
        "Link_Label, Notes FROM Entry_Links ORDER BY Source_Section, Source_Record_ID, "
        "Target_Section, Target_Record_ID",
        [this](SQLite::Statement& row) { return ReadEntryLink(row); }, 3,
        QStringLiteral("Error loading links: "));
}

PdfExporter::Record PdfExporter::ReadEntryLink(SQLite::Statement& row)
{
    const auto nameEnd = [this](qint64 section, qint64 recordID) {
        return MythfolioSupport::SectionPluralName(section) + QStringLiteral(": ") +
               MythfolioSupport::DisplayNameForRecord(&mDB, section, recordID);
    };
    return Record{nameEnd(row.getColumn(0).getInt64(), row.getColumn(1).getInt64()),
                  {{QStringLiteral("Linked To"),
                    nameEnd(row.getColumn(2).getInt64(), row.getColumn(3).getInt64())},
                   {QStringLiteral("Relationship"), ColumnText(row, 4)},
                   {QStringLiteral("Notes"), ColumnText(row, 5)}}};
}

void PdfExporter::WriteHeading(PdfLayout& layout, const QString& heading)
{
    layout.PDFAddSpacer(2 * layout.LineSpacing());
    layout.PDFWriteParagraph(heading, kHeadingSize, true, true);
}

void PdfExporter::WriteSection(PdfLayout& layout, const QString& heading, const std::string& query,
                               const RecordReader& readRecord, double gapLines,
                               const QString& errorPrefix)
{
    WriteHeading(layout, heading);
    try {
        SQLite::Statement statement(mDB, query);
        while (statement.executeStep()) {
            const Record record = readRecord(statement);
            layout.PDFWriteParagraph(record.title, kRecordTitleSize, true, false);
            // A blank value writes nothing, label included.
            for (const auto& [label, value] : record.fields)
                layout.PDFWriteLabelValue(label, value, kFieldSize);
            layout.PDFAddSpacer(gapLines * layout.LineSpacing());
        }
    } catch (const SQLite::Exception& e) {
        layout.PDFWriteParagraph(errorPrefix + QString::fromUtf8(e.what()), kFieldSize, false,
                                 false);
    }
}

PdfExporter::RecordReader PdfExporter::ReadColumns(int titleColumn,
                                                   const std::vector<FieldColumn>& fields)
{
    return [titleColumn, fields](SQLite::Statement& row) {
        Record record{ColumnText(row, titleColumn), {}};
        for (const FieldColumn& field : fields)
            record.fields.append({field.label, ColumnText(row, field.column)});
        return record;
    };
}
