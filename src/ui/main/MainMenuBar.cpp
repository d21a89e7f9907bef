/*
 * Builds the shared menu bar once: File, Edit and Help menus in which every menu, item and
 * separator has an object name, so that Node can find it through findChild. Only Exit is connected
 * here; the other items are actions with a name, a caption and perhaps a shortcut. The Edit menu
 * exists but its menu action is hidden.
 */
#include "ui/main/MainMenuBar.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

MainMenuBar* MainMenuBar::instance()
{
    // The bar has no parent. If it is deleted, the QPointer becomes null and the next call builds
    // a new bar.
    static QPointer<MainMenuBar> shared;
    if (!shared)
        shared = new MainMenuBar();
    return shared;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    BuildFileMenu();
    BuildEditMenu();
    BuildHelpMenu();
}

// findChild searches all descendants, and each action is a child of its menu, so items in any menu
// are found. Only QAction objects match this search.
QAction* MainMenuBar::Node(const QString& name) const { return findChild<QAction*>(name); }

void MainMenuBar::BuildFileMenu()
{
    QMenu* menu = AddMenuNode(QStringLiteral("FileMenu"), QStringLiteral("&File"), true);
    AddItem(menu, QStringLiteral("FileNewMythfolio"), QStringLiteral("New Mythfolio"));
    AddItem(menu, QStringLiteral("FileLoadMythfolio"), QStringLiteral("Load Mythfolio"));
    AddSeparator(menu, QStringLiteral("FileSeparator1"));
    AddItem(menu, QStringLiteral("FileExportToWord"), QStringLiteral("Export To Word..."));
    AddItem(menu, QStringLiteral("FileExportToPDF"), QStringLiteral("Export To PDF..."));
    AddItem(menu, QStringLiteral("FileExportToExcel"), QStringLiteral("Export To Excel..."));
    AddSeparator(menu, QStringLiteral("UntitledSeparator"));
    QAction* quit = AddItem(menu, QStringLiteral("FileQuit"), QStringLiteral("E&xit"));
    // QuitRole lets the platform place Exit where it expects a quit item, such as the application
    // menu on macOS.
    quit->setMenuRole(QAction::QuitRole);
    // Closing every window closes the main window, which quits the program.
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
}

void MainMenuBar::BuildEditMenu()
{
    // Passing false hides the Edit menu's action in the bar, while its items still exist.
    QMenu* menu = AddMenuNode(QStringLiteral("EditMenu"), QStringLiteral("&Edit"), false);
    AddItem(menu, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
    AddSeparator(menu, QStringLiteral("EditSeparator1"));
    AddItem(menu, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    AddItem(menu, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    AddItem(menu, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    AddItem(menu, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    AddSeparator(menu, QStringLiteral("EditSeparator2"));
    AddItem(menu, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
            QStringLiteral("Ctrl+A"));
    // The Edit items do nothing themselves: their keys belong to the focused
    // text field, so they must never be taken as window shortcuts.
    for (QAction* item : menu->actions())
        item->setShortcutContext(Qt::WidgetShortcut);
}

void MainMenuBar::BuildHelpMenu()
{
    QMenu* menu = AddMenuNode(QStringLiteral("HelpMenu"), QStringLiteral("&Help"), true);
    AddItem(menu, QStringLiteral("HelpDocumentation"), QStringLiteral("Documentation"));
    AddSeparator(menu, QStringLiteral("UntitledSeparator0"));
    AddItem(menu, QStringLiteral("HelpAbout"), QStringLiteral("About"));
    AddItem(menu, QStringLiteral("HelpLicenseAgreement"), QStringLiteral("License Agreement"));
}

QMenu* MainMenuBar::AddMenuNode(const QString& name, const QString& text, bool visible)
{
    QMenu* menu = addMenu(text);
    menu->setObjectName(name);
    // The menu's action gets the same name as the menu, so Node, which finds only actions, can
    // reach the menu through this action.
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setVisible(visible);
    return menu;
}

QAction* MainMenuBar::AddItem(QMenu* menu, const QString& name, const QString& text,
                              const QString& shortcut)
{
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    // The default empty shortcut gives an empty QKeySequence, so the item has no shortcut.
    item->setShortcut(QKeySequence(shortcut));
    return item;
}

void MainMenuBar::AddSeparator(QMenu* menu, const QString& name)
{
    // The separator is a QAction as well, so Node can find it by this name.
    menu->addSeparator()->setObjectName(name);
}
