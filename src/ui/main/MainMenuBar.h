#pragma once

#include <QMenuBar>

class QMenu;

// The program's one menu bar: File, a hidden Edit menu and Help. It holds the
// named menus and items only; the main window binds actions to them by name.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The shared menu bar, built on first use and kept until the program ends.
    static MainMenuBar* instance();

    // The menu or item of that name anywhere in the tree (a menu is found as
    // its menu action), or null.
    QAction* Node(const QString& name) const;

private:
    MainMenuBar();

    void BuildFileMenu();
    void BuildEditMenu();
    void BuildHelpMenu();

    QMenu* AddMenuNode(const QString& name, const QString& text, bool visible);
    QAction* AddItem(QMenu* menu, const QString& name, const QString& text,
                     const QString& shortcut = QString());
    void AddSeparator(QMenu* menu, const QString& name);
};
