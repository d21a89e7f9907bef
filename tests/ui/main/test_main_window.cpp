/*
 * Checks the main window as NewMainWindow builds it: its empty starting state, its sixteen section
 * lists with their pages, captions, headers and column widths, the placement of every control
 * before and after a resize, the Tab order, the shared menu bar, and the way the sidebar and the
 * tab panel follow each other. Each test makes its own window, so no state carries over except the
 * menu bar, which is one shared instance. Tests that measure pixels or sizes first show the window
 * and pump events. The sidebar checks drive the timer in mTabMonitor through WaitForTabPoll.
 */
#include "../../app/MainWindowHarness.h"

#include "ui/main/MainMenuBar.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

// Each private slot is one QtTest case, and QTEST_MAIN runs them in the order they are declared.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // With no mythfolio open, every list is hidden and empty, and the five action buttons are
    // shown but disabled, while Open is both hidden and disabled. The tab poll is already running.
    void startState()
    {
        auto window = NewMainWindow();
        QCOMPARE(window->windowTitle(), QString("Zelkaro Mythfolio"));
        QCOMPARE(window->mDefaultTitle, QString("Zelkaro Mythfolio"));
        QVERIFY(!window->mDB);
        QVERIFY(window->mDatabaseFile.isEmpty());
        QCOMPARE(window->lblStatus->text(), QString("Create or load a mythfolio to begin."));
        QCOMPARE(window->tabSections->currentIndex(), 0);
        QCOMPARE(window->lstSidebar->currentRow(), 0);
        QCOMPARE(window->mLastTabIndex, 0);
        // QVERIFY returns from the test when it fails, so the interval below is read only from a
        // live timer.
        QVERIFY(window->mTabMonitor && window->mTabMonitor->isActive());
        QCOMPARE(window->mTabMonitor->interval(), 150);
        // A window from NewMainWindow already holds all sixteen lists before it is shown.
        QCOMPARE(window->mSectionLists.size(), 16);
        for (SectionList* list : window->mSectionLists) {
            QVERIFY(list->isHidden());
            QCOMPARE(list->topLevelItemCount(), 0);
        }
        for (QPushButton* button : {window->btnAdd, window->btnEdit, window->btnDelete,
                                    window->btnLinks, window->btnStoryProfile}) {
            // QVERIFY2 puts the button's name in the failure message, which the loop would
            // otherwise hide.
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
            QVERIFY(!button->isHidden());
        }
        QVERIFY(window->btnOpen->isHidden());
        QVERIFY(!window->btnOpen->isEnabled());
    }

    // The position in mSectionLists is the tab page's index, and each entry is the same object
    // that findChild returns for its name.
    void sectionListsInSectionOrder()
    {
        auto window = NewMainWindow();
        const QStringList names = {"lstWorlds",       "lstLocations",        "lstCharacters",
                                   "lstTimeline",     "lstPlotPoints",       "lstWorldRules",
                                   "lstInteractions", "lstInventory",        "lstGoal",
                                   "lstTheme",        "lstConstant",         "lstCultureSociety",
                                   "lstLoreHistory",  "lstMagicScienceTech", "lstMetaProduction",
                                   "lstOtherFiles"};
        for (int section = 0; section < 16; ++section) {
            SectionList* list = window->mSectionLists[section];
            QCOMPARE(list->objectName(), names[section]);
            QCOMPARE(window->findChild<SectionList*>(names[section]), list);
            // Each list lies on its own section's page.
            QVERIFY(window->tabSections->widget(section)->isAncestorOf(list));
        }
        // A second call to ConfigureLists must not append another set: the count stays 16, not 32.
        window->ConfigureLists();
        QCOMPARE(window->mSectionLists.size(), 16);
    }

    void captions()
    {
        auto window = NewMainWindow();
        const QStringList sections = {"Worlds",
                                      "Locations",
                                      "Characters",
                                      "Timeline",
                                      "Plot Points",
                                      "World Rules",
                                      "Interactions",
                                      "Inventory",
                                      "Goal",
                                      "Theme",
                                      "Constant",
                                      "Culture & Society",
                                      "Lore & History",
                                      "Magic, Science & Tech",
                                      "Meta & Production",
                                      "Other Files"};
        QCOMPARE(window->tabSections->count(), 16);
        QCOMPARE(window->lstSidebar->count(), 16);
        for (int i = 0; i < 16; ++i) {
            // Shown as written: the "&" is escaped, not a mnemonic.
            QCOMPARE(window->tabSections->tabText(i).replace("&&", "&"), sections[i] + " ");
            // For example, "Culture & Society" has one '&', so its tab text "Culture && Society "
            // must have exactly two, and "Worlds" must have none.
            QCOMPARE(window->tabSections->tabText(i).count('&'), sections[i].count('&') * 2);
            QCOMPARE(window->lstSidebar->item(i)->text(), sections[i]);
        }
        // An empty second text means the button has no tooltip at all.
        const QList<QPair<QPushButton*, QStringList>> buttons = {
            {window->btnAdd, {"New", ""}},
            {window->btnEdit, {"View/Edit", ""}},
            {window->btnDelete, {"Delete", ""}},
            {window->btnOpen, {"Open", "Open selected file with default application"}},
            {window->btnLinks, {"Links", "Manage links for the selected record"}},
            {window->btnStoryProfile, {"Genre/Tone", "Edit the story genre and tone/voice"}}};
        for (const auto& [button, texts] : buttons) {
            QCOMPARE(button->text(), texts[0]);
            QCOMPARE(button->toolTip(), texts[1]);
        }
    }

    // Each row names a list and its expected captions, and headerTexts runs once per row on a
    // fresh window.
    void headerTexts_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("0") << "lstWorlds" << QStringList{"Name", "System / Galaxy", "Lore Summary"};
        QTest::newRow("1") << "lstLocations"
                           << QStringList{"Name", "World", "Geography", "Climate", "Culture Notes"};
        QTest::newRow("2") << "lstCharacters"
                           << QStringList{"Name", "Role", "Home World", "Physical Description",
                                          "Profile"};
        QTest::newRow("3") << "lstTimeline" << QStringList{"Event", "Date", "Order", "Description"};
        QTest::newRow("4") << "lstPlotPoints" << QStringList{"Title", "Act", "POV", "Summary"};
        QTest::newRow("5") << "lstWorldRules"
                           << QStringList{"Category", "Rule", "Effect", "Limitations"};
        QTest::newRow("6") << "lstInteractions"
                           << QStringList{"Character 1", "Character 2", "Relationship", "Status"};
        QTest::newRow("7") << "lstInventory" << QStringList{"Item", "Owner", "Location", "Notes"};
        // The seven sections from Goal to Meta & Production share one four-column shape that
        // differs only in the third caption, so their rows are generated and named after the list.
        const QList<QPair<QString, QString>> structured = {
            {"lstGoal", "Owner / Scope"},       {"lstTheme", "Question / Lens"},
            {"lstConstant", "Anchor / Usage"},  {"lstCultureSociety", "Power / Influence"},
            {"lstLoreHistory", "Era / Source"}, {"lstMagicScienceTech", "Mechanic / Scope"},
            {"lstMetaProduction", "Story Role"}};
        for (const auto& [name, focus] : structured)
            QTest::newRow(qPrintable(name))
                << name << QStringList{"Title", "Subcategory", focus, "Summary"};
        QTest::newRow("15") << "lstOtherFiles"
                            << QStringList{"File Name", "Description", "Location"};
    }
    void headerTexts()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, headers);
        auto window = NewMainWindow();
        // A null result means no descendant has that object name, and the test stops before
        // reading its columns.
        auto* section = window->findChild<SectionList*>(list);
        QVERIFY(section);
        QCOMPARE(section->columnCount(), headers.size());
        QStringList shown;
        for (int column = 0; column < section->columnCount(); ++column)
            shown << section->headerItem()->text(column);
        QCOMPARE(shown, headers);
    }

    // The first and the last list are checked. setVisible(true) is needed because the lists stay
    // hidden while no mythfolio is open.
    void headersAreGreyBands()
    {
        auto window = NewMainWindow();
        window->show();
        for (SectionList* list : {window->lstWorlds, window->lstOtherFiles}) {
            ChooseSection(*window, int(window->mSectionLists.indexOf(list)));
            list->setVisible(true);
            QApplication::processEvents();
            QHeaderView* header = list->header();
            // Grabbing renders the header to an image, so the colour is read from what is actually
            // painted.
            const QImage band = header->grab().toImage();
            // Past the last header's text, at its middle.
            const QColor colour = band.pixelColor(band.width() - 12, band.height() / 2);
            QCOMPARE(colour, QColor(224, 224, 224));
        }
    }

    // Timeline's four columns split the viewport's width as 30, 15, 10 and 45 percent.
    void columnWidthsArePercentages()
    {
        auto window = NewMainWindow();
        window->show();
        window->resize(1200, 800);
        QApplication::processEvents();
        SectionList* list = window->lstTimeline;
        ChooseSection(*window, 3);
        window->SetCurrentDatabase(nullptr, QString());
        list->setVisible(true);
        QApplication::processEvents();
        const int total = list->viewport()->width();
        QVERIFY(total > 0);
        const QList<int> percent = {30, 15, 10, 45};
        int sum = 0;
        for (int column = 0; column < 4; ++column) {
            // With a 1000 px viewport the columns should be about 300, 150, 100 and 450. Each may
            // be off by 2 px for rounding, but the sum below must match exactly, so the leftover
            // pixels have to land in some column.
            QVERIFY(qAbs(list->header()->sectionSize(column) - total * percent[column] / 100) <= 2);
            sum += list->header()->sectionSize(column);
        }
        QCOMPARE(sum, total);
    }

    // The tab panel, sidebar and status label stretch with the content area, while the buttons
    // keep their size and stay pinned to its right and bottom edges.
    void geometryFollowsLockedEdges()
    {
        auto window = NewMainWindow();
        window->show();
        QWidget* content = window->centralWidget();
        // The size is waited for, not read at once, because showing and resizing reach the layout
        // through events.
        WaitUntil([content] { return content->size() == QSize(1024, 680); });
        QCOMPARE(window->tabSections->geometry(), QRect(222, 10, 794, 598));
        QCOMPARE(window->lstSidebar->geometry(), QRect(10, 10, 200, 600));
        QCOMPARE(window->lblStatus->geometry(), QRect(10, 620, 438, 40));
        QCOMPARE(window->btnAdd->geometry(), QRect(744, 622, 80, 30));
        QCOMPARE(window->btnEdit->geometry(), QRect(834, 622, 80, 30));
        QCOMPARE(window->btnDelete->geometry(), QRect(924, 622, 80, 30));
        QCOMPARE(window->btnOpen->geometry(), QRect(654, 622, 80, 30));
        QCOMPARE(window->btnLinks->geometry(), QRect(564, 622, 80, 30));
        QCOMPARE(window->btnStoryProfile->geometry(), QRect(458, 622, 96, 30));

        // The content area grows by the same 100 and 50 (1024 x 680 to 1124 x 730). The tab panel
        // therefore goes from 794 x 598 to 894 x 648, the status label widens from 438 to 538, and
        // Delete moves from x 924 to 1024 and from y 622 to 672.
        window->resize(window->width() + 100, window->height() + 50);
        WaitUntil([content] { return content->size() == QSize(1124, 730); });
        QCOMPARE(window->tabSections->geometry(), QRect(222, 10, 894, 648));
        QCOMPARE(window->lstSidebar->geometry(), QRect(10, 10, 200, 650));
        QCOMPARE(window->lblStatus->geometry(), QRect(10, 670, 538, 40));
        QCOMPARE(window->btnStoryProfile->geometry(), QRect(558, 672, 96, 30));
        QCOMPARE(window->btnDelete->geometry(), QRect(1024, 672, 80, 30));

        // The content area never gets smaller than 900 x 500.
        window->resize(300, 200);
        // The checks use ">=" because the window may be held larger than the requested 300 x 200.
        QApplication::processEvents();
        QVERIFY(content->width() >= 900);
        QVERIFY(content->height() >= 500);
    }

    // The expected order is not the section order: Open sits between Inventory and Other Files,
    // Links and Genre/Tone come before Goal, and Goal, Theme and Constant come last.
    void tabOrder()
    {
        auto window = NewMainWindow();
        const QList<QWidget*> expected = {window->btnAdd,
                                          window->btnEdit,
                                          window->btnDelete,
                                          window->lstSidebar,
                                          window->lstWorlds,
                                          window->lstLocations,
                                          window->lstCharacters,
                                          window->lstTimeline,
                                          window->lstPlotPoints,
                                          window->lstWorldRules,
                                          window->lstInteractions,
                                          window->lstInventory,
                                          window->btnOpen,
                                          window->lstOtherFiles,
                                          window->lstCultureSociety,
                                          window->lstLoreHistory,
                                          window->lstMagicScienceTech,
                                          window->lstMetaProduction,
                                          window->btnLinks,
                                          window->btnStoryProfile,
                                          window->lstGoal,
                                          window->lstTheme,
                                          window->lstConstant};
        // The order in which the focus chain meets the controls (list
        // viewports and scroll bars lie between them).
        QList<QWidget*> met;
        // The focus chain is circular, so the walk stops once it comes back to btnAdd. Each
        // control is recorded only the first time it is met.
        QWidget* widget = window->btnAdd;
        do {
            if (expected.contains(widget) && !met.contains(widget))
                met << widget;
            widget = widget->nextInFocusChain();
        } while (widget != window->btnAdd);
        QCOMPARE(met, expected);
        // The tab panel and the status label take no focus, so Tab skips them.
        QCOMPARE(window->tabSections->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window->lblStatus->focusPolicy(), Qt::NoFocus);
    }

    // Each entry is written as "text|objectName|shortcut", with "-" as the text of a separator.
    void menuTree()
    {
        auto window = NewMainWindow();
        auto* bar = MainMenuBar::instance();
        // The menu bar is one shared instance, and it becomes this window's menu bar.
        QCOMPARE(window->menuBar(), bar);
        QCOMPARE(MainMenuBar::instance(), bar);

        QStringList shownMenus;
        for (QAction* menu : bar->actions()) {
            if (menu->isVisible())
                shownMenus << menu->text();
        }
        // The Edit menu exists but is not visible, so only File and Help are shown.
        QCOMPARE(shownMenus, QStringList({"&File", "&Help"}));

        // Node looks up a menu or an entry by its object name.
        auto entries = [bar](const QString& menuName) {
            QStringList texts;
            for (QAction* item : bar->Node(menuName)->menu()->actions())
                texts << (item->isSeparator() ? "-" : item->text()) + "|" + item->objectName() +
                             "|" + item->shortcut().toString();
            return texts;
        };
        QCOMPARE(entries("FileMenu"),
                 QStringList(
                     {"New Mythfolio|FileNewMythfolio|", "Load Mythfolio|FileLoadMythfolio|",
                      "-|FileSeparator1|", "Export To Word...|FileExportToWord|",
                      "Export To PDF...|FileExportToPDF|", "Export To Excel...|FileExportToExcel|",
                      "-|UntitledSeparator|", "E&xit|FileQuit|"}));
        QCOMPARE(
            entries("EditMenu"),
            QStringList({"&Undo|EditUndo|Ctrl+Z", "-|EditSeparator1|", "Cu&t|EditCut|Ctrl+X",
                         "&Copy|EditCopy|Ctrl+C", "&Paste|EditPaste|Ctrl+V", "&Delete|EditClear|",
                         "-|EditSeparator2|", "Select &All|EditSelectAll|Ctrl+A"}));
        QCOMPARE(entries("HelpMenu"),
                 QStringList({"Documentation|HelpDocumentation|", "-|UntitledSeparator0|",
                              "About|HelpAbout|", "License Agreement|HelpLicenseAgreement|"}));
        QVERIFY(!bar->Node("EditMenu")->isVisible());
        // QuitRole lets Qt move Exit to the platform's application menu where there is one.
        QCOMPARE(bar->Node("FileQuit")->menuRole(), QAction::QuitRole);
        // findChildren searches the whole tree under the bar, so any second EditCopy there would
        // be counted.
        QCOMPARE(bar->findChildren<QAction*>("EditCopy").size(), 1);
    }

    // The Edit entries carry Ctrl+X, Ctrl+V and Ctrl+Z. Here those keys must still edit the line
    // edit: select all, then Ctrl+X empties it, two pastes give "AetherAether", and undo takes
    // back only the last paste.
    void hiddenEditMenuLeavesKeysToTextFields()
    {
        auto window = NewMainWindow();
        // Parenting the field to the central widget makes the window own it and delete it.
        auto* field = new QLineEdit(window->centralWidget());
        window->show();
        QVERIFY(WaitUntilExposed(window.get()));
        // The window is activated so that the key events reach the focused field.
        window->activateWindow();
        field->setFocus();
        QTest::keyClicks(field, "Aether");
        QTest::keySequence(field, QKeySequence::SelectAll);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("AetherAether"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("Aether"));
        // With a widget context these shortcuts fire only when their own widget has focus, which
        // leaves the keys to the text field.
        for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditSelectAll"})
            QCOMPARE(MainMenuBar::instance()->Node(name)->shortcutContext(), Qt::WidgetShortcut);
    }

    // instance() returns the same window on every call. The check after delete shows that the menu
    // bar and its actions remain after the window is deleted.
    void singleInstance()
    {
        winMain* first = winMain::instance();
        QCOMPARE(winMain::instance(), first);
        QCOMPARE(first->menuBar(), MainMenuBar::instance());
        delete first;
        QVERIFY(MainMenuBar::instance()->findChild<QAction*>("FileNewMythfolio"));
    }

    void tabPanelFollowsSidebar()
    {
        auto window = NewMainWindow();
        // The order jumps forward, then to the last section, then back to the first.
        for (int section : {5, 15, 0}) {
            ChooseSection(*window, section);
            QCOMPARE(window->tabSections->currentIndex(), section);
            QCOMPARE(window->mLastTabIndex, section);
            QCOMPARE(window->CurrentSection(), section);
        }
    }

    // Only the poll tells the sidebar of a page chosen on the tab panel: held
    // back, the sidebar stays; the poll's first tick brings it along.
    void sidebarFollowsTabWithinThePoll()
    {
        auto window = NewMainWindow();
        QTimer* poll = window->mTabMonitor;
        // With the poll stopped, nothing else can bring the sidebar along with the tab panel.
        poll->stop();
        window->tabSections->setCurrentIndex(9);
        QCoreApplication::processEvents();
        QCOMPARE(window->lstSidebar->currentRow(), 0);

        poll->start();
        // This waits for a tick of the poll, which copies the page index to the sidebar and to
        // mLastTabIndex.
        WaitForTabPoll(*window);
        QCOMPARE(window->lstSidebar->currentRow(), 9);
        QCOMPARE(window->mLastTabIndex, 9);
        // The sidebar ends with exactly one selected row, not the old row plus the new one.
        QCOMPARE(window->lstSidebar->selectedItems().size(), 1);
    }

    // Clearing the sidebar's selection must not move the page, either at once or after the next
    // poll tick.
    void sidebarWithoutSelectionKeepsPage()
    {
        auto window = NewMainWindow();
        ChooseSection(*window, 4);
        window->lstSidebar->clearSelection();
        QCOMPARE(window->tabSections->currentIndex(), 4);
        WaitForTabPoll(*window);
        QCOMPARE(window->tabSections->currentIndex(), 4);
    }

    void closingStopsThePollAndQuits()
    {
        auto window = NewMainWindow();
        // A second top-level window stays open, so quitting cannot come only from the last window
        // closing.
        auto* about = new QWidget();
        about->show();
        window->show();
        // The close is queued so that it runs inside the event loop that exec starts below.
        QTimer::singleShot(0, window.get(), [&] { window->close(); });
        // Returns only if closing quits; otherwise CTest's timeout ends the test.
        QCoreApplication::exec();
        // The timer is gone, not just stopped: the window's pointer to it reads null.
        QVERIFY(!window->mTabMonitor);
        // about has no parent, so it is deleted by hand.
        delete about;
    }
};

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
