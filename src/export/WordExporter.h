#pragma once

#include "export/DocxRun.h"

#include <QString>
#include <QtGlobal>

class DocxDocument;
class DocxParagraph;
struct DocxParagraphStyle;
struct ExportSection;

namespace SQLite {
class Database;
} // namespace SQLite

// Writes the whole open mythfolio as one Word document: a title block, the
// story profile, every section in section order and the entry links. Each
// section writer appends its part at the end of the document; a database
// failure inside a section becomes an error paragraph there and the export
// goes on, any other failure leaves the exporter.
class WordExporter {
public:
    // `displayName` is the data file's name as the file manager shows it.
    WordExporter(SQLite::Database& db, const QString& displayName);

    // Builds the document and saves it at `path`. Throws on any failure.
    void ExportToWord(const QString& path);
    // Everything but the save: margins, title block and the eighteen sections.
    void WriteDocument(DocxDocument& document);

    // The document's paragraph style whose name matches `name` ignoring case.
    static const DocxParagraphStyle* ParagraphStyleByName(const DocxDocument* document,
                                                          const QString& name);

    void ExportStoryProfileToWord(DocxDocument& document);
    void ExportStructuredSectionToWord(DocxDocument& document, qint64 section);

private:
    // A heading, then a block of paragraphs per result row; a database
    // failure becomes an error paragraph and the export goes on.
    void ExportRecordsToWord(DocxDocument& document, const ExportSection& section);

    void WriteTitleBlock(DocxDocument& document);
    static void AppendHeading(DocxDocument& document, const QString& text,
                              const DocxParagraphStyle* style);
    // A title or heading: it stands out by its run's size (and underline);
    // a style the document defines only adds to that.
    static DocxParagraph& AppendSizedParagraph(DocxDocument& document, const QString& text,
                                               const DocxParagraphStyle* style, int points,
                                               DocxUnderline underline = DocxUnderline::None);
    // A bold label, which gets the document's ": " here, then the value.
    static void AppendLabelValue(DocxDocument& document, const QString& label,
                                 const QString& value);
    static void AppendErrorParagraph(DocxDocument& document, const QString& text);

    SQLite::Database& mDB;
    QString mDisplayName;
};
