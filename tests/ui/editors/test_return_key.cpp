// Return and the control that has the focus: a focused push button answers
// Return itself, a text area takes it as a line break, and anywhere else it
// presses the window's default button once.
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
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
#include "ui/links/winLinkManager.h"
#include "ui/profile/StoryProfileDriver.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <vector>

namespace {

// What a Return leaves behind in an editor.
enum class Outcome {
    Saved,     // one press of Save stored the row and closed the window
    Discarded, // the window closed and nothing was stored
    Refused,   // Save refused the incomplete form: one message, the window stays
    LineBreak, // the text area took a line break, the window stays
    Browsed,   // the file dialog came up once, the window stays
};

using OpenWindow = std::function<bool(SQLite::Database*)>;

// One editor under test. name labels data rows and is what WindowNamed searches. table is counted
// to see whether a save stored a row. open runs the editor on a new record, and complete fills in
// a valid form. An empty popup or area means that window gets no data row for that control.
struct ReturnWindow {
    QString name;
    std::string table;
    OpenWindow open;
    std::function<void(QDialog*)> complete; // fills in what a save needs
    QString field;                          // the required input
    QString popup;                          // a choice list, if the window has one
    QString area;                           // a text area, if the window has one
};

// Builds an opener for a new record: each call constructs a fresh editor, calls the given member
// function with record ID 0 and returns its result, which the tests expect to be true only after a
// save.
template <class Editor, class Entry> OpenWindow NewRecordIn(Entry entry)
{
    return [entry](SQLite::Database* db) {
        Editor editor;
        return (editor.*entry)(db, 0);
    };
}

// Returns a form filler that types text into field and, when second is not empty, secondText into
// second. Everything is captured by value, so the filler can run after its arguments are gone.
std::function<void(QDialog*)> Typing(const QString& field, const QString& text,
                                     const QString& second = QString(),
                                     const QString& secondText = QString())
{
    return [=](QDialog* dialog) {
        SetInput(dialog, field, text);
        if (!second.isEmpty())
            SetInput(dialog, second, secondText);
    };
}

// A file the person picks in the file dialog.
QString MakeFile(const QString& dir)
{
    // The file really exists, so a Browse answered with this path yields a real file.
    const QString path = QDir(dir).filePath(QStringLiteral("map.png"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("png");
    return path;
}

// Built once on first call and kept for the whole run. Data rows store a window as its index into
// this vector, so those indices depend on the order of the entries.
const std::vector<ReturnWindow>& Windows()
{
    static const std::vector<ReturnWindow> windows = {
        {"world", "Worlds", NewRecordIn<winWorldEditor>(&winWorldEditor::EditWorld),
         Typing("txtName", "Aether"), "txtName", "", "txtSummary"},
        {"location", "Locations", NewRecordIn<winLocationEditor>(&winLocationEditor::EditLocation),
         Typing("txtLocationName", "Harbour"), "txtLocationName", "popupWorld", "txtCulture"},
        {"character", "Characters",
         NewRecordIn<winCharacterEditor>(&winCharacterEditor::EditCharacter),
         Typing("txtCharacterName", "Bob"), "txtCharacterName", "popupHomeWorld", "txtPhysical"},
        {"interaction", "Interactions",
         NewRecordIn<winInteractionEditor>(&winInteractionEditor::EditInteraction),
         Typing("txtRelationship", "rivals"), "txtRelationship", "popupCharacterA", ""},
        {"inventory item", "Inventory",
         NewRecordIn<winInventoryEditor>(&winInventoryEditor::EditInventoryItem),
         Typing("txtItem", "Lamp"), "txtItem", "", "txtNotes"},
        {"plot point", "Plot_Points",
         NewRecordIn<winPlotPointEditor>(&winPlotPointEditor::EditPlotPoint),
         Typing("txtTitle", "Arrival"), "txtTitle", "", "txtSummary"},
        {"timeline event", "Timeline",
         NewRecordIn<winTimelineEditor>(&winTimelineEditor::EditTimelineEvent),
         Typing("txtTitle", "Flood"), "txtTitle", "", "txtDescription"},
        {"other file", "Other_Files",
         NewRecordIn<winOtherFileEditor>(&winOtherFileEditor::EditOtherFile),
         Typing("txtFileName", "Map", "txtFilePath", "/maps/map.png"), "txtFileName", "",
         "txtDescription"},
        {"world rule", "World_Rules",
         NewRecordIn<winWorldRuleEditor>(&winWorldRuleEditor::EditWorldRule),
         Typing("txtRuleName", "Gravity"), "txtRuleName", "", "txtLimitations"},
        {"structured entry", "Goals",
         [](SQLite::Database* db) {
             winStructuredEntryEditor editor;
             return editor.EditEntry(db, 8, 0);
         },
         Typing("txtTitle", "Escape"), "txtTitle", "", "txtDetails"},
        {"story profile", "Story_Metadata",
         [](SQLite::Database* db) {
             winStoryProfileEditor window;
             return window.EditStoryProfile(db);
         },
         [](QDialog* dialog) {
             // The cast holds because the opener of this entry shows a winStoryProfileEditor.
             auto* window = static_cast<winStoryProfileEditor*>(dialog);
             Choose(window->pmPrimaryTone(), "Epic/Grand");
             Choose(window->pmEnvironmentalMood(), "Occult");
             Choose(window->pmNarrativePacing(), "Languid");
             window->cmbGenre()->setEditText("Western");
         },
         "cmbGenre", "pmEnvironmentalMood", ""},
    };
    return windows;
}

// Linear search by name; returns -1 when no window has that name.
int WindowNamed(const QString& name)
{
    for (int window = 0; window < int(Windows().size()); ++window)
        if (Windows()[window].name == name)
            return window;
    return -1;
}

// Adds a data row named "<window name>: <what>", e.g. "world: Cancel". The outcome is stored as an
// int and turned back into an Outcome by the test.
void AddRow(int window, const char* what, const QString& control, Outcome outcome)
{
    QTest::addRow("%s: %s", qPrintable(Windows()[window].name), what)
        << window << control << int(outcome);
}

// The links of the character Bob (section 2, ID 7): one to the world Zeta.
constexpr qint64 kBob = 7;

// Adds worlds 1 (Aether) and 2 (Zeta), Bob with ID 7, and one link labelled home from section 2,
// record 7 to section 0, record 2. Links added during a test target Aether, ID 1, so the two can
// be counted apart.
void AddLinkFixture(TempMythfolio& file)
{
    file.db().exec("INSERT INTO Worlds (ID, Name) VALUES (1, 'Aether'), (2, 'Zeta')");
    file.db().exec("INSERT INTO Characters (ID, Name) VALUES (7, 'Bob')");
    file.db().exec("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
                   "Target_Record_ID, Link_Label) VALUES (2, 7, 0, 2, 'home')");
}

} // namespace

class TestReturnKey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }
    void init()
    {
        MessageBox::clearShown();
        FileDialog::clear();
    }

