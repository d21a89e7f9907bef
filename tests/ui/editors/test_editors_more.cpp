/*
 * Runs one shared battery of Qt dialog tests against six record editors, each described by an
 * EditorCase row built in AllEditorCases. A row gives the table, window titles, noun for messages,
 * fixed size, an entry function, and per-field values: the text typed, the value expected in the
 * database, an SQL literal for a pre-stored row and the text that row should show. Most test slots
 * fetch a case, make a fresh TempMythfolio database, register a WhenShown callback that drives the
 * open dialog, then call the entry and check its result, the messages MessageBox recorded in test
 * mode and the rows. Test mode is switched on once in initTestCase and the recorded messages are
 * cleared in init, so each test compares only its own messages.
 */
#include "EditorCases.h"

#include "support/TempMythfolio.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"
#include "ui/editors/winInteractionEditor.h"
#include "ui/editors/winInventoryEditor.h"
#include "ui/editors/winOtherFileEditor.h"
#include "ui/editors/winPlotPointEditor.h"
#include "ui/editors/winTimelineEditor.h"
#include "ui/editors/winWorldRuleEditor.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Wraps a member-function pointer into an EditEntry that constructs a new editor on every call, so
// each test run gets a fresh dialog, and passes back whatever that member returns.
template <typename Editor, typename Entry> EditEntry EntryOf(Entry entry)
{
    return [entry](SQLite::Database* db, qint64 recordID) {
        Editor editor;
        return (editor.*entry)(db, recordID);
    };
}

EditorField Text(const char* control, const char* column, int n)
{
    // Besides the number, the value holds an apostrophe, a semicolon, double quotes and a question
    // mark, so characters that matter in SQL text have to survive the round trip.
    const QString value = QStringLiteral("value %1 it's; \"quoted\"?").arg(n);
    // The typed text has two blanks on each side and must be stored trimmed; the literal keeps
    // blanks inside the quotes so the shown text keeps them. For n = 2 the literal is '  kept 2  '
    // and the shown text is "  kept 2  ".
    return {control,
            column,
            QStringLiteral("  ") + value + QStringLiteral("  "),
            value,
            "'  kept " + std::to_string(n) + "  '",
            QStringLiteral("  kept %1  ").arg(n)};
}

EditorField Area(const char* control, const char* column, int n)
{
    // The inner line break and tab are part of the value, so only the outer newline and blanks may
    // be trimmed away on save.
    const QString value = QStringLiteral("line %1\n\tindented line").arg(n);
    // The literal joins two quoted pieces with char(10) to put a real line feed into the stored
    // row. For n = 3 it reads '  kept 3' || char(10) || 'second line  ', which shows as "  kept
    // 3\nsecond line  ".
    return {control,
            column,
            QStringLiteral("\n  ") + value + QStringLiteral("  \n"),
            value,
            "'  kept " + std::to_string(n) + "' || char(10) || 'second line  '",
            QStringLiteral("  kept %1\nsecond line  ").arg(n)};
}

