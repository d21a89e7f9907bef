#include "MainWindowHarness.h"
#include "robustness/ExportValueFixtures.h"

#include "app/App.h"
#include "ui/about/winAbout.h"
#include "ui/about/winLicense.h"
#include "ui/main/MainMenuBar.h"

#include "support/TempMythfolio.h"
#include "support/Waiting.h"
#include "support/WindowHarness.h"
#include "support/X11WindowProperties.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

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

// Hands over a window while it is up.
using ShownWindow = std::function<void(QWidget*)>;
// Opens one kind of window from the main window, the way a person does.
using WindowOpener = std::function<void(winMain&, const ShownWindow&)>;

// Hands `window` over once the window manager shows it, by which time the X
// server holds all that Qt has asked of it for the window.
void HandOver(QWidget* window, const ShownWindow& shown)
{
    QVERIFY(WaitUntilExposed(window));
    shown(window);
}

// The main window, with the mythfolio it has open.
void ShowMainWindow(winMain& main, const ShownWindow& shown)
{
    main.show();
    HandOver(&main, shown);
}

// A main window as it first opens, with no mythfolio.
void ShowNewMainWindow(winMain&, const ShownWindow& shown)
{
    const auto fresh = NewMainWindow();
    fresh->show();
    HandOver(fresh.get(), shown);
}

// Selects the first record of `section` and presses one of the main window's
// buttons, which opens a modal window.
WindowOpener PressButtonOnSection(int section, const char* button)
{
    return [=](winMain& main, const ShownWindow& shown) {
        ChooseSection(main, section);
        SelectRow(main.mSectionLists[section], 0);
        WhenShown([&](QDialog* window) { HandOver(window, shown); });
        Click(&main, button);
    };
}

// Opens a new record of `section` and presses `button` in its editor, which
// opens a modal window of type Window; the real one, not its test stand-in.
template <typename Window> WindowOpener PressButtonInEditor(int section, const char* button)
{
    return [=](winMain& main, const ShownWindow& shown) {
        FileDialog::setTestMode(false);
        MessageBox::setTestMode(false);
        PressButtonOnSection(section, "btnAdd")(main, [&](QWidget* editor) {
            WhenShown([&](Window* window) { HandOver(window, shown); });
            Click(editor, button);
        });
    };
}

// A File menu item that asks for a file in the real file dialog.
WindowOpener ChooseFileItem(const char* item)
{
    return [=](winMain&, const ShownWindow& shown) {
        FileDialog::setTestMode(false);
        WhenShown([&](QFileDialog* dialog) { HandOver(dialog, shown); });
        MainMenuBar::instance()->Node(item)->trigger();
    };
}

// A Help menu item that shows its window beside the main window.
template <typename Window> WindowOpener ChooseHelpItem(const char* item)
{
    return [=](winMain&, const ShownWindow& shown) {
        MainMenuBar::instance()->Node(item)->trigger();
        HandOver(Window::instance(), shown);
        Window::instance()->close();
    };
}

// The main window with a mythfolio that holds a record in every section.
struct OpenMythfolio {
    TempMythfolio file{QStringLiteral("Tales.Mythfolio")};
    std::unique_ptr<winMain> window = NewMainWindow();

    OpenMythfolio()
    {
        FillWith(file, QStringLiteral("Entry"), false);
        LoadThroughMenu(*window, file.path());
    }
};

} // namespace

Q_DECLARE_METATYPE(WindowOpener)

