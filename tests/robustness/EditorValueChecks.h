#pragma once

#include "EditorsUnderTest.h"
#include "HostileText.h"

#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/links/winLinkManager.h"
#include "ui/profile/winStoryProfileEditor.h"

#include <SQLiteCpp/Statement.h>

#include <QTreeWidget>
#include <QtTest>

// Hostile text (see HostileText.h) through the editor windows: from the file
// to the screen and back, and from the keyboard to the file, unchanged but
// for the trimming every save does and one LF for each line break of a text
// area.

// The TEXT columns of a table, in table order.
inline QStringList TextColumns(SQLite::Database& db, const QString& table)
{
    SQLite::Statement info(db, "PRAGMA table_info(" + table.toStdString() + ")");
    QStringList columns;
    while (info.executeStep()) {
        if (QString::fromStdString(info.getColumn(2).getString()).startsWith(QLatin1String("TEXT")))
            columns << QString::fromStdString(info.getColumn(1).getString());
    }
    return columns;
}

inline QString ColumnValue(SQLite::Database& db, const QString& table, const QString& column,
                           qint64 id)
{
    SQLite::Statement query(db, "SELECT " + column.toStdString() + " FROM " + table.toStdString() +
                                    " WHERE ID = ?");
    query.bind(1, static_cast<int64_t>(id));
    return query.executeStep() ? QString::fromStdString(query.getColumn(0).getString())
                               : QStringLiteral("<no row>");
}

inline bool IsArea(QWidget* control) { return qobject_cast<QPlainTextEdit*>(control) != nullptr; }

// What a save stores for `text` put into a field or, with `area`, a text area.
inline QString Stored(bool area, const QString& text)
{
    return (area ? AreaNormalized(text) : text).trimmed();
}

// A record written by another program (or an older version) with the text
// in every column is shown, and saving it gives the same text back.
inline void CheckStoredTextSurvivesEditAndSave(const QString& table, int editor,
                                               const QString& value)
{
    TempMythfolio file;
    const QStringList columns = TextColumns(file.db(), table);
    QStringList placeholders;
    for (int i = 0; i < columns.size(); ++i)
        placeholders << QStringLiteral("?");
    SQLite::Statement insert(file.db(), "INSERT INTO " + table.toStdString() + " (" +
                                            columns.join(", ").toStdString() + ") VALUES (" +
                                            placeholders.join(", ").toStdString() + ")");
    for (int i = 0; i < columns.size(); ++i)
        insert.bind(i + 1, (columns[i] + QStringLiteral(": ") + value).toStdString());
    insert.exec();
    const qint64 id = file.db().getLastInsertRowid();

    QHash<QString, bool> areaOfColumn;
    WhenShown([&](QDialog* window) {
        for (QWidget* control : TypingControls(window)) {
            const QString shown = ControlText(control);
            const QString column = shown.section(QStringLiteral(": "), 0, 0);
            if (columns.contains(column))
                areaOfColumn.insert(column, IsArea(control));
        }
        Click(window, QStringLiteral("btnSave"));
    });
    QVERIFY(Editors().at(editor).second.edit(file.ptr(), id));
    QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));

    for (const QString& column : columns) {
        QVERIFY2(areaOfColumn.contains(column), qPrintable(column + " is not shown"));
        const QString expected =
            Stored(areaOfColumn.value(column), column + QStringLiteral(": ") + value);
        QVERIFY2(ColumnValue(file.db(), table, column, id) == expected, qPrintable(column));
    }
}

// The text typed (or pasted) into every field and area of a new record.
inline void CheckTypedTextIsSavedUnchanged(const QString& table, int editor, const QString& value)
{
    TempMythfolio file;

    QStringList expected;
    WhenShown([&](QDialog* window) {
        for (QWidget* control : TypingControls(window)) {
            const QString text = control->objectName() + QStringLiteral(": ") + value;
            if (auto* field = qobject_cast<QLineEdit*>(control))
                field->insert(text);
            else
                qobject_cast<QPlainTextEdit*>(control)->insertPlainText(text);
            expected << Stored(IsArea(control), text);
        }
        Click(window, QStringLiteral("btnSave"));
    });
    QVERIFY(Editors().at(editor).second.edit(file.ptr(), 0));
    QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));

    QStringList stored;
    for (const QString& column : TextColumns(file.db(), table)) {
        const QString text = ColumnValue(file.db(), table, column, 1);
        if (!text.isEmpty())
            stored << text;
    }
    expected.sort();
    stored.sort();
    QCOMPARE(stored.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(stored[i] == expected[i], qPrintable(expected[i].left(40)));
}

// Entries named with the text are listed as link targets, and a link's
// relationship and notes keep the text.
inline void CheckLinkTextIsSavedUnchanged(const QString& value)
{
    TempMythfolio file;
    SQLite::Statement world(file.db(), "INSERT INTO Worlds (Name) VALUES (?)");
    world.bind(1, value.toStdString());
    world.exec();

    WhenShown([&](QDialog* window) {
        auto* manager = static_cast<winLinkManager*>(window);
        manager->popupTargetSection()->setCurrentIndex(0);
        manager->popupTargetRecord()->setCurrentIndex(
            manager->popupTargetRecord()->findText(value));
        manager->txtRelationship()->insert(value);
        manager->txtNotes()->insertPlainText(value);
        manager->btnAddLink()->click();
        QCOMPARE(manager->lstLinks()->topLevelItemCount(), 1);
        manager->btnClose()->click();
    });
    winLinkManager manager;
    manager.EditLinks(file.ptr(), 2, 7, QStringLiteral("Brannoc"));
    QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));

    QCOMPARE(file.count("Entry_Links"), qint64(1));
    QCOMPARE(ColumnValue(file.db(), QStringLiteral("Entry_Links"),
                         QStringLiteral("Target_Record_ID"), 1),
             QStringLiteral("1"));
    QVERIFY(ColumnValue(file.db(), QStringLiteral("Entry_Links"), QStringLiteral("Link_Label"),
                        1) == value.trimmed());
    QVERIFY(ColumnValue(file.db(), QStringLiteral("Entry_Links"), QStringLiteral("Notes"), 1) ==
            AreaNormalized(value).trimmed());
}

// A stored genre of any text is shown and saved back as it was.
inline void CheckGenreSurvivesEditAndSave(const QString& value)
{
    TempMythfolio file;
    SQLite::Statement profile(file.db(),
                              "INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, "
                              "?, 'Tone: Epic/Grand; Mood: Ominous; Voice Styles: Minimalist; "
                              "Pacing: Balanced')");
    profile.bind(1, value.toStdString());
    profile.exec();

    WhenShown([](QDialog* window) { Click(window, QStringLiteral("btnSave")); });
    winStoryProfileEditor editor;
    const bool saved = editor.EditStoryProfile(file.ptr());
    QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(MessageBox::lastMessage()));
    QVERIFY(saved);
    QVERIFY(ColumnValue(file.db(), QStringLiteral("Story_Metadata"), QStringLiteral("Genre"), 1) ==
            value.trimmed());
}