std::vector<EditorCase> AllEditorCases()
{
    // Built anew on every call, so the _data slots each get their own copies of the six cases.
    std::vector<EditorCase> cases;
    // World rule has two text areas, both expected to be spell-checked.
    cases.push_back(
        {QStringLiteral("world rule"),
         "World_Rules",
         QStringLiteral("New World Rule"),
         QStringLiteral("Edit World Rule"),
         QStringLiteral("world rule"),
         {560, 500},
         EntryOf<winWorldRuleEditor>(&winWorldRuleEditor::EditWorldRule),
         {Text("txtCategory", "Category", 1), Text("txtRuleName", "Rule_Name", 2),
          Area("txtEffect", "Effect", 3), Area("txtLimitations", "Limitations", 4)},
         {{"txtRuleName", QStringLiteral("Rule name is required.")}},
         {"txtCategory", "txtRuleName", "txtEffect", "txtLimitations", "btnSave", "btnCancel"},
         {"txtEffect", "txtLimitations"},
         {}});
    cases.push_back({QStringLiteral("plot point"),
                     "Plot_Points",
                     QStringLiteral("New Plot Point"),
                     QStringLiteral("Edit Plot Point"),
                     QStringLiteral("plot point"),
                     {560, 460},
                     EntryOf<winPlotPointEditor>(&winPlotPointEditor::EditPlotPoint),
                     {Text("txtTitle", "Title", 1), Text("txtAct", "Act", 2),
                      Text("txtPOV", "POV", 3), Area("txtSummary", "Summary", 4)},
                     {{"txtTitle", QStringLiteral("Title is required.")}},
                     {"txtTitle", "txtAct", "txtPOV", "txtSummary", "btnSave", "btnCancel"},
                     {"txtSummary"},
                     {}});
    cases.push_back({QStringLiteral("inventory item"),
                     "Inventory",
                     QStringLiteral("New Inventory Item"),
                     QStringLiteral("Edit Inventory Item"),
                     QStringLiteral("inventory item"),
                     {560, 420},
                     EntryOf<winInventoryEditor>(&winInventoryEditor::EditInventoryItem),
                     {Text("txtItem", "Item_Name", 1), Text("txtOwner", "Owner", 2),
                      Text("txtLocation", "Location", 3), Area("txtNotes", "Notes", 4)},
                     {{"txtItem", QStringLiteral("Item name is required.")}},
                     {"txtItem", "txtOwner", "txtLocation", "txtNotes", "btnSave", "btnCancel"},
                     {"txtNotes"},
                     {}});
    // The order field is numeric: " 42 " typed is stored as 42 and the pre-stored literal is -3.
    // Its focus order puts txtOrder before txtDescription, which differs from the field order.
    cases.push_back({QStringLiteral("timeline event"),
                     "Timeline",
                     QStringLiteral("New Timeline Event"),
                     QStringLiteral("Edit Timeline Event"),
                     QStringLiteral("timeline event"),
                     {560, 442},
                     EntryOf<winTimelineEditor>(&winTimelineEditor::EditTimelineEvent),
                     {Text("txtTitle", "Event_Title", 1),
                      Text("txtDate", "Event_Date", 2),
                      Area("txtDescription", "Description", 3),
                      {"txtOrder", "Order_Index", QStringLiteral(" 42 "), QStringLiteral("42"),
                       "-3", QStringLiteral("-3")}},
                     {{"txtTitle", QStringLiteral("Event title is required.")}},
                     {"txtTitle", "txtDate", "txtOrder", "txtDescription", "btnSave", "btnCancel"},
                     {"txtDescription"},
                     {}});
    // Other file has two required fields, so requiredFieldRefused gets two rows for it, and
    // btnBrowse sits in its tab order between the path and the description.
    cases.push_back(
        {QStringLiteral("other file"),
         "Other_Files",
         QStringLiteral("New Other File"),
         QStringLiteral("Edit Other File"),
         QStringLiteral("file entry"),
         {600, 360},
         EntryOf<winOtherFileEditor>(&winOtherFileEditor::EditOtherFile),
         {Text("txtFileName", "File_Name", 1), Text("txtFilePath", "File_Path", 2),
          Area("txtDescription", "Description", 3)},
         {{"txtFileName", QStringLiteral("File name is required.")},
          {"txtFilePath", QStringLiteral("File location is required.")}},
         {"txtFileName", "txtFilePath", "btnBrowse", "txtDescription", "btnSave", "btnCancel"},
         {"txtDescription"},
         {}});
    // Interaction has no text area, so its spell-checked list is empty and areaTextStoredAsTyped
    // skips it. The two character columns are never set by the tests and must read back as the
    // text <NULL> from scalar after a save.
    cases.push_back(
        {QStringLiteral("interaction"),
         "Interactions",
         QStringLiteral("New Interaction"),
         QStringLiteral("Edit Interaction"),
         QStringLiteral("interaction"),
         {520, 360},
         EntryOf<winInteractionEditor>(&winInteractionEditor::EditInteraction),
         {Text("txtRelationship", "Relationship_Type", 1), Text("txtStatus", "Status", 2)},
         {{"txtRelationship", QStringLiteral("Relationship description is required.")}},
         {"popupCharacterA", "popupCharacterB", "txtRelationship", "txtStatus", "btnSave",
          "btnCancel"},
         {},
         {{"Char1_ID", QStringLiteral("<NULL>")}, {"Char2_ID", QStringLiteral("<NULL>")}}});
    return cases;
}

