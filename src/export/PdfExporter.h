#pragma once

#include <QString>

class PdfCanvas;
class PdfLayout;
struct ExportSection;

namespace SQLite {
class Database;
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
    // A heading, then one record per result row; a database failure becomes
    // a paragraph of the section's error prefix and the message, and the
    // export goes on.
    void ExportRecordsToPDF(PdfLayout& layout, const ExportSection& section);

    void WriteHeading(PdfLayout& layout, const QString& heading);

    SQLite::Database& mDB;
    QString mDisplayName;
};
