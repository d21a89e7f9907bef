/*
 * Gives record editors free functions to read trimmed input, to insist on a non-empty value, and
 * to load and save one row through SQLiteCpp statements. Each database function catches
 * std::exception and reports it through MessageBox. LoadRecord binds the ID to the first
 * placeholder and hands the row to the caller's fill function. WriteRecord binds the values in
 * order and chooses the update or the insert statement by whether the ID is zero.
 */
#include "ui/editors/EditorSupport.h"

#include "ui/common/MessageBox.h"
#include "ui/common/TextAreaText.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include <exception>

namespace EditorSupport {

namespace {

void BindValue(SQLite::Statement& statement, int index, const SqlValue& value)
{
    // A null variant binds SQL NULL; integers bind as 64-bit values and text binds as UTF-8.
    if (const auto* integer = std::get_if<qint64>(&value))
        statement.bind(index, static_cast<int64_t>(*integer));
    else if (const auto* text = std::get_if<QString>(&value))
        statement.bind(index, text->toStdString());
    else
        statement.bind(index);
}

} // namespace

QString Trimmed(const QLineEdit* field) { return field->text().trimmed(); }

QString Trimmed(const QPlainTextEdit* area) { return TextAreaText(area).trimmed(); }

bool RequireText(const QString& value, QWidget* field, const QString& message)
{
    if (!value.isEmpty())
        return true;
    // The message is parented to the field's top-level window; then the focus goes to the field so
    // it can be corrected at once.
    MessageBox::Show(message, field->window());
    field->setFocus();
    return false;
}

bool LoadRecord(SQLite::Database* db, const char* selectSql, qint64 recordID,
                const std::function<void(SQLite::Statement&)>& fill, const QString& failurePrefix)
{
    if (!db || recordID == 0)
        return true;
    try {
        SQLite::Statement query(*db, selectSql);
        query.bind(1, static_cast<int64_t>(recordID));
        if (query.executeStep())
            fill(query);
        return true;
    } catch (const std::exception& failure) {
        MessageBox::Show(failurePrefix + QString::fromUtf8(failure.what()));
        return false;
    }
}

bool WriteRecord(SQLite::Database* db, qint64& recordID, const char* updateSql,
                 const char* insertSql, const std::vector<SqlValue>& values,
                 const QString& failurePrefix)
{
    try {
        SQLite::Statement statement(*db, recordID != 0 ? updateSql : insertSql);
        int index = 1;
        for (const SqlValue& value : values)
            BindValue(statement, index++, value);
        if (recordID != 0) {
            statement.bind(index, static_cast<int64_t>(recordID));
            // An update that finds no row has saved nothing: the record was
            // deleted while the window was open.
            if (statement.exec() == 0) {
                MessageBox::Show(failurePrefix + QStringLiteral("the record no longer exists."));
                return false;
            }
            return true;
        }
        statement.exec();
        // An insert leaves recordID holding the new row's ID, so a later save through the same ID
        // updates that row instead of inserting another.
        recordID = db->getLastInsertRowid();
        return true;
    } catch (const std::exception& failure) {
        MessageBox::Show(failurePrefix + QString::fromUtf8(failure.what()));
        return false;
    }
}

} // namespace EditorSupport
