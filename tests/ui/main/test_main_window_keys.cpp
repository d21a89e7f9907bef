// The main window from the keyboard: Return on a focused command button
// presses it.
#include "../../app/MainWindowHarness.h"

#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

// Records the files the program hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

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
        UrlRecorder desktop;
        QDesktopServices::setUrlHandler("file", &desktop, "open");
        auto* focused = window->findChild<QWidget*>(control);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);

        QString shown;
        QObject scope;
        WhenShown(&scope, [&](QDialog* dialog) { shown = dialog->metaObject()->className(); });
        QTest::keyClick(focused, Qt::Key_Return);
        QDesktopServices::unsetUrlHandler("file");

        QTEST(shown, "window");
        QTEST(MessageBox::lastMessage(), "message");
        QFETCH(bool, fileOpened);
        QCOMPARE(desktop.urls,
                 fileOpened ? QList<QUrl>{QUrl::fromLocalFile(fixture.mapPath)} : QList<QUrl>{});
        // Nothing was deleted: the question went unanswered.
        QCOMPARE(fixture.file.count("Worlds"), qint64(1));
    }
};

QTEST_MAIN(TestMainWindowKeys)
#include "test_main_window_keys.moc"
