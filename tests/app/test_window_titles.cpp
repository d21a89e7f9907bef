#include "app/App.h"
#include "data/FileTypeGroup1.h"
#include "ui/about/HelpWindows.h"
#include "ui/about/winLicense.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/winWorldEditor.h"
#include "ui/main/winMain.h"

#include "support/ShownTitle.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "support/X11WindowProperties.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

// Runs under a real X server with a window manager: what is checked is the
// name and the icon the X server holds for each window, as the title bar and
// the task switcher show them.
namespace {

// The window's icon images as the X server holds them, smallest first.
QList<QImage> ShownIcons(const QWidget* window)
{
    QList<QImage> icons = ReadWindowIcons(window->winId());
    std::sort(icons.begin(), icons.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    return icons;
}

QList<QSize> SizesOf(const QList<QImage>& images)
{
    QList<QSize> sizes;
    for (const QImage& image : images)
        sizes << image.size();
    return sizes;
}

const QList<QSize> kIconSizes = {{16, 16}, {32, 32}, {48, 48}, {256, 256}};

// The images the program draws its icon from.
QList<QImage> ProgramIcons()
{
    QList<QImage> icons;
    for (const QSize& size : kIconSizes)
        icons << QImage(QStringLiteral(":/icon/Mythfolio-%1.png").arg(size.width()))
                     .convertToFormat(QImage::Format_ARGB32);
    return icons;
}

// Qt keeps an icon premultiplied and converts it back for the X server, and
// that conversion rounds ties differently from one processor to another, so
// the images are compared premultiplied, where no rounding is left.
bool SameIconPixels(const QImage& shown, const QImage& drawn)
{
    return shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
           drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool SameIcons(const QList<QImage>& shown, const QList<QImage>& drawn)
{
    return shown.size() == drawn.size() &&
           std::equal(shown.begin(), shown.end(), drawn.begin(), SameIconPixels);
}

QImage OnePixel(QRgb argb)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, argb);
    return image;
}

} // namespace

class TestWindowTitles : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        // A failure shows its message without waiting for a person.
        MessageBox::setTestMode(true);
    }

    void loadingAFileShowsTheDialogAndTheFileInTheirTitles()
    {
        TempMythfolio file("Tales.Mythfolio");
        App::instance()->ProcessStartupMythfolio();
        winMain* window = winMain::instance();
        QString dialogTitle;
        WhenShown([&](QFileDialog* dialog) {
            dialogTitle = ShownTitle(dialog);
            SetInput(dialog, "fileNameEdit", file.path());
            QTest::mouseClick(
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open),
                Qt::LeftButton);
        });
        window->LoadDataFile();
        QCOMPARE(dialogTitle, QString("Load a Mythfolio Database"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        QTRY_COMPARE(ShownTitle(window), QString("Zelkaro Mythfolio - Tales.Mythfolio"));
        const QList<QImage> icons = ShownIcons(window);
        QCOMPARE(SizesOf(icons), kIconSizes);
        QVERIFY(SameIcons(icons, ProgramIcons()));
    }

    void editorShowsItsTitleAndTheIcon()
    {
        TempMythfolio file;
        QString title;
        QList<QImage> icons;
        WhenShown([&](QDialog* dialog) {
            title = ShownTitle(dialog);
            icons = ShownIcons(dialog);
            dialog->reject();
        });
        winWorldEditor editor;
        QVERIFY(!editor.EditWorld(file.ptr(), 0));
        QCOMPARE(title, QString("New World"));
        QCOMPARE(SizesOf(icons), kIconSizes);
        QVERIFY(SameIcons(icons, ProgramIcons()));
    }

    // The icon's 32 px image has half-transparent pixels whose blue channel
    // premultiplies to a value that converts back to exactly 110.5: some
    // processors give 0x6e, others 0x6f. Both are the pixel the program drew;
    // a real change is not.
    void iconComparisonHoldsUnderEitherRounding_data()
    {
        QTest::addColumn<QImage>("shown");
        QTest::addColumn<QImage>("drawn");
        QTest::addColumn<bool>("same");
        QTest::newRow("tie rounded up") << OnePixel(0xb41b4a6f) << OnePixel(0xb41b4a6e) << true;
        QTest::newRow("tie rounded down") << OnePixel(0xb41b4a6e) << OnePixel(0xb41b4a6f) << true;
        const QImage drawn = ProgramIcons().at(1);
        QTest::newRow("this processor's round trip")
            << drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   .convertToFormat(QImage::Format_ARGB32)
            << drawn << true;
        QTest::newRow("opaque, one step off")
            << OnePixel(0xff1b4a6f) << OnePixel(0xff1b4a6e) << false;
        QTest::newRow("half-transparent, two steps off")
            << OnePixel(0xb41b4a70) << OnePixel(0xb41b4a6e) << false;
        QTest::newRow("other transparency")
            << OnePixel(0xb31b4a6e) << OnePixel(0xb41b4a6e) << false;
        QTest::newRow("other size") << ProgramIcons().at(0) << drawn << false;
    }

    void iconComparisonHoldsUnderEitherRounding()
    {
        QFETCH(QImage, shown);
        QFETCH(QImage, drawn);
        QFETCH(bool, same);
        QCOMPARE(SameIconPixels(shown, drawn), same);
    }

    void licenseWindowShowsItsTitle()
    {
        ShowLicenseWindow();
        QTRY_COMPARE(ShownTitle(winLicense::instance()), QString("License Agreement"));
        winLicense::instance()->close();
    }
};

int main(int argc, char* argv[])
{
    FileTypeGroup1::Build();
    App app(argc, argv);
    TestWindowTitles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_titles.moc"
