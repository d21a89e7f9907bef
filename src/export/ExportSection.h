#pragma once

#include "data/MythfolioSupport.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// How a record's title or a field's value is read from a result row.
enum class ExportSource {
    Text,          // the column's text, NULL as empty
    Number,        // the column's integer as plain decimal digits, NULL as 0
    CharacterPair, // the names in the column and the next, joined by " & " as they are
    LinkEnd,       // a section number in the column, a record ID in the next
};

// One end of an entry link, named by the catalogue.
struct LinkEnd {
    QString sectionName;
    QString recordName;
};

// One section of records as every export reads it: the Word and the PDF
// export write its heading, a title and fields per record, and its error
// prefix before a database failure; the Excel export writes the result
// columns of its statement. Each export adds only its own form.
struct ExportSection {
    struct Value {
        int column;
        ExportSource source = ExportSource::Text;
    };
    struct Field {
        QString label;
        int column;
        ExportSource source = ExportSource::Text;
    };

    // The entry links follow the sixteen sections of the catalogue.
    static constexpr qint64 kEntryLinks = MythfolioSupport::kSectionCount;

    // Every section in export order: sections 0 to 7, the structured sections
    // 8 to 14, other files, then the entry links.
    static const std::vector<ExportSection>& All();
    // A structured section as the catalogue describes it; a number outside
    // the structured range gives a statement that fails.
    static ExportSection Structured(qint64 section);

    // The value at `column` of the current row, read as `source` says; a link
    // end reads as its section's name, ": " and its record's name.
    static QString ReadText(SQLite::Database& db, SQLite::Statement& row, int column,
                            ExportSource source);
    // The link end whose section number stands at `column`.
    static LinkEnd ReadLinkEnd(SQLite::Database& db, SQLite::Statement& row, int column);

    // How the title or field that reads result column `column` reads it.
    ExportSource SourceOf(int column) const;

    qint64 section; // the catalogue's number, or kEntryLinks
    QString heading;
    std::string statement;
    Value title;
    std::vector<Field> fields; // in the order they are written
    QString errorPrefix;
};
