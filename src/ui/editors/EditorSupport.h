#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <variant>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// What the record editors share beyond their window: reading what was typed,
// and the guarded load and save of their one row.
namespace EditorSupport {

// --- what was typed -----------------------------------------------------------
// The input's text without white space at either end; the input itself keeps
// what was typed.
QString Trimmed(const QLineEdit* field);
QString Trimmed(const QPlainTextEdit* area);

// Shows the message and puts the focus into the field when the value is
// empty; true when the value is present.
bool RequireText(const QString& value, QWidget* field, const QString& message);

// --- the record -------------------------------------------------------------
// A value bound to one "?" of a statement.
using SqlValue = std::variant<std::nullptr_t, qint64, QString>;

// Selects the editor's row by ID and hands the row to fill when there is one.
// A failure shows failurePrefix followed by the database's message and
// gives false; no connection or no row is no failure.
bool LoadRecord(SQLite::Database* db, const char* selectSql, qint64 recordID,
                const std::function<void(SQLite::Statement&)>& fill, const QString& failurePrefix);

// Updates the row recordID (non-zero) or inserts a new one and then sets
// recordID to its ID. The values are bound in order; the update binds
// recordID after them. A failure, or an update that finds no row, shows
// failurePrefix with the reason and gives false.
bool WriteRecord(SQLite::Database* db, qint64& recordID, const char* updateSql,
                 const char* insertSql, const std::vector<SqlValue>& values,
                 const QString& failurePrefix);

} // namespace EditorSupport
