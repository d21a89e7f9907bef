#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class PdfCanvas;
class PdfLayout;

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
    struct Record {
        QString title;
        QList<QPair<QString, QString>> fields; // label, value
    };
    struct FieldColumn {
        QString label;
        int column;
    };
    using RecordReader = std::function<Record(SQLite::Statement& row)>;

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

    void WriteHeading(PdfLayout& layout, const QString& heading);
    // A heading, then one record per result row; a database failure becomes
    // a paragraph of `errorPrefix` and the message, and the export goes on.
    void WriteSection(PdfLayout& layout, const QString& heading, const std::string& query,
                      const RecordReader& readRecord, double gapLines, const QString& errorPrefix);
    static RecordReader ReadColumns(int titleColumn, const std::vector<FieldColumn>& fields);
    Record ReadEntryLink(SQLite::Statement& row);

    SQLite::Database& mDB;
    QString mDisplayName;
};
