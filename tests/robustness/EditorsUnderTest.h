#pragma once

#include "support/WindowHarness.h"
#include "ui/editors/winCharacterEditor.h"
#include "ui/editors/winInteractionEditor.h"
#include "ui/editors/winInventoryEditor.h"
#include "ui/editors/winLocationEditor.h"
#include "ui/editors/winOtherFileEditor.h"
#include "ui/editors/winPlotPointEditor.h"
#include "ui/editors/winStructuredEntryEditor.h"
#include "ui/editors/winTimelineEditor.h"
#include "ui/editors/winWorldEditor.h"
#include "ui/editors/winWorldRuleEditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QString>

#include <functional>

// The record editor windows, each with the table it writes and its entry
// method, and the controls a person types into.

using EditCall = std::function<bool(SQLite::Database*, qint64 recordID)>;

struct EditorUnderTest {
    QString table;
    EditCall edit;
};

// One editor per window class: the seven structured sections share one class
// and one shape of table, so Goals stands for them all.
inline QList<QPair<const char*, EditorUnderTest>> Editors()
{
    using Db = SQLite::Database*;
    return {
        {"world", {"Worlds", [](Db db, qint64 id) { return winWorldEditor().EditWorld(db, id); }}},
        {"location",
         {"Locations", [](Db db, qint64 id) { return winLocationEditor().EditLocation(db, id); }}},
        {"character",
         {"Characters",
          [](Db db, qint64 id) { return winCharacterEditor().EditCharacter(db, id); }}},
        {"timeline",
         {"Timeline",
          [](Db db, qint64 id) { return winTimelineEditor().EditTimelineEvent(db, id); }}},
        {"plot point",
         {"Plot_Points",
          [](Db db, qint64 id) { return winPlotPointEditor().EditPlotPoint(db, id); }}},
        {"world rule",
         {"World_Rules",
          [](Db db, qint64 id) { return winWorldRuleEditor().EditWorldRule(db, id); }}},
        {"interaction",
         {"Interactions",
          [](Db db, qint64 id) { return winInteractionEditor().EditInteraction(db, id); }}},
        {"inventory",
         {"Inventory",
          [](Db db, qint64 id) { return winInventoryEditor().EditInventoryItem(db, id); }}},
        {"structured",
         {"Goals",
          [](Db db, qint64 id) { return winStructuredEntryEditor().EditEntry(db, 8, id); }}},
        {"other file",
         {"Other_Files",
          [](Db db, qint64 id) { return winOtherFileEditor().EditOtherFile(db, id); }}},
    };
}

// The text fields and areas a person types free text into: not a combo box's
// own field, nor the timeline's order, which takes a number.
inline QList<QWidget*> TypingControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QComboBox*>(child->parentWidget()) ||
            child->objectName() == QLatin1String("txtOrder"))
            continue;
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child))
            controls << child;
    }
    return controls;
}

// The position in Editors() of the editor named `name`.
inline int EditorIndex(const char* name)
{
    const auto editors = Editors();
    for (int e = 0; e < editors.size(); ++e) {
        if (qstrcmp(editors[e].first, name) == 0)
            return e;
    }
    return -1;
}
