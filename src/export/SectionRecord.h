#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct ExportSection;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// One record as the Word and the PDF export lay it out: a title, then
// label/value fields in order. Each export adds its own form to the labels.
struct SectionRecord {
    // The record of `section` in the current row of its statement.
    static SectionRecord Read(SQLite::Database& db, SQLite::Statement& row,
                              const ExportSection& section);
    // The story profile, titled as its heading, with its two values; a value
    // that cannot be read is empty.
    static SectionRecord ReadStoryProfile(SQLite::Database& db);

    QString title;
    QList<QPair<QString, QString>> fields; // label, value
};
