#pragma once

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QString>

// A result column as text, the way every reader of a mythfolio takes it:
// UTF-8 as stored, NULL as empty text.
inline QString ColumnText(const SQLite::Column& column)
{
    return QString::fromStdString(column.getString());
}

// Columns read by position: SQLite does not promise the names of unaliased
// qualified columns such as "Characters.Name".
inline QString ColumnText(SQLite::Statement& row, int index)
{
    return ColumnText(row.getColumn(index));
}