void AddCaseRows()
{
    // One row per case, named by the case name; shared by every _data slot that needs no extra
    // column.
    QTest::addColumn<EditorCase>("editor");
    for (const EditorCase& editor : AllEditorCases())
        QTest::newRow(qPrintable(editor.name)) << editor;
}

bool IsRequired(const EditorCase& editor, const char* control)
{
    // Compares control names by content, not by pointer.
    for (const RequiredField& field : editor.required)
        if (qstrcmp(field.control, control) == 0)
            return true;
    return false;
}

void FillAll(QDialog* dialog, const EditorCase& editor)
{
    for (const EditorField& field : editor.fields)
        SetInput(dialog, field.control, field.typed);
}

// Builds one INSERT naming every field's column with its literal, comma-separated in field order.
// For plot point it yields INSERT INTO Plot_Points (Title, Act, POV, Summary) VALUES ('  kept 1
// ', '  kept 2  ', '  kept 3  ', '  kept 4' || char(10) || 'second line  ').
std::string InsertStoredRow(const EditorCase& editor)
{
    std::string columns;
    std::string values;
    for (const EditorField& field : editor.fields) {
        columns += std::string(columns.empty() ? "" : ", ") + field.column;
        values += std::string(values.empty() ? "" : ", ") + field.literal;
    }
    return "INSERT INTO " + editor.table + " (" + columns + ") VALUES (" + values + ")";
}

QString Column(TempMythfolio& file, const EditorCase& editor, const char* column, qint64 id)
{
    // Reads one column of the row with the given ID back as text through scalar.
    return file.scalar("SELECT " + std::string(column) + " FROM " + editor.table +
                       " WHERE ID = " + std::to_string(id));
}

} // namespace

