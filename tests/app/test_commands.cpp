/*
 * Drives the main window's record commands (New, Edit, Delete, Links, Story Profile, Open,
 * documentation and export) through the dialog and message seams, then checks both the database
 * and the section lists. Fixture seeds a temporary mythfolio with two worlds, a location and a
 * character in the first world, a second character, an interaction between the two characters and
 * a lore entry, and keeps their row IDs. A test typically loads the file through the menu, picks a
 * section and a row by tag, primes a message-box answer or a WhenShown callback, and only then
 * calls the handler, because the dialog or confirmation is answered while the handler runs.
 */
#include "MainWindowHarness.h"

#include "data/MythfolioSupport.h"
#include "support/DesktopRecorder.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/main/MainMenuBar.h"

#include <SQLiteCpp/Statement.h>

#include <QLabel>

#include <optional>

namespace {

// The IDs returned by insert are later matched against row tags and written into Entry_Links rows.
struct Fixture {
    TempMythfolio file;
    qint64 world = 0, otherWorld = 0, location = 0, character = 0, otherCharacter = 0;
    qint64 interaction = 0, lore = 0;

    Fixture()
    {
        // Aether is inserted before Brume, so deleting Aether leaves Brume as the only world.
        world = file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        otherWorld = file.insert("INSERT INTO Worlds (Name) VALUES ('Brume')");
        location = file.insert("INSERT INTO Locations (Name, World_ID) VALUES ('Port', " +
                               std::to_string(world) + ")");
        // Mira's home world is Aether, which shows in column 2 of the characters list; Aron has no
        // home world.
        character = file.insert("INSERT INTO Characters (Name, Home_World_ID) VALUES ('Mira', " +
                                std::to_string(world) + ")");
        otherCharacter = file.insert("INSERT INTO Characters (Name) VALUES ('Aron')");
        // The interaction joins Mira and Aron, so deleting either character reaches it.
        interaction = file.insert(
            "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type) "
            "VALUES (" +
            std::to_string(character) + ", " + std::to_string(otherCharacter) + ", 'Rivals')");
        lore = file.insert("INSERT INTO Lore_History (Title) VALUES ('The Fall')");
    }

    // Adds one Entry_Links row; section numbers are the same indices the window uses for
    // mSectionLists.
    void link(int fromSection, qint64 fromID, int toSection, qint64 toID)
    {
        file.insert("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
                    "Target_Record_ID) VALUES (" +
                    std::to_string(fromSection) + ", " + std::to_string(fromID) + ", " +
                    std::to_string(toSection) + ", " + std::to_string(toID) + ")");
    }

    // Counts Entry_Links rows that match a raw SQL condition; links("1") counts them all.
    qint64 links(const std::string& where)
    {
        return file.scalar("SELECT COUNT(*) FROM Entry_Links WHERE " + where).toLongLong();
    }
};

// Finds a record's row by its tag rather than its position, so tests do not depend on list order;
// returns -1 when no row has the tag.
int RowWithTag(SectionList* list, qint64 tag)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->RowTagAt(row) == tag)
            return row;
    }
    return -1;
}

// The section is chosen first so that its list is the current one before the row is selected.
void SelectRecord(winMain& window, int section, qint64 recordID)
{
    ChooseSection(window, section);
    SectionList* list = window.mSectionLists[section];
    SelectRow(list, RowWithTag(list, recordID));
}

} // namespace