class TestWindowTitles : public WindowTest {
    Q_OBJECT
    // One for all rows: opening a mythfolio takes longer than a look at a window.
    std::unique_ptr<OpenMythfolio> mMythfolio;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        mMythfolio = std::make_unique<OpenMythfolio>();
    }

    // The real dialogs only for the rows that look at one.
    void init()
    {
        FileDialog::setTestMode(true);
        MessageBox::setTestMode(true);
    }

    // The name the X server holds for each kind of window, as its title bar
    // and the task switcher show it.
    void windowShowsItsTitle_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window without a file")
            << WindowOpener(ShowNewMainWindow) << "Zelkaro Mythfolio";
        QTest::newRow("main window with a file")
            << WindowOpener(ShowMainWindow) << "Zelkaro Mythfolio - Tales.Mythfolio";
        const struct {
            int section;
            const char* newTitle;
            const char* editTitle;
        } editors[] = {
            {0, "New World", "Edit World"},
            {1, "New Location", "Edit Location"},
            {2, "New Character", "Edit Character"},
            {3, "New Timeline Event", "Edit Timeline Event"},
            {4, "New Plot Point", "Edit Plot Point"},
            {5, "New World Rule", "Edit World Rule"},
            {6, "New Interaction", "Edit Interaction"},
            {7, "New Inventory Item", "Edit Inventory Item"},
            {8, "New Goal Entry", "Edit Goal Entry"},
            {9, "New Theme Entry", "Edit Theme Entry"},
            {10, "New Constant Entry", "Edit Constant Entry"},
            {11, "New Culture & Society Entry", "Edit Culture & Society Entry"},
            {12, "New Lore & History Entry", "Edit Lore & History Entry"},
            {13, "New Magic, Science & Tech Entry", "Edit Magic, Science & Tech Entry"},
            {14, "New Meta & Production Entry", "Edit Meta & Production Entry"},
            {15, "New Other File", "Edit Other File"},
        };
        for (const auto& editor : editors) {
            QTest::newRow(editor.newTitle)
                << PressButtonOnSection(editor.section, "btnAdd") << editor.newTitle;
            QTest::newRow(editor.editTitle)
                << PressButtonOnSection(editor.section, "btnEdit") << editor.editTitle;
        }
        QTest::newRow("link manager") << PressButtonOnSection(2, "btnLinks") << "Manage Links";
        QTest::newRow("story profile")
            << PressButtonOnSection(0, "btnStoryProfile") << "Story Genre and Tone/Voice";
        QTest::newRow("about") << ChooseHelpItem<winAbout>("HelpAbout")
                               << "About Zelkaro Mythfolio";
        QTest::newRow("license") << ChooseHelpItem<winLicense>("HelpLicenseAgreement")
                                 << "License Agreement";
        QTest::newRow("new mythfolio dialog")
            << ChooseFileItem("FileNewMythfolio") << "Create Your Mythfolio Database";
        QTest::newRow("load mythfolio dialog")
            << ChooseFileItem("FileLoadMythfolio") << "Load a Mythfolio Database";
        QTest::newRow("export to Word dialog")
            << ChooseFileItem("FileExportToWord") << "Export Mythfolio to Word";
        QTest::newRow("export to Excel dialog")
            << ChooseFileItem("FileExportToExcel") << "Export Mythfolio to Excel";
        QTest::newRow("export to PDF dialog")
            << ChooseFileItem("FileExportToPDF") << "Export Mythfolio to PDF";
        QTest::newRow("other file's browse dialog")
            << PressButtonInEditor<QFileDialog>(15, "btnBrowse") << "Select a File";
        QTest::newRow("message") << PressButtonInEditor<QMessageBox>(0, "btnSave")
                                 << "Zelkaro Mythfolio";
    }
    void windowShowsItsTitle()
    {
        QFETCH(WindowOpener, open);
        QFETCH(QString, title);
        open(*mMythfolio->window,
             [&](QWidget* window) { QCOMPARE(ReadWindowName(window->winId()), title); });
    }

    void windowShowsTheProgramIcon_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::newRow("main window") << WindowOpener(ShowMainWindow);
        QTest::newRow("editor") << PressButtonOnSection(0, "btnAdd");
    }
    void windowShowsTheProgramIcon()
    {
        QFETCH(WindowOpener, open);
        open(*mMythfolio->window, [](QWidget* window) {
            const QList<QImage> icons = ShownIcons(window);
            QCOMPARE(SizesOf(icons), kIconSizes);
            QVERIFY(SameIcons(icons, ProgramIcons()));
        });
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
};

int main(int argc, char* argv[])
{
    FileTypeGroup1::Build();
    App app(argc, argv);
    TestWindowTitles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_titles.moc"
