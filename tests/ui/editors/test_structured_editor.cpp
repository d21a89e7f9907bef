/*
 * Tests winStructuredEntryEditor, the dialog for structured entries of sections 8 to 14, against a
 * temporary file made by TempMythfolio. Each test first registers a WhenShown callback that drives
 * the window once it appears, by reading labels, typing, and pressing Save, Cancel or a key. The
 * test then calls EditEntry, whose result says whether the entry was saved. Afterwards it inspects
 * the section tables with count and scalar. MessageBox in test mode records messages instead of
 * showing them, and init clears that record before every test so each test sees only its own
 * messages.
 */
#include "data/MythfolioSupport.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"
#include "ui/editors/winStructuredEntryEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace MythfolioSupport;

namespace {

// Sums the row counts of the table of every section index from 0 to kSectionCount - 1, found
// through TableNameForSection. A write to any section's table therefore changes the total.
qint64 RowsInAllSections(TempMythfolio& file)
{
    qint64 rows = 0;
    for (qint64 section = 0; section < kSectionCount; ++section)
        rows += file.count(TableNameForSection(section).toStdString());
    return rows;
}

// Joins Title with the other four columns, each passed through quote(), separated by '|'. quote()
// renders text as 'text' and NULL as NULL, so an empty string and a missing value can be told
// apart, for example "Other|NULL|NULL|NULL|NULL".
std::string RowValues(const QString& table, qint64 id)
{
    return "SELECT Title || '|' || quote(Subcategory) || '|' || quote(Focus) || '|' || "
           "quote(Summary) || '|' || quote(Details) FROM " +
           table.toStdString() + " WHERE ID = " + std::to_string(id);
}

} // namespace

