#pragma once

#include <QString>
#include <QtGlobal>

namespace SQLite {
class Database;
}

// The section catalogue: what the program knows about each of the sixteen
// sections by its number (0..15). Any other number, negative ones included,
// gets the default answers and never fails.
namespace MythfolioSupport {

constexpr qint64 kSectionCount = 16;
constexpr qint64 kFirstStructuredSection = 8;
constexpr qint64 kLastStructuredSection = 14;
constexpr qint64 kOtherFilesSection = 15;

bool IsStructuredSection(qint64 section);

QString TableNameForSection(qint64 section);
QString SectionPluralName(qint64 section);
QString SectionSingularName(qint64 section);
QString DisplayNameColumnForSection(qint64 section);
QString StructuredSubcategoryLabel(qint64 section);
QString StructuredFieldThreeLabel(qint64 section);
QString StructuredExampleText(qint64 section);

// The display name of one record, read fresh from the file; empty for a
// missing connection, an ID below 1, an unknown section, a missing row or a
// database failure.
QString DisplayNameForRecord(SQLite::Database* db, qint64 section, qint64 recordID);

} // namespace MythfolioSupport
