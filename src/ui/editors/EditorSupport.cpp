#include "ui/editors/EditorSupport.h"

#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"
#include "ui/common/TextAreaText.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <climits>
#include <exception>

namespace EditorSupport {

namespace {

constexpr qreal CaptionPoints = 12;

template <typename Control>
Control* AddControl(QWidget* window, const char* name, const QRect& place)
{
    auto* control = new Control(window);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// Inputs keep black text on white whatever the system appearance.
void SetInputColours(QWidget* input)
{
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    input->setPalette(palette);
    input->setFont(SystemFont(0));
}

void BindValue(SQLite::Statement& statement, int index, const SqlValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value))
        statement.bind(index, static_cast<int64_t>(*integer));
    else if (const auto* text = std::get_if<QString>(&value))
        statement.bind(index, text->toStdString());
    else
        statement.bind(index);
}

} // namespace

QLabel* AddLabel(QWidget* window, const char* name, const QString& caption, const QRect& place)
{
    auto* label = AddControl<QLabel>(window, name, place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    label->setFont(SystemFont(CaptionPoints));
    label->setText(caption);
    return label;
}

QLineEdit* AddTextField(QWidget* window, const char* name, const QRect& place)
{
    auto* field = AddControl<QLineEdit>(window, name, place);
    SetInputColours(field);
    // QLineEdit would otherwise cut text at 32,767 characters.
    field->setMaxLength(INT_MAX);
    return field;
}

QPlainTextEdit* AddTextArea(QWidget* window, const char* name, const QRect& place)
{
    auto* area = AddControl<QPlainTextEdit>(window, name, place);
    SetInputColours(area);
    area->setTabChangesFocus(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpellHighlighter::Attach(area);
    return area;
}

QPushButton* AddButton(QWidget* window, const char* name, const QString& caption,
                       const QRect& place)
{
    auto* button = AddControl<QPushButton>(window, name, place);
    button->setFont(SystemFont(CaptionPoints));
    button->setText(caption);
    return button;
}

QComboBox* AddPopupMenu(QWidget* window, const char* name, const QString& initialRow,
                        const QRect& place)
{
    auto* popup = AddControl<QComboBox>(window, name, place);
    popup->setFont(SystemFont(0));
    popup->addItem(initialRow);
    popup->setCurrentIndex(-1);
    return popup;
}

QString Trimmed(const QLineEdit* field) { return field->text().trimmed(); }

QString Trimmed(const QPlainTextEdit* area) { return TextAreaText(area).trimmed(); }

bool RequireText(const QString& value, QWidget* field, const QString& message)
{
    if (!value.isEmpty())
        return true;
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
        recordID = db->getLastInsertRowid();
        return true;
    } catch (const std::exception& failure) {
        MessageBox::Show(failurePrefix + QString::fromUtf8(failure.what()));
        return false;
    }
}

QString ColumnText(SQLite::Statement& row, const char* column)
{
    return QString::fromStdString(row.getColumn(column).getString());
}

} // namespace EditorSupport
