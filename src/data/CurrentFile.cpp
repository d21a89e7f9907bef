/*
 * Derives values from the current data file: one column of the story profile row with ID 1, and
 * the file's name with or without its last dot-separated part. Each returns empty when there is no
 * connection or no path.
 */
#include "data/CurrentFile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>
#include <QStringList>

namespace CurrentFile {

QString StoryMetadataValue(SQLite::Database* db, const QString& column)
{
    if (!db || column.trimmed().isEmpty())
        return QString();
    try {
        // The column name is spliced into the SQL as it stands; an unknown column raises an
        // exception, which is caught below as empty text.
        SQLite::Statement query(*db, ("SELECT " + column + " FROM Story_Metadata WHERE ID = 1")
                                         .toStdString());
        if (!query.executeStep())
            return QString();
        return QString::fromStdString(query.getColumn(0).getString());
    } catch (const SQLite::Exception&) {
        return QString();
    }
}

QString GetTheFileName(const QString& dataFilePath)
{
    if (dataFilePath.isEmpty())
        return QString();
    QStringList parts = QFileInfo(dataFilePath).fileName().split(QLatin1Char('.'));
    // A name with no dot splits into one part and is returned whole; ".hidden" splits into "" and
    // "hidden" and so gives empty text.
    if (parts.size() <= 1)
        return parts.join(QLatin1Char('.'));
    parts.removeLast();
    return parts.join(QLatin1Char('.'));
}

QString DisplayName(const QString& dataFilePath)
{
    return dataFilePath.isEmpty() ? QString() : QFileInfo(dataFilePath).fileName();
}

} // namespace CurrentFile