class TestCommands : public WindowTest {
    Q_OBJECT
private slots:
    // Add and Story Profile need only a loaded file; Edit, Delete and Links also need a selected
    // row; Open is shown whenever a file is loaded, but it is enabled only with a row selected in
    // section 15.
    void buttonTable_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("addAndProfile");
        QTest::addColumn<bool>("editDeleteLinks");
        QTest::addColumn<bool>("openShown");
        QTest::addColumn<bool>("openEnabled");
        QTest::newRow("no file") << false << 0 << false << false << false << false << false;
        QTest::newRow("no file, other files")
            << false << 15 << false << false << false << false << false;
        QTest::newRow("file, no row") << true << 0 << false << true << false << true << false;
        QTest::newRow("file, row, worlds") << true << 0 << true << true << true << true << false;
        QTest::newRow("file, row, meta") << true << 14 << true << true << true << true << false;
        QTest::newRow("file, row, other files")
            << true << 15 << true << true << true << true << true;
        QTest::newRow("file, no row, other files")
            << true << 15 << false << true << false << true << false;
    }
    void buttonTable()
    {
        QFETCH(bool, open);
        QFETCH(int, section);
        QFETCH(bool, selected);
        // One row in each of sections 0, 14 and 15, so selecting row 0 finds a record in whichever
        // section a data row names.
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        file.insert("INSERT INTO Meta_Production (Title) VALUES ('Draft')");
        file.insert("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Map', '/m.png')");
        auto window = NewMainWindow();
        if (open)
            LoadThroughMenu(*window, file.path());
        ChooseSection(*window, section);
        if (selected)
            SelectRow(window->mSectionLists[section], 0);
        QTEST(window->btnAdd->isEnabled(), "addAndProfile");
        QTEST(window->btnStoryProfile->isEnabled(), "addAndProfile");
        QTEST(window->btnEdit->isEnabled(), "editDeleteLinks");
        QTEST(window->btnDelete->isEnabled(), "editDeleteLinks");
        QTEST(window->btnLinks->isEnabled(), "editDeleteLinks");
        QTEST(!window->btnOpen->isHidden(), "openShown");
        QTEST(window->btnOpen->isEnabled(), "openEnabled");
    }

    void buttonsFollowTheCurrentSectionOnly()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Map', '/m.png')");
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        SelectRecord(*window, 15, window->lstOtherFiles->RowTagAt(0));
        QVERIFY(window->btnOpen->isEnabled());
        // Changing the tab does not go through the sidebar; the window notices only at its next
        // poll of the tab panel, so the test waits for that poll before checking.
        window->tabSections->setCurrentIndex(0);
        WaitForTabPoll(*window);
        QVERIFY(!window->btnEdit->isEnabled());
        QVERIFY(!window->btnOpen->isEnabled());
        QVERIFY(!window->btnOpen->isHidden());
        // Coming back to section 15 finds its row still selected, so Edit and Open are enabled
        // again without a reselect.
        ChooseSection(*window, 15);
        QVERIFY(window->btnEdit->isEnabled());
        QVERIFY(window->btnOpen->isEnabled());
    }

    void addAndEditPreconditions()
    {
        auto window = NewMainWindow();
        // A click on a disabled button does nothing, so only the direct call below produces the
        // message.
        QTest::mouseClick(window->btnAdd, Qt::LeftButton); // disabled: nothing
        window->HandleAddAction();
        QCOMPARE(MessageBox::shownMessages(), QStringList{"Create or load a mythfolio first."});
        // Edit without a file adds no second message.
        window->HandleEditAction();
        QCOMPARE(MessageBox::shownMessages().size(), 1);

        Fixture fixture;
        LoadThroughMenu(*window, fixture.file.path());
        ChooseSection(*window, 0);
        // With a file but no row, Edit asks for a selection and leaves no dialog open.
        window->HandleEditAction();
        QCOMPARE(MessageBox::lastMessage(), QString("Select a record to edit."));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // New opens the section's own editor for a new record; Cancel leaves the
    // list as it was.
    void addOpensTheSectionsEditor_data()
    {
        // Sections 0 to 7 each have their own editor class, 8 to 14 share the structured-entry
        // editor and 15 uses the other-file editor.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("editor");
        const char* editors[] = {"winWorldEditor",       "winLocationEditor",  "winCharacterEditor",
                                 "winTimelineEditor",    "winPlotPointEditor", "winWorldRuleEditor",
                                 "winInteractionEditor", "winInventoryEditor"};
        for (int section = 0; section < 8; ++section)
            QTest::addRow("%d", section) << section << editors[section];
        for (int section = 8; section <= 14; ++section)
            QTest::addRow("%d", section) << section << "winStructuredEntryEditor";
        QTest::newRow("15") << 15 << "winOtherFileEditor";
    }
    void addOpensTheSectionsEditor()
    {
        QFETCH(int, section);
        QFETCH(QString, editor);
        Fixture fixture;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        ChooseSection(*window, section);
        const int rows = window->mSectionLists[section]->topLevelItemCount();
        QString opened, title;
        // The callback records the dialog's class and title and presses Escape, which cancels it;
        // it has run by the time HandleAddAction returns, so opened and title can be checked right
        // after.
        WhenShown([&](QDialog* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            title = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window->HandleAddAction();
        QCOMPARE(opened, editor);
        QVERIFY2(title.startsWith("New ") || title.startsWith("Add "), qPrintable(title));
        // A cancelled New adds no row to the list.
        QCOMPARE(window->mSectionLists[section]->topLevelItemCount(), rows);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A saved edit shows at once, in its own list and in the lists that show
    // the renamed world.
    void savedEditReloadsTheListsThatShowIt()
    {
        Fixture fixture;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        SelectRecord(*window, 0, fixture.world);
        // The callback renames the selected world and saves it, all inside HandleEditAction.
        WhenShown([](QDialog* dialog) {
            SetInput(dialog, "txtName", "Aetheria");
            Click(dialog, "btnSave");
        });
        window->HandleEditAction();
        QCOMPARE(fixture.file.scalar("SELECT Name FROM Worlds WHERE ID = " +
                                     std::to_string(fixture.world)),
                 QString("Aetheria"));
        QCOMPARE(window->lstWorlds->CellTextAt(RowWithTag(window->lstWorlds, fixture.world), 0),
                 QString("Aetheria"));
        // Port belongs to Aether, so column 1 of its row shows the new world name without the list
        // being reselected.
        QCOMPARE(window->lstLocations->CellTextAt(0, 1), QString("Aetheria"));
        QCOMPARE(window->lstCharacters->CellTextAt(
                     RowWithTag(window->lstCharacters, fixture.character), 2),
                 QString("Aetheria"));
    }

    void deleteConfirmationNamesTheSection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("message");
        QTest::newRow("world") << 0 << "Delete World?";
        QTest::newRow("character") << 2 << "Delete Character?";
        QTest::newRow("lore") << 12 << "Delete Lore & History Entry?";
    }
    void deleteConfirmationNamesTheSection()
    {
        QFETCH(int, section);
        QFETCH(QString, message);
        Fixture fixture;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        ChooseSection(*window, section);
        SectionList* list = window->mSectionLists[section];
        SelectRow(list, 0);
        const int rows = list->topLevelItemCount();
        // Answering no leaves the list, its selection and the table untouched; the table count
        // equals the list count because every fixture row is listed.
        MessageBox::setNextAnswer(false);
        QTest::mouseClick(window->btnDelete, Qt::LeftButton);
        QCOMPARE(MessageBox::shownMessages(), QStringList{message});
        QCOMPARE(list->topLevelItemCount(), rows);
        QCOMPARE(list->SelectedRowIndex(), 0);
        QCOMPARE(fixture.file.count(MythfolioSupport::TableNameForSection(section).toStdString()),
                 qint64(rows));
    }

    void deleteWithoutRowOrFileDoesNothing()
    {
        auto window = NewMainWindow();
        window->HandleDeleteAction();
        Fixture fixture;
        LoadThroughMenu(*window, fixture.file.path());
        ChooseSection(*window, 0);
        // Even with yes primed, no selected row means no confirmation is asked and both worlds
        // remain.
        MessageBox::setNextAnswer(true);
        window->HandleDeleteAction();
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QCOMPARE(fixture.file.count("Worlds"), 2);
    }

    void deletingAWorldClearsItsNameEverywhere()
    {
        Fixture fixture;
        // Three links: Aether to Mira, Port to Aether and Brume to Mira; only Brume's link touches
        // neither side of the deleted world, so one remains afterwards.
        fixture.link(0, fixture.world, 2, fixture.character);
        fixture.link(1, fixture.location, 0, fixture.world);
        fixture.link(0, fixture.otherWorld, 2, fixture.character);
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        QCOMPARE(window->lstLocations->CellTextAt(0, 1), QString("Aether"));
        SelectRecord(*window, 0, fixture.world);
        MessageBox::setNextAnswer(true);
        QTest::mouseClick(window->btnDelete, Qt::LeftButton);

        QCOMPARE(fixture.file.count("Worlds"), 1);
        QCOMPARE(fixture.links("1"), 1);
        // Port is kept with its World_ID set to NULL; scalar reports NULL as <NULL>.
        QCOMPARE(fixture.file.scalar("SELECT World_ID FROM Locations"), QString("<NULL>"));
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 1);
        QCOMPARE(window->lstWorlds->CellTextAt(0, 0), QString("Brume"));
        QCOMPARE(window->lstLocations->CellTextAt(0, 1), QString());
        QCOMPARE(window->lstCharacters->CellTextAt(
                     RowWithTag(window->lstCharacters, fixture.character), 2),
                 QString());
        // After the delete no row is selected, which disables Delete.
        QVERIFY(!window->btnDelete->isEnabled());
        QCOMPARE(MessageBox::shownMessages(), QStringList{"Delete World?"});
    }

    void deletingACharacterDropsItsInteractions()
    {
        Fixture fixture;
        fixture.link(2, fixture.character, 0, fixture.world);
        fixture.link(6, fixture.interaction, 0, fixture.world);
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        // Checks that the interaction is listed before the delete, so its removal below is a real
        // change.
        QCOMPARE(window->lstInteractions->topLevelItemCount(), 1);
        SelectRecord(*window, 2, fixture.character);
        MessageBox::setNextAnswer(true);
        window->HandleDeleteAction();

        QCOMPARE(fixture.file.count("Characters"), 1);
        QCOMPARE(fixture.file.count("Interactions"), 0);
        // The cascade removes the interaction, not its links.
        QCOMPARE(fixture.links("Source_Section = 2"), 0);
        QCOMPARE(fixture.links("Source_Section = 6"), 1);
        QCOMPARE(window->lstInteractions->topLevelItemCount(), 0);
        QCOMPARE(window->lstCharacters->topLevelItemCount(), 1);
    }

    void deletingAStructuredEntry()
    {
        Fixture fixture;
        fixture.link(12, fixture.lore, 0, fixture.world);
        // Two links start out: the section 12 link from the lore entry, and a link that reuses the
        // same ID in sections 0 and 2.
        fixture.link(0, fixture.lore, 2, fixture.lore); // same number, other sections
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        SelectRecord(*window, 12, fixture.lore);
        MessageBox::setNextAnswer(true);
        window->HandleDeleteAction();
        QCOMPARE(fixture.file.count("Lore_History"), 0);
        // Only the link whose source is section 12 with the lore ID goes; the other link shares
        // the number but survives, leaving one row.
        QCOMPARE(fixture.links("Source_Section = 12 AND Source_Record_ID = " +
                               std::to_string(fixture.lore)),
                 0);
        QCOMPARE(fixture.file.count("Entry_Links"), 1);
        QCOMPARE(window->lstLoreHistory->topLevelItemCount(), 0);
    }

    void deletingARowWhoseRecordIsGone()
    {
        Fixture fixture;
        fixture.link(6, fixture.interaction, 0, fixture.world);
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        // The interaction is deleted behind the window's back, so its row is still listed; the
        // delete must still clear its link and drop the row, showing only the confirmation.
        fixture.file.db().exec("DELETE FROM Interactions");
        SelectRecord(*window, 6, fixture.interaction);
        MessageBox::setNextAnswer(true);
        window->HandleDeleteAction();
        QCOMPARE(fixture.file.count("Entry_Links"), 0);
        QCOMPARE(window->lstInteractions->topLevelItemCount(), 0);
        QCOMPARE(MessageBox::shownMessages().size(), 1);
    }

    void aFailedDeleteChangesNothing()
    {
        Fixture fixture;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, fixture.file.path());
        SelectRecord(*window, 2, fixture.character);
        // The links statement fails after the record statement has run.
        window->mDB->exec("DROP TABLE Entry_Links");
        MessageBox::setNextAnswer(true);
        window->HandleDeleteAction();
        // The error carries SQLite's message; the record delete that ran first is undone with it,
        // so both tables keep their counts and the lists keep their rows.
        QCOMPARE(MessageBox::lastMessage(),
                 QString("Unable to delete record: no such table: Entry_Links"));
        QCOMPARE(fixture.file.count("Characters"), 2);
        QCOMPARE(fixture.file.count("Interactions"), 1);
        QCOMPARE(window->lstCharacters->topLevelItemCount(), 2);
        QCOMPARE(window->lstInteractions->topLevelItemCount(), 1);
        // The selection is cleared after the failure, which is why Delete is disabled.
        QCOMPARE(window->lstCharacters->SelectedRowIndex(), -1);
        QVERIFY(!window->btnDelete->isEnabled());
    }

    void linksCommand()
    {
        auto window = NewMainWindow();
        // Unlike Add, Links without a file shows no message at all.
        window->HandleLinksAction();
        QVERIFY(MessageBox::shownMessages().isEmpty());
        Fixture fixture;
        LoadThroughMenu(*window, fixture.file.path());
        ChooseSection(*window, 1);
        window->HandleLinksAction();
        QCOMPARE(MessageBox::lastMessage(), QString("Select a record to manage links."));
        SelectRow(window->lstLocations, 0);
        // Saved to prove that opening the link manager leaves the status line unchanged.
        const QString status = window->lblStatus->text();
        // Cleared so that the emptiness check below sees only the call that opens the dialog.
        MessageBox::clearShown();
        QString source;
        WhenShown([&](QDialog* dialog) {
            QCOMPARE(dialog->metaObject()->className(), "winLinkManager");
            source = dialog->findChild<QLabel*>("lblSourceValue")->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window->HandleLinksAction();
        // The source label joins the section's title with the record's name.
        QCOMPARE(source, QString("Locations: Port"));
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QCOMPARE(window->lblStatus->text(), status);
        QCOMPARE(window->lstLocations->SelectedRowIndex(), 0);
    }

    void storyProfileCommand()
    {
        auto window = NewMainWindow();
        // The Story Profile command also needs a loaded file.
        window->HandleStoryProfileAction();
        QCOMPARE(MessageBox::lastMessage(), QString("Create or load a mythfolio first."));
        TempMythfolio file;
        LoadThroughMenu(*window, file.path());
        const QString status = window->lblStatus->text();
        // The profile window must be the one opened; Escape cancels it, and the status line stays
        // as it was.
        WhenShown([](QDialog* dialog) {
            QCOMPARE(dialog->metaObject()->className(), "winStoryProfileEditor");
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window->HandleStoryProfileAction();
        QCOMPARE(window->lblStatus->text(), status);
    }

    void openCommand_data()
    {
        // "@here" becomes a real file in a temporary directory; handled says whether a
        // DesktopRecorder takes the open request, and the last row, which has none, expects the
        // open to fail. A blank path is not treated as empty: its spaces appear in the message.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("opened");
        QTest::newRow("existing file") << "@here" << true << QString() << true;
        QTest::newRow("empty path")
            << "" << true << "No file path specified for this entry." << false;
        QTest::newRow("blank path")
            << "   " << true << "The file could not be found at:    " << false;
        QTest::newRow("moved file") << "/no/such/map.png" << true
                                    << "The file could not be found at: /no/such/map.png" << false;
        QTest::newRow("platform cannot open")
            << "@here" << false << "Unable to open the file: @here" << false;
    }
    void openCommand()
    {
        QFETCH(QString, path);
        QFETCH(bool, handled);
        QFETCH(QString, message);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString existing = dir.filePath("map.txt");
        // Creates the file empty so that the existence check passes.
        QFile(existing).open(QIODevice::WriteOnly);
        path.replace("@here", existing);
        message.replace("@here", existing);

        TempMythfolio file;
        // A bound parameter stores the path exactly as given, including an empty or all-blank one.
        SQLite::Statement insert(file.db(), "INSERT INTO Other_Files (File_Name, File_Path) "
                                            "VALUES ('Map', ?)");
        insert.bind(1, path.toStdString());
        insert.exec();
        std::optional<DesktopRecorder> desktop;
        if (handled)
            desktop.emplace();
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        SelectRow(window->lstOtherFiles, 0);
        window->HandleOpenAction(); // not the current section: nothing
        QVERIFY(MessageBox::shownMessages().isEmpty());
        ChooseSection(*window, 15);
        window->HandleOpenAction();
        // Without a recorder no URL is recorded, so only the message is checked.
        const QList<QUrl> urls = desktop ? desktop->opened : QList<QUrl>();
        QCOMPARE(MessageBox::lastMessage(), message);
        QCOMPARE(urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(urls.first(), QUrl::fromLocalFile(existing));
    }

    void openWithoutRow()
    {
        TempMythfolio file;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        ChooseSection(*window, 15);
        // With no row selected in section 15, Open asks for a selection.
        window->HandleOpenAction();
        QCOMPARE(MessageBox::lastMessage(), QString("Select a file to open."));
    }

    void documentationOpensTheGuideBesideTheProgram()
    {
        DesktopRecorder desktop;
        auto window = NewMainWindow();
        // A working directory other than the program's shows that the guide is looked for beside
        // the executable, not relative to the current directory.
        QDir::setCurrent(QDir::tempPath());
        MainMenuBar::instance()->Node("HelpDocumentation")->trigger();
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(
                                     QCoreApplication::applicationDirPath() + "/User.html")});
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void exportsThroughTheMenu()
    {
        auto window = NewMainWindow();
        const QString status = window->lblStatus->text();
        // Each of the three exports reports the same no-file message and leaves the status line
        // unchanged.
        for (const char* item : {"FileExportToWord", "FileExportToExcel", "FileExportToPDF"})
            MainMenuBar::instance()->Node(item)->trigger();
        QCOMPARE(MessageBox::shownMessages(), QStringList(3, "No mythfolio is currently loaded."));
        QCOMPARE(window->lblStatus->text(), status);

        TempMythfolio file("Tales.Mythfolio");
        LoadThroughMenu(*window, file.path());
        MainMenuBar::instance()->Node("FileExportToWord")->trigger();
        // The suggested name keeps the file's base name, Tales, and swaps the .Mythfolio extension
        // for .docx.
        QCOMPARE(FileDialog::requests().last().suggestedName, QString("Tales.docx"));
    }

    void menuBindingsEndWithTheWindow()
    {
        {
            // The window is destroyed at the end of this block; had its menu bindings outlived it,
            // the trigger below would show the no-file message.
            auto window = NewMainWindow();
        }
        MessageBox::clearShown();
        MainMenuBar::instance()->Node("FileExportToWord")->trigger();
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
