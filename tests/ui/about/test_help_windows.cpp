/*
 * Checks the Help windows as a person meets them. The About window is one parentless, non-modal
 * window that a dismissal only hides and the next request shows again. The License window is
 * deleted once it is closed and is built anew the next time. Links from About go to a
 * DesktopRecorder instead of the browser. The About window outlives a test, since cleanup closes
 * only License windows, and each check that follows a close first flushes deferred deletions so
 * that a deleted window is really gone.
 */
#include "ui/about/HelpWindows.h"
#include "ui/about/winAbout.h"
#include "ui/about/winLicense.h"

#include "support/DesktopRecorder.h"
#include "support/WindowHarness.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <optional>

namespace {

template <class Window> QList<Window*> OpenWindows()
{
    // Gives every top-level widget of the class, whether visible or hidden.
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget))
            found << window;
    return found;
}

template <class Window> Window* TheOnlyWindow()
{
    const QList<Window*> windows = OpenWindows<Window>();
    // Null when there is none or more than one, so a duplicate window fails the check that
    // follows.
    return windows.size() == 1 ? windows.first() : nullptr;
}

// Runs pending deleteLater() deletions now, so a QPointer to a window that deletes itself on close
// is null right after this call.
void DestroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The three ways a person dismisses a Help window.
void DismissWindow(QWidget* window, const char* okButton, const QString& how)
{
    // `okButton` is the OK button's object name, which differs between the two windows: Button1 in
    // About, btnOK in License.
    if (how == "ok")
        Click(window, okButton);
    else if (how == "escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->close(); // the window manager's close, e.g. Alt+F4
}

void AddDismissRows()
{
    // Shared by both dismissal tests, so each of them runs once per way of dismissing.
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "ok";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window manager close") << "close";
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Stands in for the browser.
        mRecorder.emplace(QStringLiteral("https"));
    }

    void cleanup()
    {
        mRecorder.reset();
        // License windows are closed and their deletion is flushed, so the next test starts with
        // none. About windows are left alone, since closing them only hides them.
        for (winLicense* window : OpenWindows<winLicense>())
            window->close();
        DestroyClosedWindows();
    }

    void aboutTwiceShowsOneNonModalWindow()
    {
        // Asking twice must reuse the first window rather than open a second one.
        ShowAboutWindow();
        ShowAboutWindow();
        winAbout* about = TheOnlyWindow<winAbout>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QVERIFY(!about->parentWidget());
        // No modal widget is active, so the About window blocks no other window.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aboutDismissedOnlyHidesAndComesBackTheSame_data() { AddDismissRows(); }
    void aboutDismissedOnlyHidesAndComesBackTheSame()
    {
        QFETCH(QString, how);
        ShowAboutWindow();
        QPointer<winAbout> first = TheOnlyWindow<winAbout>();
        QVERIFY(first);

        DismissWindow(first, "Button1", how);
        DestroyClosedWindows();
        // The pointer is still set after the deletion flush, so the dismissal hid the window
        // rather than deleting it.
        QVERIFY(first);
        QVERIFY(!first->isVisible());

        ShowAboutWindow();
        QCOMPARE(TheOnlyWindow<winAbout>(), first.data());
        QVERIFY(first->isVisible());
    }

    void aboutShowsNameVersionCreditsAndDonationPicture()
    {
        ShowAboutWindow();
        winAbout* about = winAbout::instance();
        QCOMPARE(about->findChild<QLabel*>("lblProgramName")->text(), QString("Zelkaro Mythfolio"));
        // The release's three numbers, not the four the system is given.
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 2.0.0"));
        QVERIFY(about->findChild<QLabel*>("lblCredits")->text().contains("Zelkaro Software"));
        const QPixmap donate = about->findChild<QLabel*>("imgDonate")->pixmap();
        QVERIFY2(!donate.isNull(), "Donate.png is missing from the resources");
        // OK has the focus when the window opens, so Return closes it.
        QCOMPARE(about->focusWidget(), about->findChild<QPushButton*>("Button1"));
    }

    void helpWindowsHaveNoTitleBarButtons()
    {
        ShowAboutWindow();
        ShowLicenseWindow();
        for (QWidget* window : {static_cast<QWidget*>(winAbout::instance()),
                                static_cast<QWidget*>(winLicense::instance())}) {
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY(window->isWindow());
            QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint)));
        }
        // Equal minimum and maximum sizes make About fixed in size; the License window is checked
        // for the opposite below.
        QCOMPARE(winAbout::instance()->minimumSize(), winAbout::instance()->maximumSize());
    }

    void aboutLinksOpenInTheBrowser_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("maker's page") << "lblWebsite" << QUrl("https://zelkaro.example/mythfolio");
        QTest::newRow("donation page")
            << "imgDonate" << QUrl("https://payments.example/donate/zelkaro-software");
    }
    void aboutLinksOpenInTheBrowser()
    {
        QFETCH(QString, control);
        QFETCH(QUrl, expected);
        ShowAboutWindow();
        auto* label = winAbout::instance()->findChild<QLabel*>(control);
        QVERIFY(label);
        // The link text starts at the label's left edge.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(8, label->height() / 2));
        // Exactly one link, the expected one, was opened, and About stays open.
        QCOMPARE(mRecorder->opened, QList<QUrl>{expected});
        QVERIFY(winAbout::instance()->isVisible());
    }

    void licenseWhileOpenIsOneWindow()
    {
        ShowLicenseWindow();
        ShowLicenseWindow();
        winLicense* license = TheOnlyWindow<winLicense>();
        QVERIFY(license);
        QVERIFY(license->isVisible());
        QVERIFY(!license->isModal());
        QVERIFY(!license->parentWidget());
    }

    void licenseDismissedGivesANewWindowNextTime_data() { AddDismissRows(); }
    void licenseDismissedGivesANewWindowNextTime()
    {
        QFETCH(QString, how);
        ShowLicenseWindow();
        QPointer<winLicense> first = TheOnlyWindow<winLicense>();
        QVERIFY(first);

        DismissWindow(first, "btnOK", how);
        DestroyClosedWindows();
        // The pointer is null after the flush, because closing the License window deletes it.
        QVERIFY(!first);
        QVERIFY(OpenWindows<winLicense>().isEmpty());

        ShowLicenseWindow();
        winLicense* second = TheOnlyWindow<winLicense>();
        QVERIFY(second);
        QVERIFY(second->isVisible());
    }

    void licenseAskedForBeforeTheClosedOneIsGone()
    {
        ShowLicenseWindow();
        QPointer<winLicense> closing = winLicense::instance();
        Click(closing, "btnOK");

        // The closed window still awaits deletion; the request must not revive it.
        ShowLicenseWindow();
        // The closing window still exists, yet instance() already returns a different, new one.
        QVERIFY(closing);
        QVERIFY(winLicense::instance() != closing.data());

        DestroyClosedWindows();
        // Once the old window is deleted, only the new one is left, and it is visible.
        QVERIFY(!closing);
        winLicense* shown = TheOnlyWindow<winLicense>();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
    }

    void aboutLicenseButtonShowsTheLicenseWindow()
    {
        ShowAboutWindow();
        Click(winAbout::instance(), "btnLicense");
        winLicense* license = TheOnlyWindow<winLicense>();
        QVERIFY(license);
        QVERIFY(license->isVisible());

        // A second press, like Help > License Agreement, finds the open window.
        Click(winAbout::instance(), "btnLicense");
        QCOMPARE(TheOnlyWindow<winLicense>(), license);
        QVERIFY(winAbout::instance()->isVisible());
    }

    // Return presses the focused button; anywhere else it presses OK.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("inAbout"); // else in the licence window
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("aboutShown");
        QTest::addColumn<bool>("licenseShown");
        // Only the About window's License Agreement button leaves windows open: it keeps About and
        // opens License. Every other row closes the window it is in, including Return in the
        // read-only license text, which presses OK.
        QTest::newRow("About: License Agreement") << true << "btnLicense" << true << true;
        QTest::newRow("About: OK") << true << "Button1" << false << false;
        QTest::newRow("licence: OK") << false << "btnOK" << false << false;
        QTest::newRow("licence: the text") << false << "txtLicense" << false << false;
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(bool, inAbout);
        QFETCH(QString, focus);
        QFETCH(bool, aboutShown);
        QFETCH(bool, licenseShown);
        // An About window left visible by an earlier test would make aboutShown true in the rows
        // that expect false.
        for (winAbout* about : OpenWindows<winAbout>())
            about->hide();
        QWidget* shown = nullptr;
        if (inAbout) {
            ShowAboutWindow();
            shown = winAbout::instance();
        } else {
            ShowLicenseWindow();
            shown = winLicense::instance();
        }
        // PressKey presses the key where the focus is, and the focus lands in this window only
        // once it is active.
        QVERIFY(WaitUntilActive(shown));
        PressKey(shown, focus, Qt::Key_Return);
        // Flushes the deletion that a closed License window asked for before the windows are
        // counted.
        DestroyClosedWindows();

        const QList<winAbout*> abouts = OpenWindows<winAbout>();
        QCOMPARE(abouts.size() == 1 && abouts.first()->isVisible(), aboutShown);
        const QList<winLicense*> licenses = OpenWindows<winLicense>();
        QCOMPARE(licenses.size() == 1 && licenses.first()->isVisible(), licenseShown);
        // Return must never leave two License windows.
        QVERIFY(licenses.size() <= 1);
    }

    void licenseShowsTheProgramsLicenseReadOnlyAndResizable()
    {
        // The program's LICENSE file, two folders above the fixtures, is the text the window must
        // show in full.
        QFile file(QDir::cleanPath(MYTHFOLIO_FIXTURES_DIR "/../../LICENSE"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(file.readAll());
        QVERIFY(expected.contains("Zelkaro Mythfolio"));

        ShowLicenseWindow();
        winLicense* license = winLicense::instance();
        auto* text = license->findChild<QPlainTextEdit*>("txtLicense");
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), expected);
        QVERIFY(text->isReadOnly());
        QVERIFY(license->minimumSize() != license->maximumSize());

        const QSize before = license->size();
        // A resize by 120 × 90 must be kept as asked, which a fixed-size window would not allow.
        license->resize(before + QSize(120, 90));
        QCOMPARE(license->size(), before + QSize(120, 90));
    }

private:
    // Optional so that each test builds its own recorder in init and drops it in cleanup, which
    // keeps one test's opened links out of the next.
    std::optional<DesktopRecorder> mRecorder;
};

QTEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
