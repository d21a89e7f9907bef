#pragma once

#include "export/DocxRun.h"

#include <QString>
#include <QtGlobal>

class DocxDocument;
class DocxParagraph;
struct DocxParagraphStyle;
struct SectionRecord;

namespace SQLite {
class Database;
class Statement;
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
    void ExportWorldsToWord(DocxDocument& document);
    void ExportLocationsToWord(DocxDocument& document);
    void ExportCharactersToWord(DocxDocument& document);
    void ExportTimelineToWord(DocxDocument& document);
    void ExportPlotPointsToWord(DocxDocument& document);
    void ExportWorldRulesToWord(DocxDocument& document);
    void ExportInteractionsToWord(DocxDocument& document);
    void ExportInventoryToWord(DocxDocument& document);
    void ExportStructuredSectionToWord(DocxDocument& document, qint64 section);
    void ExportOtherFilesToWord(DocxDocument& document);
    void ExportEntryLinksToWord(DocxDocument& document);

private:
    // One section of records: what differs between the section writers.
    struct RecordSection;

    // A heading, then a block of paragraphs per result row; a database
    // failure becomes an error paragraph and the export goes on.
    void ExportRecordsToWord(DocxDocument& document, const RecordSection& section);
    static SectionRecord ReadInteractionRecord(SQLite::Statement& row);

    void WriteTitleBlock(DocxDocument& document);
    static void AppendHeading(DocxDocument& document, const QString& text,
                              const DocxParagraphStyle* style);
    // A title or heading: it stands out by its run's size (and underline);
    // a style the document defines only adds to that.
    static DocxParagraph& AppendSizedParagraph(DocxDocument& document, const QString& text,
                                               const DocxParagraphStyle* style, int points,
                                               DocxUnderline underline = DocxUnderline::None);
    static void AppendLabelValue(DocxDocument& document, const QString& label,
                                 const QString& value);
    static void AppendErrorParagraph(DocxDocument& document, const QString& text);

    SQLite::Database& mDB;
    QString mDisplayName;
};
