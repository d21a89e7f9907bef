#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// One record of a section as the Word and the PDF export lay it out: a title,
// then label/value fields in order. Each export keeps its own labels.
struct SectionRecord {
    // A field read from one result column. A number column shows as its
    // plain decimal text (0 for NULL), so it is never left out as empty.
    struct FieldColumn {
        QString label;
        int column;
        bool number = false;
    };
    // What an export calls the fields of an entry link.
    struct LinkLabels {
        QString linkedTo;
        QString relationship;
        QString notes;
    };
    using Reader = std::function<SectionRecord(SQLite::Statement& row)>;

    // The record titled by the text of `titleColumn`, with `fields` in order.
    static Reader ReadColumns(int titleColumn, const std::vector<FieldColumn>& fields);
    // An entry link of the links query, titled by its source; its target is
    // always named, so that field is never left out as empty.
    static Reader ReadEntryLinks(SQLite::Database& db, const LinkLabels& labels);

    QString title;
    QList<QPair<QString, QString>> fields; // label, value
};
