#pragma once

// Drives the real modal editor windows: what the person does is arranged
// before the entry method opens the window, and the window is closed
// afterwards if a failed check left it open, so that no test ever hangs.

#include "ui/common/MessageBox.h"
#include "ui/editors/EditorWindow.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

struct ModalRun {
    bool opened = false;   // the window was shown
    bool leftOpen = false; // the script ended with the window still open
    bool result = false;   // what the entry method returned
};

// Calls `enter` (which opens the editor modally) and runs `act` on the
// window once it is on screen.
inline ModalRun RunModal(const std::function<bool()>& enter,
                         const std::function<void(QDialog*)>& act)
{
    auto run = std::make_shared<ModalRun>();
    QTimer::singleShot(0, [run, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        run->opened = true;
        act(dialog);
        if (dialog->isVisible()) {
            run->leftOpen = true;
            dialog->done(QDialog::Rejected);
        }
    });
    run->result = enter();
    // A window that never opened leaves the script pending: spend it now,
    // not in the next test's window.
    QCoreApplication::processEvents();
    return *run;
}

inline void SetInput(QDialog* dialog, const QString& name, const QString& text)
{
    if (auto* field = dialog->findChild<QLineEdit*>(name))
        field->setText(text);
    else if (auto* area = dialog->findChild<QPlainTextEdit*>(name))
        area->setPlainText(text);
    else
        QFAIL(qPrintable("no text input " + name));
}

inline QString InputText(QDialog* dialog, const QString& name)
{
    if (auto* field = dialog->findChild<QLineEdit*>(name))
        return field->text();
    if (auto* area = dialog->findChild<QPlainTextEdit*>(name))
        return area->toPlainText();
    return QStringLiteral("<no input %1>").arg(name);
}

inline void Click(QDialog* dialog, const char* button)
{
    auto* target = dialog->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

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
