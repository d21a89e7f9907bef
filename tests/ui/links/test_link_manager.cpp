/*
 * Drives the link manager window through EditLinks against a temporary mythfolio, checking what
 * the window shows and what ends up in Entry_Links. AddFixture seeds named entries and links; some
 * links leave the source entry Bob and some do not, and kFixtureRows is the list the outgoing ones
 * must produce. Each test hands its in-window checks to WhenShown before calling EditLinks, then
 * checks the database once EditLinks has returned. MessageBox runs in test mode and its record is
 * cleared in init, so a test can compare the exact messages it caused.
 */
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"
#include "ui/links/winLinkManager.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The source entry is the character Bob (section 2, ID 7).
constexpr qint64 kBob = 7;

// Seeds sections 0, 2 and 8, with World names whose byte order differs from their case-blind
// order, and seven links. Five leave Bob (2,7); one points at Location 99, which has no entry, so
// its target shows empty. The link from Eve and the link from World 7 share Bob's section or ID
// but not both, so they must stay out of his list. Goal 0 'Zero' lets a test pick a target with ID
// 0.
void AddFixture(TempMythfolio& file)
{
    file.db().exec("INSERT INTO Worlds (ID, Name) VALUES (1, 'Zeta'), (2, 'alpha'), "
                   "(3, 'Aether'), (7, 'Bobland')");
    file.db().exec("INSERT INTO Characters (ID, Name) VALUES (3, 'Cara'), (5, 'Eve'), (7, 'Bob')");
    file.db().exec("INSERT INTO Goals (ID, Title) VALUES (2, 'Win'), (0, 'Zero')");
    file.db().exec(
        "INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
        "Target_Record_ID, Link_Label, Notes) VALUES "
        "(2, 7, 2, 5, 'rival', 'since school'), (2, 7, 0, 2, 'home', ''), "
        "(2, 7, 2, 3, 'friend', NULL), (2, 7, 8, 2, 'drives', 'n'), (2, 7, 1, 99, 'lost', ''), "
        "(2, 5, 2, 7, 'incoming', ''), (0, 7, 0, 1, 'other source', '')");
}

// Item captions in popup order; they line up index by index with PopupTags.
QStringList PopupTexts(const QComboBox* popup)
{
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i)
        texts << popup->itemText(i);
    return texts;
}

// The record ID behind each item, read as a qint64; for example, 7 behind 'Bobland'.
QList<qint64> PopupTags(const QComboBox* popup)
{
    QList<qint64> tags;
    for (int i = 0; i < popup->count(); ++i)
        tags << popup->itemData(i).toLongLong();
    return tags;
}

// Joins a row's four columns with '|', so an empty target or empty notes still keeps its place, as
// in 'Locations||lost|'.
QStringList ListRows(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join('|');
    }
    return rows;
}

QStringList HeaderTexts(const QTreeWidget* list)
{
    const QTreeWidgetItem* header = list->headerItem();
    return {header->text(0), header->text(1), header->text(2), header->text(3)};
}

// Sets the section first, because that refills the record popup. findText gives -1 for a name the
// section lacks, which leaves no record chosen, as the empty-name refusal in section 9 needs.
void ChooseTarget(winLinkManager* w, int section, const QString& entry)
{
    w->popupTargetSection()->setCurrentIndex(section);
    w->popupTargetRecord()->setCurrentIndex(w->popupTargetRecord()->findText(entry));
}

// Bob's outgoing links as the list must show them, sorted by target section, then target ID: World
// 2, Location 99, Characters 3 and 5, Goal 2. The NULL notes of 'friend' show as empty.
const QStringList kFixtureRows = {"Worlds|alpha|home|", "Locations||lost|",
                                  "Characters|Cara|friend|", "Characters|Eve|rival|since school",
                                  "Goal|Win|drives|n"};

} // namespace

