// The main window from the keyboard: Return on a focused command button
// presses it, and Tab walks the controls in the design's order without ever
// stopping on the tab strip.
#include "../../app/MainWindowHarness.h"

#include "support/DesktopRecorder.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"

#include <QDir>
#include <QFile>
#include <QTabBar>

namespace {

// A mythfolio with one world and one other file that exists on disk.
struct Fixture {
    TempMythfolio file;
    QString mapPath;

    Fixture()
    {
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        mapPath = QDir(file.dir()).filePath(QStringLiteral("map.png"));
        QFile map(mapPath);
        if (map.open(QIODevice::WriteOnly))
            map.write("png");
        file.insert("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Map', '" +
                    mapPath.toStdString() + "')");
    }
};

// The main window on `fixture`'s file, shown and active, on `section`, with
// the list's first row chosen when `rowChosen`.
std::unique_ptr<winMain> ActiveWindowOn(Fixture& fixture, int section, bool rowChosen)
{
    auto window = NewMainWindow();
    LoadThroughMenu(*window, fixture.file.path());
    ChooseSection(*window, section);
    if (rowChosen)
        SelectRow(window->mSectionLists[section], 0);
    window->show();
    if (!WaitUntilActive(window.get()))
        return nullptr;
    return window;
}

bool InTabStrip(const winMain& window, const QWidget* widget)
{
    const QTabBar* strip = window.tabSections->tabBar();
    return widget == window.tabSections || widget == strip || strip->isAncestorOf(widget);
}

QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("<no focus>");
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className())
                                          : widget->objectName();
}

// The controls the focus visits, pressing Tab (or Shift+Tab) from the
// sidebar until it comes back there; the sidebar itself last.
QStringList WalkFromSidebar(winMain& window, Qt::KeyboardModifiers modifiers)
{
    window.lstSidebar->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    for (int step = 0; step < 40; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        QTest::keyClick(focused, Qt::Key_Tab, modifiers);
        QWidget* next = QApplication::focusWidget();
        visited << (InTabStrip(window, next) ? "tab strip: " + NameOf(next) : NameOf(next));
        if (next == window.lstSidebar || !next)
            break;
    }
    return visited;
}

} // namespace

class TestMainWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FileTypeGroup1::Build(); }
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("window");  // the window that came, if any
        QTest::addColumn<QString>("message"); // the question asked, if any
        QTest::addColumn<bool>("fileOpened");
        QTest::newRow("New") << "btnAdd" << 0 << "winWorldEditor"
                             << "" << false;
        QTest::newRow("View/Edit") << "btnEdit" << 0 << "winWorldEditor"
                                   << "" << false;
        QTest::newRow("Delete") << "btnDelete" << 0 << ""
                                << "Delete World?" << false;
        QTest::newRow("Links") << "btnLinks" << 0 << "winLinkManager"
                               << "" << false;
        QTest::newRow("Genre/Tone") << "btnStoryProfile" << 0 << "winStoryProfileEditor"
                                    << "" << false;
        QTest::newRow("Open") << "btnOpen" << 15 << ""
                              << "" << true;
        // Return in a list or the sidebar presses no button.
        QTest::newRow("section list") << "lstWorlds" << 0 << ""
                                      << "" << false;
        QTest::newRow("sidebar") << "lstSidebar" << 0 << ""
                                 << "" << false;
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, control);
        QFETCH(int, section);
        Fixture fixture;
        auto window = ActiveWindowOn(fixture, section, true);
        QVERIFY(window);
        DesktopRecorder desktop;
        auto* focused = window->findChild<QWidget*>(control);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);

        QString shown;
        QObject scope;
        WhenShown(&scope, [&](QDialog* dialog) { shown = dialog->metaObject()->className(); });
        QTest::keyClick(focused, Qt::Key_Return);

        QTEST(shown, "window");
        QTEST(MessageBox::lastMessage(), "message");
        QFETCH(bool, fileOpened);
        QCOMPARE(desktop.opened,
                 fileOpened ? QList<QUrl>{QUrl::fromLocalFile(fixture.mapPath)} : QList<QUrl>{});
        // Nothing was deleted: the question went unanswered.
        QCOMPARE(fixture.file.count("Worlds"), qint64(1));
    }

    void tabWalksTheDesignOrder_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("rowChosen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("worlds, a row chosen")
            << 0 << true << QStringList{"lstWorlds", "btnLinks",  "btnStoryProfile", "btnAdd",
                                        "btnEdit",   "btnDelete", "lstSidebar"};
        QTest::newRow("other files, a row chosen")
            << 15 << true << QStringList{"btnOpen", "lstOtherFiles", "btnLinks",  "btnStoryProfile",
                                         "btnAdd",  "btnEdit",       "btnDelete", "lstSidebar"};
        QTest::newRow("theme, no row chosen")
            << 9 << false << QStringList{"btnStoryProfile", "lstTheme", "btnAdd", "lstSidebar"};
    }
    void tabWalksTheDesignOrder()
    {
        QFETCH(int, section);
        QFETCH(bool, rowChosen);
        QFETCH(QStringList, order);
        Fixture fixture;
        auto window = ActiveWindowOn(fixture, section, rowChosen);
        QVERIFY(window);
        // The strip scrolls: its arrows are there to be skipped.
        QTabBar* strip = window->tabSections->tabBar();
        QVERIFY(strip->sizeHint().width() > strip->width());

        // Compared as one line, so that a failure shows the whole walk.
        const QString arrow = QStringLiteral(" > ");
        QCOMPARE(WalkFromSidebar(*window, Qt::NoModifier).join(arrow), order.join(arrow));
        QStringList backwards(order.rbegin() + 1, order.rend());
        backwards << "lstSidebar";
        QCOMPARE(WalkFromSidebar(*window, Qt::ShiftModifier).join(arrow), backwards.join(arrow));
    }
};

QTEST_MAIN(TestMainWindowKeys)
#include "test_main_window_keys.moc"