class TestEditorsMore : public WindowTest {
    Q_OBJECT
private slots:
    // MessageBox records messages instead of showing them, so no modal box blocks the test.
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::clearShown(); }

    void newRecordStoresTrimmedValues_data() { AddCaseRows(); }
    // Record ID 0 opens the editor for a new record under the new-record title.
    void newRecordStoresTrimmedValues()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        QString title;
        WhenShown([&](QDialog* dialog) {
            title = dialog->windowTitle();
            FillAll(dialog, editor);
            Click(dialog, "btnSave");
            // The fields keep what was typed, blanks included.
            for (const EditorField& field : editor.fields)
                QCOMPARE(InputText(dialog, field.control), field.typed);
        });
        // A true result means the dialog saved and closed.
        QVERIFY(editor.edit(file.ptr(), 0));
        QCOMPARE(title, editor.newTitle);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        QCOMPARE(file.count(editor.table), 1);
        // The fresh file has only the row just inserted, so MAX(ID) finds it.
        const qint64 id = file.scalar("SELECT MAX(ID) FROM " + editor.table).toLongLong();
        for (const EditorField& field : editor.fields)
            QCOMPARE(Column(file, editor, field.column, id), field.stored);
        for (const auto& [column, value] : editor.untouchedColumns)
            QCOMPARE(Column(file, editor, column.c_str(), id), value);
    }

    // One row per required field rather than per editor, named by case and control, for example
    // "other file txtFilePath".
    void requiredFieldRefused_data()
    {
        QTest::addColumn<EditorCase>("editor");
        QTest::addColumn<int>("which");
        for (const EditorCase& editor : AllEditorCases())
            for (int i = 0; i < int(editor.required.size()); ++i)
                QTest::newRow(qPrintable(editor.name + QStringLiteral(" ") +
                                         QString::fromLatin1(editor.required[i].control)))
                    << editor << i;
    }
    void requiredFieldRefused()
    {
        QFETCH(EditorCase, editor);
        QFETCH(int, which);
        const RequiredField& required = editor.required[which];
        TempMythfolio file;
        QString focused;
        bool openAfterSave = false;
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            // A value of only a blank and a tab must count as empty.
            SetInput(dialog, required.control, QStringLiteral(" \t "));
            Click(dialog, "btnSave");
            // Read before Cancel closes the dialog; a refused save must leave it open.
            openAfterSave = dialog->isVisible();
            if (dialog->focusWidget())
                focused = dialog->focusWidget()->objectName();
            // A refused save leaves the blank text in place, untrimmed.
            QCOMPARE(InputText(dialog, required.control), QStringLiteral(" \t "));
            // Cancel is what ends the modal run, making the entry return false.
            Click(dialog, "btnCancel");
        });
        QVERIFY(!editor.edit(file.ptr(), 0));
        QVERIFY(openAfterSave);
        // Exactly one message, the one for this field, and focus is moved to the offending
        // control.
        QCOMPARE(MessageBox::shownMessages(), QStringList{required.message});
        QCOMPARE(focused, QString::fromLatin1(required.control));
        QCOMPARE(file.count(editor.table), 0);
    }

    void emptyOptionalValuesStoredAsEmptyText_data() { AddCaseRows(); }
    // Only required fields are filled; every optional one must be stored as empty text rather than
    // NULL.
    void emptyOptionalValuesStoredAsEmptyText()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        WhenShown([&](QDialog* dialog) {
            for (const EditorField& field : editor.fields)
                if (IsRequired(editor, field.control))
                    SetInput(dialog, field.control, field.typed);
            Click(dialog, "btnSave");
        });
        QVERIFY(editor.edit(file.ptr(), 0));
        // quote() tells empty text ('') from NULL, which would read NULL; the numeric order column
        // is expected as 0 instead.
        for (const EditorField& field : editor.fields)
            if (!IsRequired(editor, field.control))
                QCOMPARE(
                    file.scalar("SELECT quote(" + std::string(field.column) + ") FROM " +
                                editor.table),
                    QString::fromLatin1(qstrcmp(field.column, "Order_Index") == 0 ? "0" : "''"));
    }

    void editShowsStoredRowAndUpdatesIt_data() { AddCaseRows(); }
    void editShowsStoredRowAndUpdatesIt()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        // A first row is stored ahead of the edited one so that the save can be checked to change
        // only the row with the given ID.
        file.insert(InsertStoredRow(editor));
        const qint64 id = file.insert(InsertStoredRow(editor));
        QString title;
        QStringList shown;
        WhenShown([&](QDialog* dialog) {
            title = dialog->windowTitle();
            for (const EditorField& field : editor.fields)
                shown << InputText(dialog, field.control);
            Click(dialog, "btnSave");
        });
        QVERIFY(editor.edit(file.ptr(), id));
        QCOMPARE(title, editor.editTitle);
        QStringList expected;
        for (const EditorField& field : editor.fields)
            expected << field.shown;
        QCOMPARE(shown, expected);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        QCOMPARE(file.count(editor.table), 2);
        for (const EditorField& field : editor.fields) {
            // Saving without touching anything stores the shown values trimmed, while the earlier
            // row keeps its blanks.
            QCOMPARE(Column(file, editor, field.column, id), field.shown.trimmed());
            QCOMPARE(Column(file, editor, field.column, id - 1), field.shown);
        }
    }

    void editedRecordGetsTypedValues_data() { AddCaseRows(); }
    void editedRecordGetsTypedValues()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        const qint64 id = file.insert(InsertStoredRow(editor));
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            Click(dialog, "btnSave");
        });
        QVERIFY(editor.edit(file.ptr(), id));
        // Still one row, so saving an existing record updates it instead of adding another.
        QCOMPARE(file.count(editor.table), 1);
        for (const EditorField& field : editor.fields)
            QCOMPARE(Column(file, editor, field.column, id), field.stored);
    }

    void vanishedRecordIsNotSaved_data() { AddCaseRows(); }
    void vanishedRecordIsNotSaved()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        const qint64 id = file.insert(InsertStoredRow(editor));
        bool openAfterSave = false;
        WhenShown([&](QDialog* dialog) {
            // Every row is deleted while the dialog is open, so the save finds no record to
            // update.
            file.db().exec("DELETE FROM " + editor.table);
            Click(dialog, "btnSave");
            openAfterSave = dialog->isVisible();
            Click(dialog, "btnCancel");
        });
        QVERIFY(!editor.edit(file.ptr(), id));
        QVERIFY(openAfterSave);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{QStringLiteral("Unable to save %1: the record no longer exists.")
                                 .arg(editor.noun)});
        // The failed update must not fall back to inserting a new row.
        QCOMPARE(file.count(editor.table), 0);
    }

    void missingRowOpensEmpty_data() { AddCaseRows(); }
    void missingRowOpensEmpty()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        QString title;
        QStringList shown;
        WhenShown([&](QDialog* dialog) {
            title = dialog->windowTitle();
            for (const EditorField& field : editor.fields)
                shown << InputText(dialog, field.control);
            Click(dialog, "btnCancel");
        });
        QVERIFY(!editor.edit(file.ptr(), -4));
        QCOMPARE(title, editor.editTitle);
        QCOMPARE(shown.join(QString()), QString());
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void failedLoadDoesNotOpen_data() { AddCaseRows(); }
    void failedLoadDoesNotOpen()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        const qint64 id = file.insert(InsertStoredRow(editor));
        // Foreign-key enforcement is switched off before the table is dropped.
        file.db().exec("PRAGMA foreign_keys = OFF");
        file.db().exec("DROP TABLE " + editor.table);
        // The dialog callback does nothing because the dialog must never appear: a load error is
        // reported and the entry returns false without opening.
        const ModalRun run = RunModal([&] { return editor.edit(file.ptr(), id); }, [](QDialog*) {});
        QVERIFY(!run.result);
        QVERIFY(!run.opened);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{QStringLiteral("Unable to load %1: no such table: %2")
                                 .arg(editor.noun, QString::fromStdString(editor.table))});
    }

    void failedSaveKeepsWindowOpen_data() { AddCaseRows(); }
    void failedSaveKeepsWindowOpen()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        // The trigger aborts every insert with its own text, which must appear after "Unable to
        // save <noun>: " in the message.
        file.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON " + editor.table +
                       " BEGIN SELECT RAISE(ABORT, 'the disk said no'); END");
        bool openAfterFailure = false;
        QStringList afterFailure;
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            Click(dialog, "btnSave");
            openAfterFailure = dialog->isVisible();
            // After the failure, every field still holds exactly what was typed, blanks included.
            for (const EditorField& field : editor.fields)
                afterFailure << InputText(dialog, field.control);
            // Once the cause is gone, the next Save stores the record once.
            file.db().exec("DROP TRIGGER refuse");
            Click(dialog, "btnSave");
        });
        QVERIFY(editor.edit(file.ptr(), 0));
        QVERIFY(openAfterFailure);
        QStringList typed;
        for (const EditorField& field : editor.fields)
            typed << field.typed;
        QCOMPARE(afterFailure, typed);
        QCOMPARE(
            MessageBox::shownMessages(),
            QStringList{QStringLiteral("Unable to save %1: the disk said no").arg(editor.noun)});
        // One row only: the refused insert left nothing behind.
        QCOMPARE(file.count(editor.table), 1);
    }

    void cancelWritesNothing_data() { AddCaseRows(); }
    void cancelWritesNothing()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        const qint64 id = file.insert(InsertStoredRow(editor));
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            // Escape goes to the focused widget when there is one, else to the dialog.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(!editor.edit(file.ptr(), id));
        for (const EditorField& field : editor.fields)
            QCOMPARE(Column(file, editor, field.column, id), field.shown);
    }

    void returnInTextFieldSaves_data() { AddCaseRows(); }
    void returnInTextFieldSaves()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            // Return pressed in the first required control saves the record without clicking Save.
            PressKey(dialog, editor.required.front().control, Qt::Key_Return);
        });
        QVERIFY(editor.edit(file.ptr(), 0));
        QCOMPARE(file.count(editor.table), 1);
    }

    void noConnectionSavesNothing_data() { AddCaseRows(); }
    void noConnectionSavesNothing()
    {
        QFETCH(EditorCase, editor);
        bool openAfterSave = false;
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            Click(dialog, "btnSave");
            openAfterSave = dialog->isVisible();
        });
        // With no database and ID 7 the save stays open, shows no message and the entry returns
        // false.
        QVERIFY(!editor.edit(nullptr, 7));
        QVERIFY(openAfterSave);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void longTextIsKeptWhole_data() { AddCaseRows(); }
    void longTextIsKeptWhole()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        // 40003 characters, more than the QLineEdit default limit of 32767, so any cut would lose
        // the trailing "end".
        const QString longText = QString(40000, QLatin1Char('x')) + QStringLiteral("end");
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            for (const EditorField& field : editor.fields)
                if (qstrcmp(field.column, "Order_Index") != 0)
                    SetInput(dialog, field.control, longText);
            Click(dialog, "btnSave");
        });
        QVERIFY(editor.edit(file.ptr(), 0));
        for (const EditorField& field : editor.fields)
            if (qstrcmp(field.column, "Order_Index") != 0)
                QCOMPARE(Column(file, editor, field.column, 1), longText);
    }

    // No-break spaces, tabs and soft line breaks in a text area reach the row
    // as typed (soft breaks as line breaks).
    void areaTextStoredAsTyped_data() { AddCaseRows(); }
    void areaTextStoredAsTyped()
    {
        QFETCH(EditorCase, editor);
        // Only cases with a spell-checked area have a text area to test.
        if (editor.spellChecked.isEmpty())
            QSKIP("this editor has no text area");
        TempMythfolio file;
        const QString typed = QStringLiteral("a\u00A0b\u2028c\td");
        WhenShown([&](QDialog* dialog) {
            FillAll(dialog, editor);
            for (const QString& area : editor.spellChecked)
                SetInput(dialog, area, typed);
            Click(dialog, "btnSave");
        });
        QVERIFY(editor.edit(file.ptr(), 0));
        for (const EditorField& field : editor.fields)
            if (editor.spellChecked.contains(QString::fromLatin1(field.control)))
                QCOMPARE(Column(file, editor, field.column, 1), QStringLiteral("a\u00A0b\nc\td"));
    }

    void frameFocusOrderAndSpelling_data() { AddCaseRows(); }
    // Checks the fixed size, the tab order, which text areas carry a spell highlighter and that
    // Save is the default button.
    void frameFocusOrderAndSpelling()
    {
        QFETCH(EditorCase, editor);
        TempMythfolio file;
        QSize size;
        QSize minimum;
        QSize maximum;
        QStringList order;
        QStringList spellChecked;
        bool saveIsDefault = false;
        WhenShown([&](QDialog* dialog) {
            size = dialog->size();
            minimum = dialog->minimumSize();
            maximum = dialog->maximumSize();
            order = TabOrder(dialog);
            const auto areas = dialog->findChildren<QPlainTextEdit*>();
            for (QPlainTextEdit* area : areas)
                if (area->document()->findChild<SpellHighlighter*>())
                    spellChecked << area->objectName();
            const auto fields = dialog->findChildren<QLineEdit*>();
            for (QLineEdit* field : fields)
                if (field->maxLength() < 1000000)
                    spellChecked << QStringLiteral("cut: ") + field->objectName();
            saveIsDefault = dialog->findChild<QPushButton*>(QStringLiteral("btnSave"))->isDefault();
        });
        // The callback never saves, so the entry returns false.
        QVERIFY(!editor.edit(file.ptr(), 0));
        QCOMPARE(size, editor.size);
        // Minimum and maximum both equal the size, so the dialog cannot be resized.
        QCOMPARE(minimum, editor.size);
        QCOMPARE(maximum, editor.size);
        QCOMPARE(order, editor.focusOrder);
        spellChecked.sort();
        QStringList expected = editor.spellChecked;
        expected.sort();
        QCOMPARE(spellChecked, expected);
        QVERIFY(saveIsDefault);
    }

    // Checks the plot point layout directly on a constructed editor, without showing it.
    void plotPointActAndPovShareOneRow()
    {
        winPlotPointEditor editor;
        const auto place = [&](const char* name) {
            return editor.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
        };
        QCOMPARE(place("lblAct"), QRect(20, 80, 200, 20));
        QCOMPARE(place("txtAct"), QRect(20, 102, 200, 24));
        // POV starts at x 240: the Act column ends at 220 and a 20 pixel gap follows. txtPOV ends
        // at 540, 20 pixels inside the 560 wide dialog.
        QCOMPARE(place("lblPOV"), QRect(240, 80, 140, 20));
        QCOMPARE(place("txtPOV"), QRect(240, 102, 300, 24));
        // QRect bottom is y + height - 1, so adding 1 gives the summary area's lower edge, 382.
        QCOMPARE(place("txtSummary").bottom() + 1, 382);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEditorsMore)
#include "test_editors_more.moc"
