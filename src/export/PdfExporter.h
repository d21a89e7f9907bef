#pragma once

#include <QString>
#include <QtGlobal>

class PdfCanvas;
class PdfLayout;
struct SectionRecord;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// Writes the open mythfolio as one paginated PDF: a title block, then the
// story profile and every section, laid out by PdfLayout.
class PdfExporter {
public:
    PdfExporter(SQLite::Database& db, const QString& dataFileDisplayName);

    // The finished document, with its information fields, in `path`.
    void Write(const QString& path);
    // Lays out the title block and every section on `canvas`.
    void WriteDocument(PdfCanvas& canvas);

private:
    void ExportStoryProfileToPDF(PdfLayout& layout);
    void ExportWorldsToPDF(PdfLayout& layout);
    void ExportLocationsToPDF(PdfLayout& layout);
    void ExportCharactersToPDF(PdfLayout& layout);
    void ExportTimelineToPDF(PdfLayout& layout);
    void ExportPlotPointsToPDF(PdfLayout& layout);
    void ExportWorldRulesToPDF(PdfLayout& layout);
    void ExportInteractionsToPDF(PdfLayout& layout);
    void ExportInventoryToPDF(PdfLayout& layout);
    void ExportStructuredSectionToPDF(PdfLayout& layout, qint64 section);
    void ExportOtherFilesToPDF(PdfLayout& layout);
    void ExportEntryLinksToPDF(PdfLayout& layout);

    // One section of records: what differs between the section writers.
    struct RecordSection;

    // A heading, then one record per result row; a database failure becomes
    // a paragraph of the section's error prefix and the message, and the
    // export goes on.
    void ExportRecordsToPDF(PdfLayout& layout, const RecordSection& section);
    static SectionRecord ReadInteractionRecord(SQLite::Statement& row);

    void WriteHeading(PdfLayout& layout, const QString& heading);

    SQLite::Database& mDB;
    QString mDisplayName;
};