    // Every window gets rows for Cancel, Save and the required field, then the field and Save
    // again with the form left incomplete, plus its popup and text area if it has them. For
    // example, "world" has no popup and gets six rows. Browse and the story profile's check box
    // are added once each.
    void returnInAnEditor_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("outcome");
        for (int window = 0; window < int(Windows().size()); ++window) {
            AddRow(window, "Cancel", "btnCancel", Outcome::Discarded);
            AddRow(window, "Save", "btnSave", Outcome::Saved);
            AddRow(window, "field", Windows()[window].field, Outcome::Saved);
            if (!Windows()[window].popup.isEmpty())
                AddRow(window, "popup", Windows()[window].popup, Outcome::Saved);
            if (!Windows()[window].area.isEmpty())
                AddRow(window, "text area", Windows()[window].area, Outcome::LineBreak);
            AddRow(window, "field of an incomplete form", Windows()[window].field,
                   Outcome::Refused);
            AddRow(window, "Save of an incomplete form", "btnSave", Outcome::Refused);
        }
        AddRow(WindowNamed("other file"), "Browse...", "btnBrowse", Outcome::Browsed);
        AddRow(WindowNamed("story profile"), "check box", "ckbVoiceMinimalist", Outcome::Saved);
    }

    void returnInAnEditor()
    {
        QFETCH(int, window);
        QFETCH(QString, control);
        QFETCH(int, outcome);
        const ReturnWindow& w = Windows()[window];
        const auto expected = Outcome(outcome);
        TempMythfolio file;
        // A file is queued for every row, but only the Browse row uses it; the request count below
        // shows the dialog was opened only then.
        FileDialog::setNextFileName(MakeFile(file.dir()));
        // Stays -1 if the callback never reaches the spy, which fails the count check below.
        int savePresses = -1;
        QString areaText;
        const ModalRun run = RunModal(
            [&] { return w.open(file.ptr()); },
            [&](QDialog* dialog) {
                // Only an active window hands out focus events, and they are
                // what makes a focused button the default.
                QVERIFY(WaitUntilActive(dialog));
                // Refused rows skip the filling, so the form lacks its required input.
                if (expected != Outcome::Refused)
                    w.complete(dialog);
                // Counts Save clicks caused by the single Return press, whether Save itself had
                // the focus or Return reached it as the default button.
                QSignalSpy saves(dialog->findChild<QPushButton*>("btnSave"), &QPushButton::clicked);
                PressKey(dialog, control, Qt::Key_Return);
                savePresses = saves.count();
                if (expected == Outcome::LineBreak)
                    areaText = InputText(dialog, control);
            });
        QVERIFY(run.opened);
        // A row is stored and the call returns true only for Saved. The window stays open unless
        // the outcome is Saved or Discarded. Save is clicked exactly once for Saved and Refused
        // and never otherwise, e.g. 0 for Cancel or a text area. A message appears only for
        // Refused, and the file dialog only for Browsed.
        const bool saved = expected == Outcome::Saved;
        QCOMPARE(file.count(w.table), saved ? 1 : 0);
        QCOMPARE(run.result, saved);
        QCOMPARE(run.leftOpen, expected != Outcome::Saved && expected != Outcome::Discarded);
        QCOMPARE(savePresses, saved || expected == Outcome::Refused ? 1 : 0);
        QCOMPARE(MessageBox::shownMessages().size(), expected == Outcome::Refused ? 1 : 0);
        QCOMPARE(FileDialog::requests().size(), expected == Outcome::Browsed ? 1 : 0);
        // The text area starts empty in a new record, so one Return leaves just "\n".
        if (expected == Outcome::LineBreak)
            QCOMPARE(areaText, QStringLiteral("\n"));
    }

    // Return is pressed on each control in focusEach in turn. linksAdded counts new links to
    // Aether, linkDeleted says whether the home link is gone, and closed says whether the window
    // closed. Return in the relationship field, target list or link list adds a link. In the notes
    // it makes a line break, and on a button it presses that button.
    void returnInTheLinkManager_data()
    {
        QTest::addColumn<bool>("linkSelected");
        QTest::addColumn<QStringList>("focusEach"); // Return is pressed after each
        QTest::addColumn<int>("linksAdded");
        QTest::addColumn<bool>("linkDeleted");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Add Link") << true << QStringList{"btnAddLink"} << 1 << false << false;
        QTest::newRow("relationship field")
            << true << QStringList{"txtRelationship"} << 1 << false << false;
        QTest::newRow("relationship field, no link selected")
            << false << QStringList{"txtRelationship"} << 1 << false << false;
        QTest::newRow("target popup")
            << true << QStringList{"popupTargetRecord"} << 1 << false << false;
        QTest::newRow("link list") << true << QStringList{"lstLinks"} << 1 << false << false;
        QTest::newRow("notes") << true << QStringList{"txtNotes"} << 0 << false << false;
        QTest::newRow("Delete Link") << true << QStringList{"btnDeleteLink"} << 0 << true << false;
        // After Delete Link, Return in the relationship field still adds a link, so the deletion
        // does not leave Delete Link as the button Return presses.
        QTest::newRow("Delete Link, then the relationship field")
            << true << QStringList{"btnDeleteLink", "txtRelationship"} << 1 << true << false;
        QTest::newRow("Close") << true << QStringList{"btnClose"} << 0 << false << true;
    }

    void returnInTheLinkManager()
    {
        QFETCH(bool, linkSelected);
        QFETCH(QStringList, focusEach);
        QFETCH(int, linksAdded);
        QFETCH(bool, linkDeleted);
        QFETCH(bool, closed);
        TempMythfolio file;
        AddLinkFixture(file);
        QString notes;
        const ModalRun run = RunModal(
            [&] {
                winLinkManager window;
                return window.EditLinks(file.ptr(), 2, kBob, "Bob");
            },
            [&](QDialog* dialog) {
                auto* w = static_cast<winLinkManager*>(dialog);
                QVERIFY(WaitUntilActive(dialog));
                // The default target is the first world, Aether.
                w->txtRelationship()->setText("ally");
                // The first entry is the home link, the only link in the fixture, so Delete Link
                // has a link to remove.
                if (linkSelected)
                    w->lstLinks()->setCurrentItem(w->lstLinks()->topLevelItem(0));
                for (const QString& control : focusEach)
                    PressKey(dialog, control, Qt::Key_Return);
                notes = w->txtNotes()->toPlainText();
            });
        QVERIFY(run.opened);
        // The fixture's link targets Zeta (ID 2), so every row with target 1 was added during the
        // test.
        QCOMPARE(file.scalar("SELECT COUNT(*) FROM Entry_Links WHERE Target_Record_ID = 1"),
                 QString::number(linksAdded));
        QCOMPARE(file.scalar("SELECT COUNT(*) FROM Entry_Links WHERE Link_Label = 'home'"),
                 linkDeleted ? "0" : "1");
        QCOMPARE(run.leftOpen, !closed);
        // The notes area gets a line break only when Return was pressed inside it.
        QCOMPARE(notes, focusEach.contains("txtNotes") ? "\n" : "");
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }
};

QTEST_MAIN(TestReturnKey)
#include "test_return_key.moc"
