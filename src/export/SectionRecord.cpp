#include "export/SectionRecord.h"

#include "data/ColumnText.h"
#include "data/MythfolioSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// One end of an entry link: its section's name, ": " and the record's name.
QString EntryCaption(SQLite::Database& db, qint64 section, qint64 recordID)
{
    return MythfolioSupport::SectionPluralName(section) + QStringLiteral(": ") +
           MythfolioSupport::DisplayNameForRecord(&db, section, recordID);
}

} // namespace

SectionRecord::Reader SectionRecord::ReadColumns(int titleColumn,
                                                 const std::vector<FieldColumn>& fields)
{
    return [titleColumn, fields](SQLite::Statement& row) {
        SectionRecord record{ColumnText(row, titleColumn), {}};
        for (const FieldColumn& field : fields) {
            const QString value = field.number
                                      ? QString::number(row.getColumn(field.column).getInt64())
                                      : ColumnText(row, field.column);
            record.fields.append({field.label, value});
        }
        return record;
    };
}

SectionRecord::Reader SectionRecord::ReadEntryLinks(SQLite::Database& db, const LinkLabels& labels)
{
    // The source is looked up before the target, each while the link is current.
    return [&db, labels](SQLite::Statement& row) {
        return SectionRecord{
            EntryCaption(db, row.getColumn(0).getInt64(), row.getColumn(1).getInt64()),
            {{labels.linkedTo,
              EntryCaption(db, row.getColumn(2).getInt64(), row.getColumn(3).getInt64())},
             {labels.relationship, ColumnText(row, 4)},
             {labels.notes, ColumnText(row, 5)}}};
    };
}
