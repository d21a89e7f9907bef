/*
 * Starts the application the way a shell starts it for a data file, then checks the version
 * constants, what start-up does with that file and how a crowded menu bar draws its overflow
 * button. main builds the file types, makes a temporary mythfolio and appends its path to the
 * arguments before constructing App, so App::instance() exists in every test. Qt Test is handed
 * only the program name, so it never tries to parse the appended path.
 */
#include "app/App.h"
#include "data/FileTypeGroup1.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/SectionList.h"
#include "ui/main/winMain.h"

#include "support/TempMythfolio.h"
#include "support/Waiting.h"

#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QtTest>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void versionData()
    {
        QCOMPARE(App::MajorVersion, 2);
        QCOMPARE(App::MinorVersion, 0);
        QCOMPARE(App::BugVersion, 0);
        QCOMPARE(App::StageCode, 3);
        QCOMPARE(App::ShortVersion(), QString("2.0.0.0"));
        QCOMPARE(App::LongVersion(), QString("Zelkaro Software"));
        // Non-null only because main constructs App before the tests run.
        QVERIFY(App::instance());
        QCOMPARE(App::ExecutableFile(), QCoreApplication::applicationFilePath());
    }

    void startUpShowsOneWindowAndOpensNoFile()
    {
        // The command line names a mythfolio; start-up must not open it.
        QVERIFY(QCoreApplication::arguments().size() > 1);
        winMain* window = winMain::instance();
        // The mythfolio path is in the arguments, yet the same window remains, stays visible and
        // has no database open.
        App::instance()->ProcessStartupMythfolio();
        QCOMPARE(winMain::instance(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->menuBar(), MainMenuBar::instance());
        QVERIFY(!window->mDB);
        QCOMPARE(window->lblStatus->text(), QString("Create or load a mythfolio to begin."));
        for (SectionList* list : window->mSectionLists)
            QVERIFY(list->isHidden());
        // Counts top-level winMain widgets to prove that start-up created no second main window.
        int mainWindows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            mainWindows += qobject_cast<winMain*>(widget) ? 1 : 0;
        QCOMPARE(mainWindows, 1);
    }

    void menuBarOverflowButtonDrawsTheStylesArrow()
    {
        // A menu bar too narrow for its menus shows its overflow button.
        QWidget window;
        auto* bar = new QMenuBar(&window);
        for (int menu = 1; menu <= 8; ++menu)
            bar->addMenu(QStringLiteral("Menu %1").arg(menu));
        window.resize(120, 60);
        // Eight menus cannot fit in a 120-pixel bar, which forces the extension button to appear.
        bar->setGeometry(0, 0, 120, bar->sizeHint().height());
        window.show();
        QVERIFY(WaitUntilExposed(&window));
        auto* button = bar->findChild<QToolButton*>();
        QVERIFY(button);
        // The button can become visible only after layout events have run, so the test waits for
        // it.
        WaitUntil([button] { return button->isVisible(); });
        QVERIFY(button->isVisible());

        // It draws the arrow of the style the program started with, as that
        // style draws it.
        const QImage shown = button->grab().toImage();
        // The application style is a proxy; comparing the button with its base style's extension
        // icon checks that it shows the wrapped style's arrow, and clearing the icon shows the
        // comparison can fail.
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        button->setIcon(
            style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
        QCOMPARE(button->grab().toImage(), shown);
        button->setIcon(QIcon());
        QVERIFY(button->grab().toImage() != shown);
    }
};

int main(int argc, char* argv[])
{
    FileTypeGroup1::Build();
    TempMythfolio file;
    // Started as a shell would start it for a data file.
    QByteArray path = file.path().toLocal8Bit();
    // Holds a pointer into path's buffer, so path must outlive app.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(path.data());
    int count = int(args.size());
    App app(count, args.data());
    TestApp test;
    // Qt Test reads only its own arguments.
    return QTest::qExec(&test, QStringList{QCoreApplication::arguments().first()});
}

#include "test_app.moc"