class TestStructuredEditor : public WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    void newEntry_data()
    {
        QTest::addColumn<qint64>("section");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("thirdLabel");
        QTest::addColumn<QString>("example");
        // Each row holds the section index, its table, the singular name, the third field's label
        // and the Subcategory placeholder. The singular name is used both in the window title "New
        // <singular>" and as the Title placeholder.
        QTest::newRow("8") << qint64(8) << "Goals"
                           << "Goal Entry"
                           << "Owner / Scope"
                           << "Examples: character goals, faction goals, story goals, scene goals";
        QTest::newRow("9") << qint64(9) << "Themes"
                           << "Theme Entry"
                           << "Question / Lens"
                           << "Examples: moral questions, recurring ideas, symbolic arguments";
        QTest::newRow("10") << qint64(10) << "Constants"
                            << "Constant Entry"
                            << "Anchor / Usage"
                            << "Examples: continuity anchors, recurring symbols, immutable facts";
        QTest::newRow("11") << qint64(11) << "Culture_Society"
                            << "Culture & Society Entry"
                            << "Power / Influence"
                            << "Examples: factions, organizations, religions, customs, folklore";
        QTest::newRow("12") << qint64(12) << "Lore_History"
                            << "Lore & History Entry"
                            << "Era / Source"
                            << "Examples: historical lore, legends, glossary, naming conventions";
        QTest::newRow("13") << qint64(13) << "Magic_Science_Tech"
                            << "Magic, Science & Tech Entry"
                            << "Mechanic / Scope"
                            << "Examples: power systems, science rules, technology, bestiary";
        QTest::newRow("14")
            << qint64(14) << "Meta_Production"
            << "Meta & Production Entry"
            << "Story Role"
            << "Examples: scenes, chapters, themes, motifs, draft notes, cut content";
    }

    // A new entry: the window is labelled for its section and the trimmed
    // texts land in the section's own table, blanks alone as ''.
    void newEntry()
    {
        QFETCH(qint64, section);
        QFETCH(QString, table);
        QFETCH(QString, singular);
        QFETCH(QString, thirdLabel);
        QFETCH(QString, example);
        TempMythfolio file;

        WhenShown([&](winStructuredEntryEditor* w) {
            QCOMPARE(w->windowTitle(), "New " + singular);
            // The window is expected to open at a fixed 640 by 560.
            QCOMPARE(w->size(), QSize(640, 560));
            const QStringList labels = {w->lblCategory()->text(), w->lblTitle()->text(),
                                        w->lblFocus()->text(), w->lblSummary()->text(),
                                        w->lblDetails()->text()};
            QCOMPARE(labels,
                     QStringList({"Subcategory", "Title", thirdLabel, "Summary", "Details"}));
            QCOMPARE(w->txtCategory()->placeholderText(), example);
            QCOMPARE(w->txtTitle()->placeholderText(), singular);
            QCOMPARE(w->txtFocus()->placeholderText(), QString());
            QVERIFY(w->txtTitle()->text().isEmpty());
            QVERIFY(w->txtSummary()->toPlainText().isEmpty());

            // Only the ends of the text are trimmed. The doubled inner space survives, so the
            // stored title is "The  Long Road".
            QTest::keyClicks(w->txtTitle(), "  The  Long Road  ");
            // A Subcategory of blanks alone is stored as '' rather than NULL. Details, never
            // touched, is also stored as ''.
            w->txtCategory()->setText("   ");
            w->txtFocus()->setText("\tthe hero ");
            // Newlines and spaces at both ends are cut, but the inner line break and the
            // indentation of "  second line" are kept.
            w->txtSummary()->setPlainText("\n  first line\n  second line \n");
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
        });
        winStructuredEntryEditor editor;
        // ID 0 asks for a new entry; afterwards mRecordID must hold the ID of the inserted row.
        QVERIFY(editor.EditEntry(file.ptr(), section, 0));

        QCOMPARE(file.count(table.toStdString()), 1);
        const qint64 id = file.scalar("SELECT ID FROM " + table.toStdString()).toLongLong();
        QCOMPARE(editor.mRecordID, id);
        QCOMPARE(file.scalar(RowValues(table, id)),
                 "The  Long Road|''|'the hero'|'first line\n  second line'|''");
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    // Reuses the same seven section rows as newEntry.
    void editEntry_data() { newEntry_data(); }

    // Editing shows the stored values (NULL as empty) and updates only that row.
    void editEntry()
    {
        QFETCH(qint64, section);
        QFETCH(QString, table);
        QFETCH(QString, singular);
        QFETCH(QString, thirdLabel);
        TempMythfolio file;
        const std::string t = table.toStdString();
        // A second row with NULL columns shows that the update touches only the edited ID; its
        // values must still be NULL afterwards.
        const qint64 other = file.insert("INSERT INTO " + t + " (Title) VALUES ('Other')");
        const qint64 id = file.insert("INSERT INTO " + t +
                                      " (Title, Subcategory, Focus, Summary, Details) VALUES "
                                      "('Old', 'Cat', NULL, 'Sum\nmary', NULL)");

        WhenShown([&](winStructuredEntryEditor* w) {
            QCOMPARE(w->windowTitle(), "Edit " + singular);
            QCOMPARE(w->lblFocus()->text(), thirdLabel);
            QCOMPARE(w->txtTitle()->text(), "Old");
            QCOMPARE(w->txtCategory()->text(), "Cat");
            QCOMPARE(w->txtFocus()->text(), QString());
            QCOMPARE(w->txtSummary()->toPlainText(), "Sum\nmary");
            QCOMPARE(w->txtDetails()->toPlainText(), QString());
            w->txtTitle()->setText(" New ");
            // The cleared Subcategory becomes ''. Focus, loaded from NULL and left untouched, is
            // also written as ''. " more " is trimmed to 'more', and the Summary keeps its inner
            // newline.
            w->txtCategory()->clear();
            w->txtDetails()->setPlainText(" more ");
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
        });
        winStructuredEntryEditor editor;
        QVERIFY(editor.EditEntry(file.ptr(), section, id));

        QCOMPARE(editor.mRecordID, id);
        QCOMPARE(file.count(t), 2);
        QCOMPARE(file.scalar(RowValues(table, id)), "New|''|''|'Sum\nmary'|'more'");
        QCOMPARE(file.scalar(RowValues(table, other)), "Other|NULL|NULL|NULL|NULL");
    }

    void blankTitleIsRefused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << " \t  ";
    }

    void blankTitleIsRefused()
    {
        QFETCH(QString, title);
        TempMythfolio file;
        // Captured inside the callback because the window is gone once Cancel is pressed.
        bool stayedOpen = false;

        WhenShown([&](winStructuredEntryEditor* w) {
            w->txtTitle()->setText(title);
            w->txtSummary()->setPlainText("kept");
            // Focus is put on the Summary first, so finding it on the Title afterwards shows that
            // the refusal moved it there.
            w->txtSummary()->setFocus();
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
            QCOMPARE(MessageBox::shownMessages(), QStringList{"A title is required."});
            QCOMPARE(w->focusWidget(), w->txtTitle());
            QCOMPARE(w->txtSummary()->toPlainText(), "kept");
            stayedOpen = w->isVisible();
            // Cancel ends the modal run, so EditEntry returns false and no Goals row exists.
            QTest::mouseClick(w->btnCancel(), Qt::LeftButton);
        });
        winStructuredEntryEditor editor;
        QVERIFY(!editor.EditEntry(file.ptr(), 8, 0));
        QVERIFY(stayedOpen);
        QCOMPARE(file.count("Goals"), 0);
    }

    void keysCloseTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Return saves") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
    }

    void keysCloseTheWindow()
    {
        QFETCH(int, key);
        QFETCH(bool, saved);
        TempMythfolio file;

        WhenShown([&](winStructuredEntryEditor* w) {
            QTest::keyClicks(w->txtTitle(), "Motif");
            // Return in the title line acts as Save and Escape as Cancel. Both the result of
            // EditEntry and the row count in section 14's table follow the key.
            QTest::keyClick(w->txtTitle(), Qt::Key(key));
        });
        winStructuredEntryEditor editor;
        QCOMPARE(editor.EditEntry(file.ptr(), 14, 0), saved);
        QCOMPARE(file.count("Meta_Production"), saved ? 1 : 0);
    }

    // Tab walks the inputs top to bottom; inside a text area it is a character.
    void keyboardAndSpelling()
    {
        TempMythfolio file;
        WhenShown([&](winStructuredEntryEditor* w) {
            w->txtCategory()->setFocus();
            QList<QWidget*> visited{w->focusWidget()};
            // Three Tab presses starting from Subcategory must reach Title, Focus and Summary in
            // that order.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
                visited << w->focusWidget();
            }
            QCOMPARE(visited, (QList<QWidget*>{w->txtCategory(), w->txtTitle(), w->txtFocus(),
                                               w->txtSummary()}));
            // Inside the Summary, Tab inserts a tab character and focus stays put.
            QTest::keyClick(w->txtSummary(), Qt::Key_Tab);
            QCOMPARE(w->txtSummary()->toPlainText(), "\t");
            QCOMPARE(w->focusWidget(), w->txtSummary());
            // Both text areas carry a SpellHighlighter as a child of their document.
            QVERIFY(w->txtSummary()->document()->findChild<SpellHighlighter*>());
            QVERIFY(w->txtDetails()->document()->findChild<SpellHighlighter*>());
        });
        winStructuredEntryEditor editor;
        // No Save is pressed in this run, so EditEntry is expected to report false.
        QVERIFY(!editor.EditEntry(file.ptr(), 10, 0));
    }

    // Nothing is cut or folded on the way to the file.
    void textIsStoredWhole()
    {
        TempMythfolio file;
        // A 40000-character title must come back whole.
        const QString longTitle(40000, QLatin1Char('x'));
        // Accented letters, no-break spaces, guillemets and a line break; the exact comparison
        // shows that none of them is replaced, normalised or trimmed away from inside the text.
        const QString summary =
            QStringLiteral("Caf\u00E9\u00A0noir \u00AB\u00A0oui\u00A0\u00BB\nl\u00E0");
        WhenShown([&](winStructuredEntryEditor* w) {
            w->txtTitle()->setText(longTitle);
            w->txtSummary()->setPlainText(summary);
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
        });
        winStructuredEntryEditor editor;
        QVERIFY(editor.EditEntry(file.ptr(), 11, 0));
        QCOMPARE(file.scalar("SELECT Title FROM Culture_Society"), longTitle);
        QCOMPARE(file.scalar("SELECT Summary FROM Culture_Society"), summary);
    }

    void otherSectionsWriteNothing_data()
    {
        QTest::addColumn<qint64>("section");
        // Sections outside 8 to 14, on both sides and at the edges. The window still opens, with
        // the generic labels "Category" and "Focus", but Save writes nothing, shows no message and
        // leaves the window open.
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("0 worlds") << qint64(0);
        QTest::newRow("4 plot points") << qint64(4);
        QTest::newRow("7 inventory") << qint64(7);
        QTest::newRow("15 other files") << qint64(15);
        QTest::newRow("16") << qint64(16);
    }

    void otherSectionsWriteNothing()
    {
        QFETCH(qint64, section);
        TempMythfolio file;
        const qint64 before = RowsInAllSections(file);
        bool stayedOpen = false;

        WhenShown([&](winStructuredEntryEditor* w) {
            QCOMPARE(w->windowTitle(), "New " + SectionSingularName(section));
            QCOMPARE(w->lblCategory()->text(), "Category");
            QCOMPARE(w->lblFocus()->text(), "Focus");
            w->txtTitle()->setText("Stray");
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
            stayedOpen = w->isVisible();
        });
        winStructuredEntryEditor editor;
        QVERIFY(!editor.EditEntry(file.ptr(), section, 0));
        QVERIFY(stayedOpen);
        QVERIFY(MessageBox::shownMessages().isEmpty());
        // The total over all section tables must be unchanged after Save.
        QCOMPARE(RowsInAllSections(file), before);
    }

    // An entry deleted meanwhile opens empty, and saving it is not a success.
    void deletedEntryIsNotSaved()
    {
        TempMythfolio file;
        bool stayedOpen = false;
        WhenShown([&](winStructuredEntryEditor* w) {
            QCOMPARE(w->windowTitle(), "Edit Goal Entry");
            QVERIFY(w->txtTitle()->text().isEmpty());
            w->txtTitle()->setText("Ghost");
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
            QCOMPARE(MessageBox::lastMessage(),
                     "Unable to save entry: the record no longer exists.");
            stayedOpen = w->isVisible();
        });
        winStructuredEntryEditor editor;
        // ID 42 does not exist in a fresh file. The window opens as an edit with empty fields, and
        // Save reports the missing record without inserting a new row.
        QVERIFY(!editor.EditEntry(file.ptr(), 8, 42));
        QVERIFY(stayedOpen);
        QCOMPARE(file.count("Goals"), 0);
    }

    void failedLoadDoesNotOpen()
    {
        TempMythfolio file;
        // Without the Themes table the load fails, the dialog never opens, and the SQLite error
        // text follows "Unable to load entry: ".
        file.db().exec("DROP TABLE Themes");
        winStructuredEntryEditor editor;
        const ModalRun run =
            RunModal([&] { return editor.EditEntry(file.ptr(), 9, 3); }, [](QDialog*) {});
        QVERIFY(!run.result);
        QVERIFY(!run.opened);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Unable to load entry: no such table: Themes"});
    }

    // A refused write keeps the window and the text, and a second Save can succeed.
    void failedSaveKeepsTheWindow()
    {
        TempMythfolio file;
        // The trigger aborts every insert into Lore_History, and its message is shown after
        // "Unable to save entry: ".
        file.db().exec("CREATE TRIGGER NoLore BEFORE INSERT ON Lore_History "
                       "BEGIN SELECT RAISE(ABORT, 'the archive is sealed'); END");
        WhenShown([&](winStructuredEntryEditor* w) {
            w->txtTitle()->setText("  Founding  ");
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
            QCOMPARE(MessageBox::shownMessages(),
                     QStringList{"Unable to save entry: the archive is sealed"});
            QVERIFY(w->isVisible());
            // The field still holds the untrimmed text; trimming applies only to what is written.
            QCOMPARE(w->txtTitle()->text(), "  Founding  ");
            // With the trigger dropped inside the callback, the second Save succeeds, EditEntry
            // returns true and the trimmed "Founding" is stored.
            file.db().exec("DROP TRIGGER NoLore");
            QTest::mouseClick(w->btnSave(), Qt::LeftButton);
        });
        winStructuredEntryEditor editor;
        QVERIFY(editor.EditEntry(file.ptr(), 12, 0));
        QCOMPARE(file.scalar("SELECT Title FROM Lore_History"), "Founding");
    }
};

QTEST_MAIN(TestStructuredEditor)
#include "test_structured_editor.moc"