class TestLinkManager : public WindowTest {
    Q_OBJECT
private slots:
    // Test mode lets shownMessages report what was shown; clearing it before each test keeps one
    // test's messages out of another's comparisons.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    // Before EditLinks the window has no database and no source, its list is empty with blank
    // headers, and the delete button is still enabled.
    void freshWindow()
    {
        winLinkManager window;
        QVERIFY(!window.mDB);
        QCOMPARE(window.mSourceSection, 0);
        QCOMPARE(window.mSourceRecordID, 0);
        QVERIFY(window.mSourceDisplayName.isEmpty());
        QCOMPARE(window.windowTitle(), "Manage Links");
        QCOMPARE(window.popupTargetSection()->currentIndex(), -1);
        QCOMPARE(window.popupTargetRecord()->count(), 0);
        QCOMPARE(window.lstLinks()->topLevelItemCount(), 0);
        QCOMPARE(HeaderTexts(window.lstLinks()), QStringList({"", "", "", ""}));
        QVERIFY(window.btnDeleteLink()->isEnabled());
    }

    // The window opens on the source entry, offers sections 0 to 12 and lists
    // only its outgoing links by target section, then target ID.
    void opensOnTheEntry()
    {
        TempMythfolio file;
        AddFixture(file);
        WhenShown([&](winLinkManager* w) {
            // Headers, record list and section list are filled only once EditLinks runs;
            // freshWindow shows them empty before that.
            QCOMPARE(w->size(), QSize(760, 620));
            QCOMPARE(w->lblSourceValue()->text(), "Characters: Bob");
            QCOMPARE(PopupTexts(w->popupTargetSection()),
                     QStringList({"Worlds", "Locations", "Characters", "Timeline", "Plot Points",
                                  "World Rules", "Interactions", "Inventory", "Goal", "Theme",
                                  "Constant", "Culture & Society", "Lore & History"}));
            QCOMPARE(PopupTags(w->popupTargetSection()),
                     (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
            // The first section is chosen on opening, so its records are already listed and the
            // first one is picked.
            QCOMPARE(w->popupTargetSection()->currentIndex(), 0);
            // SQLite's byte order: capitals before lower case.
            QCOMPARE(PopupTexts(w->popupTargetRecord()),
                     QStringList({"Aether", "Bobland", "Zeta", "alpha"}));
            QCOMPARE(PopupTags(w->popupTargetRecord()), (QList<qint64>{3, 7, 1, 2}));
            QCOMPARE(w->popupTargetRecord()->currentIndex(), 0);
            QCOMPARE(HeaderTexts(w->lstLinks()),
                     QStringList({"Section", "Target", "Relationship", "Notes"}));
            QCOMPARE(ListRows(w->lstLinks()), kFixtureRows);
            QVERIFY(w->lstLinks()->selectedItems().isEmpty());
            // Nothing is selected on opening, so delete starts disabled.
            QVERIFY(!w->btnDeleteLink()->isEnabled());
            // Close ends the window, after which EditLinks returns true.
            QTest::mouseClick(w->btnClose(), Qt::LeftButton);
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    // Sections 15 and 99 lie outside the 13 link targets, yet the label still names them, with 99
    // falling back to 'Entries'. An empty name keeps the blank after the colon.
    void sourceLabel_data()
    {
        QTest::addColumn<qint64>("section");
        QTest::addColumn<QString>("displayText");
        QTest::addColumn<QString>("label");
        QTest::newRow("goal") << qint64(8) << "Win"
                              << "Goal: Win";
        QTest::newRow("other file") << qint64(15) << "map.png"
                                    << "Other Files: map.png";
        QTest::newRow("empty name") << qint64(6) << ""
                                    << "Interactions: ";
        QTest::newRow("markup") << qint64(2) << "<b>x</b>"
                                << "Characters: <b>x</b>";
        QTest::newRow("unknown section") << qint64(99) << "x"
                                         << "Entries: x";
    }

    void sourceLabel()
    {
        QFETCH(qint64, section);
        QFETCH(QString, displayText);
        QFETCH(QString, label);
        TempMythfolio file;
        WhenShown([&](winLinkManager* w) {
            QCOMPARE(w->lblSourceValue()->text(), label);
            // Plain text format is why '<b>x</b>' shows literally rather than as bold.
            QCOMPARE(w->lblSourceValue()->textFormat(), Qt::PlainText);
        });
        winLinkManager window;
        // The file has no entries, so the label comes from the section and display text passed in,
        // not from a lookup.
        QVERIFY(window.EditLinks(file.ptr(), section, 1, displayText));
    }

    // Switching section refills the records. Characters also lists Bob, because only the add step
    // refuses the entry itself. Theme has no entries, which leaves index -1, and going back to
    // Worlds brings all four again.
    void choosingASectionListsItsEntries()
    {
        TempMythfolio file;
        AddFixture(file);
        WhenShown([&](winLinkManager* w) {
            QComboBox* records = w->popupTargetRecord();
            w->popupTargetSection()->setCurrentIndex(2);
            QCOMPARE(PopupTexts(records), QStringList({"Bob", "Cara", "Eve"}));
            QCOMPARE(PopupTags(records), (QList<qint64>{7, 3, 5}));
            QCOMPARE(records->currentIndex(), 0);
            w->popupTargetSection()->setCurrentIndex(9);
            QCOMPARE(records->count(), 0);
            QCOMPARE(records->currentIndex(), -1);
            w->popupTargetSection()->setCurrentIndex(0);
            QCOMPARE(records->count(), 4);
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    // The same ID in another section and another entry of the own section are
    // both valid targets; texts are trimmed, empty ones stored as ''.
    void addLink()
    {
        TempMythfolio file;
        AddFixture(file);
        const qint64 before = file.count("Entry_Links");
        WhenShown([&](winLinkManager* w) {
            // World 7 'Bobland' shares Bob's ID but not his section.
            ChooseTarget(w, 0, "Bobland");
            QTest::keyClicks(w->txtRelationship(), "  ally  ");
            w->txtNotes()->setPlainText("\n  line one\n  line two \n");
            QTest::mouseClick(w->btnAddLink(), Qt::LeftButton);
            // After an add both texts clear, but the chosen target stays for the next link.
            QVERIFY(w->txtRelationship()->text().isEmpty());
            QVERIFY(w->txtNotes()->toPlainText().isEmpty());
            QCOMPARE(w->popupTargetSection()->currentIndex(), 0);
            QCOMPARE(w->popupTargetRecord()->currentText(), "Bobland");
            // World 7 sorts after World 2 'alpha' into row 1. The notes lose only their leading
            // and trailing space and line breaks; the indentation inside stays.
            QCOMPARE(ListRows(w->lstLinks()).at(1), "Worlds|Bobland|ally|line one\n  line two");

            // A second link to Eve, who already has 'rival', this time with empty texts: a
            // repeated target is added, not refused.
            ChooseTarget(w, 2, "Eve");
            QTest::mouseClick(w->btnAddLink(), Qt::LeftButton);
            QCOMPARE(w->lstLinks()->topLevelItemCount(), kFixtureRows.size() + 2);
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));

        QVERIFY(MessageBox::shownMessages().isEmpty());
        QCOMPARE(file.count("Entry_Links"), before + 2);
        QCOMPARE(file.scalar("SELECT Source_Section || ',' || Source_Record_ID || ',' || "
                             "Target_Section || ',' || Target_Record_ID || '|' || Link_Label || "
                             "'|' || Notes FROM Entry_Links WHERE Link_Label = 'ally'"),
                 "2,7,0,7|ally|line one\n  line two");
        // ORDER BY ID DESC picks the newest link to Eve. quote() of two empty strings gives '''' ,
        // which tells them apart from NULL.
        QCOMPARE(file.scalar("SELECT quote(Link_Label) || quote(Notes) FROM Entry_Links "
                             "WHERE Target_Section = 2 AND Target_Record_ID = 5 ORDER BY ID DESC"),
                 "''''");
    }

    // The three ways the add step refuses: no record chosen, a target whose ID is 0, and Bob
    // himself in Characters.
    void refusals_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("section without entries") << 9 << ""
                                                 << "Choose a target section and target entry.";
        QTest::newRow("entry with ID 0") << 8 << "Zero"
                                         << "Choose a valid target entry.";
        QTest::newRow("the entry itself") << 2 << "Bob"
                                          << "An entry can not link to itself.";
    }

    // A refused choice changes nothing: no row, the inputs and the focus stay.
    void refusals()
    {
        QFETCH(int, section);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        TempMythfolio file;
        AddFixture(file);
        const qint64 before = file.count("Entry_Links");
        WhenShown([&](winLinkManager* w) {
            ChooseTarget(w, section, entry);
            w->txtNotes()->setPlainText("  notes  ");
            w->txtRelationship()->setFocus();
            QTest::keyClicks(w->txtRelationship(), " keep ");
            // Return in the relationship field triggers the add without clicking the button.
            QTest::keyClick(w->txtRelationship(), Qt::Key_Return);
            QCOMPARE(MessageBox::shownMessages(), QStringList{message});
            QCOMPARE(w->txtRelationship()->text(), " keep ");
            QCOMPARE(w->txtNotes()->toPlainText(), "  notes  ");
            // Focus goes back to the relationship field once the message is dismissed.
            QCOMPARE(w->focusWidget(), w->txtRelationship());
            QCOMPARE(w->popupTargetSection()->currentIndex(), section);
            QCOMPARE(ListRows(w->lstLinks()), kFixtureRows);
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));
        QCOMPARE(file.count("Entry_Links"), before);
    }

    // Row 3 is Eve's 'rival' link. Deleting it leaves nothing selected, so delete disables again.
    // Only that row leaves the table, which drops from 7 links to 6, keeping the incoming and
    // other-source links.
    void deleteLink()
    {
        TempMythfolio file;
        AddFixture(file);
        WhenShown([&](winLinkManager* w) {
            QTreeWidget* list = w->lstLinks();
            list->topLevelItem(3)->setSelected(true);
            QVERIFY(w->btnDeleteLink()->isEnabled());
            QTest::mouseClick(w->btnDeleteLink(), Qt::LeftButton);
            QStringList remaining = kFixtureRows;
            remaining.removeAt(3);
            QCOMPARE(ListRows(list), remaining);
            QVERIFY(list->selectedItems().isEmpty());
            QVERIFY(!w->btnDeleteLink()->isEnabled());
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));
        QCOMPARE(file.scalar("SELECT COUNT(*) FROM Entry_Links WHERE Link_Label = 'rival'"), "0");
        QCOMPARE(file.count("Entry_Links"), 6);
    }

    // Tab walks the inputs, types a tab in the notes, and Escape is Close.
    void keyboardAndSpelling()
    {
        TempMythfolio file;
        WhenShown([&](winLinkManager* w) {
            // Three Tab presses from the section popup must reach the notes; the next Tab must go
            // into the notes as a character instead.
            w->popupTargetSection()->setFocus();
            QList<QWidget*> visited{w->focusWidget()};
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
                visited << w->focusWidget();
            }
            QCOMPARE(visited, (QList<QWidget*>{w->popupTargetSection(), w->popupTargetRecord(),
                                               w->txtRelationship(), w->txtNotes()}));
            QTest::keyClick(w->txtNotes(), Qt::Key_Tab);
            QCOMPARE(w->txtNotes()->toPlainText(), "\t");
            // The spell highlighter is attached to the notes' document.
            QVERIFY(w->txtNotes()->document()->findChild<SpellHighlighter*>());
            QTest::keyClick(w->txtNotes(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        winLinkManager window;
        // The file is empty, so there are no records to pick and no links to list.
        QVERIFY(window.EditLinks(file.ptr(), 0, 1, "Aether"));
        QCOMPARE(file.count("Entry_Links"), 0);
    }

    // Dropping Worlds breaks the record load for the first section, and dropping Entry_Links
    // breaks the list load. Each failure shows its own message with the SQLite error, records
    // first, and the window still opens.
    void loadFailuresStillOpen()
    {
        TempMythfolio file;
        file.db().exec("DROP TABLE Worlds");
        file.db().exec("DROP TABLE Entry_Links");
        WhenShown([&](winLinkManager* w) {
            QCOMPARE(MessageBox::shownMessages(),
                     QStringList({"Unable to load target entries: no such table: Worlds",
                                  "Unable to load links: no such table: Entry_Links"}));
            QCOMPARE(w->popupTargetRecord()->count(), 0);
            QCOMPARE(w->popupTargetRecord()->currentIndex(), -1);
            QCOMPARE(w->lstLinks()->topLevelItemCount(), 0);
            QVERIFY(!w->btnDeleteLink()->isEnabled());
            // With no record loaded, Add refuses just as it does for an empty section.
            QTest::mouseClick(w->btnAddLink(), Qt::LeftButton);
            QCOMPARE(MessageBox::lastMessage(), "Choose a target section and target entry.");
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));
    }

    // The triggers make every insert and delete on Entry_Links abort, and the window appends
    // SQLite's RAISE text to its message.
    void writeFailuresKeepTheWindow()
    {
        TempMythfolio file;
        AddFixture(file);
        file.db().exec("CREATE TRIGGER NoAdd BEFORE INSERT ON Entry_Links "
                       "BEGIN SELECT RAISE(ABORT, 'links are frozen'); END");
        file.db().exec("CREATE TRIGGER NoDelete BEFORE DELETE ON Entry_Links "
                       "BEGIN SELECT RAISE(ABORT, 'links are pinned'); END");
        WhenShown([&](winLinkManager* w) {
            ChooseTarget(w, 2, "Eve");
            w->txtRelationship()->setText("ally");
            w->txtNotes()->setPlainText("note");
            QTest::mouseClick(w->btnAddLink(), Qt::LeftButton);
            QCOMPARE(MessageBox::lastMessage(), "Unable to add link: links are frozen");
            // A failed add keeps the typed texts and leaves the list as it was.
            QCOMPARE(w->txtRelationship()->text(), "ally");
            QCOMPARE(w->txtNotes()->toPlainText(), "note");
            QCOMPARE(ListRows(w->lstLinks()), kFixtureRows);

            w->lstLinks()->topLevelItem(0)->setSelected(true);
            QTest::mouseClick(w->btnDeleteLink(), Qt::LeftButton);
            QCOMPARE(MessageBox::lastMessage(), "Unable to delete link: links are pinned");
            QCOMPARE(ListRows(w->lstLinks()), kFixtureRows);
            // A failed delete keeps the row and its selection, so delete stays enabled.
            QVERIFY(w->lstLinks()->topLevelItem(0)->isSelected());
            QVERIFY(w->btnDeleteLink()->isEnabled());
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 2, kBob, "Bob"));
        // Still the seven seeded links: neither write took effect.
        QCOMPARE(file.count("Entry_Links"), 7);
    }

    // With a null database EditLinks still succeeds. Sections and headers are filled, nothing is
    // loaded, and Add neither shows a message nor closes the window.
    void noConnection()
    {
        WhenShown([&](winLinkManager* w) {
            QCOMPARE(w->popupTargetSection()->count(), 13);
            QCOMPARE(w->popupTargetRecord()->count(), 0);
            QCOMPARE(HeaderTexts(w->lstLinks()),
                     QStringList({"Section", "Target", "Relationship", "Notes"}));
            QTest::mouseClick(w->btnAddLink(), Qt::LeftButton);
            QVERIFY(w->isVisible());
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(nullptr, 2, kBob, "Bob"));
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }
};

QTEST_MAIN(TestLinkManager)
#include "test_link_manager.moc"
