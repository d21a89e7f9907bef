#pragma once

// The record editors described as data, so that one table of tests covers
// what every editor shares: required fields, trimming, load and save
// messages and bind order.

#include "support/WindowHarness.h"

#include <SQLiteCpp/Database.h>

#include <QSize>
#include <QString>
#include <QStringList>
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
