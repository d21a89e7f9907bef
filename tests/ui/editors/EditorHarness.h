#pragma once

// What the editor tests read back from the windows they drive (see
// support/WindowHarness.h) and from the rows the windows write.

#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/EditorWindow.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QDialog>
#include <QtTest>

inline QStringList PopupRows(QDialog* dialog, const QString& name)
{
    QStringList rows;
    if (auto* popup = dialog->findChild<QComboBox*>(name))
        for (int i = 0; i < popup->count(); ++i)
            rows << popup->itemText(i);
    return rows;
}

// One column of one row as text; "<NULL>" for NULL, "<no row>" without a row.
inline QString Cell(SQLite::Database& db, const std::string& table, const std::string& column,
                    qint64 id)
{
    SQLite::Statement query(db, "SELECT " + column + " FROM " + table + " WHERE ID = ?");
    query.bind(1, static_cast<int64_t>(id));
    if (!query.executeStep())
        return QStringLiteral("<no row>");
    if (query.getColumn(0).isNull())
        return QStringLiteral("<NULL>");
    return QString::fromStdString(query.getColumn(0).getString());
}
