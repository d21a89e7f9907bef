#pragma once

// The record editors described as data, so that one table of tests covers
// what every editor shares: required fields, trimming, load and save
// messages and bind order.

#include <SQLiteCpp/Database.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

struct EditorField {
    const char* control;
    const char* column;
    QString typed;       // what the person types
    QString stored;      // what the row then holds
    std::string literal; // an SQL value for a stored row
    QString shown;       // what the field shows for that row
};

struct RequiredField {
    const char* control;
    QString message;
};

using EditEntry = std::function<bool(SQLite::Database*, qint64)>;

struct EditorCase {
    QString name;
    std::string table;
    QString newTitle;
    QString editTitle;
    QString noun;
    QSize size;
    EditEntry edit;
    std::vector<EditorField> fields;     // in the order of the statements' columns
    std::vector<RequiredField> required; // in the order they are checked
    QStringList focusOrder;              // the Tab order of the controls
    QStringList spellChecked;            // the areas with spell checking
    // Columns (besides the fields) that a new row holds and their values.
    std::vector<std::pair<std::string, QString>> untouchedColumns;
};

Q_DECLARE_METATYPE(EditorCase)

inline void SetFieldText(QWidget* dialog, const char* control, const QString& text)
{
    QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(control));
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        area->setPlainText(text);
}

inline QString FieldText(QWidget* dialog, const char* control)
{
    QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(control));
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        return area->toPlainText();
    return QStringLiteral("<no such control>");
}

// Runs what the person does once the modal editor is up. Whatever happens
// in it, the window is closed afterwards (by its Cancel button) so that a
// failed check never leaves a test waiting on a window.
inline void WhenShown(std::function<void(QDialog*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The controls that Tab visits, in order, starting from the first one.
inline QStringList TabOrder(QWidget* dialog)
{
    QStringList names;
    QWidget* widget = dialog->nextInFocusChain();
    while (widget != dialog) {
        if (widget->focusPolicy() & Qt::TabFocus && widget->parentWidget() == dialog)
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    return names;
}
