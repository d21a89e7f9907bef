#include "app/App.h"

#include "app/FileSizeLimit.h"
#include "ui/common/ProgramStyle.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/winMain.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

namespace {

// One of the program icon's images, read as the PNG it is: left to find the
// format itself, Qt would load every image plugin to ask each of them first.
QPixmap IconImage(int size)
{
    QImageReader reader(QStringLiteral(":/icon/Mythfolio-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    FileSizeLimit::Watch();
    // No display name: Qt would append it to every title bar, and each window
    // already shows the title it sets.
    setApplicationName(QStringLiteral("Zelkaro Mythfolio"));
    setApplicationVersion(ShortVersion());
    setOrganizationName(LongVersion());
    SetProgramIcon();
    // The style Qt chose, but for an icon no first frame shows.
    setStyle(new ProgramStyle(style()));
    // Built now, before the main window, which installs the same instance.
    MainMenuBar::instance();
}

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

void App::SetProgramIcon()
{
    // The images live in a static library, so the linker keeps them only when
    // something calls their initialiser.
    Q_INIT_RESOURCE(icon);
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(IconImage(size));
    setWindowIcon(icon);
    // Watches every object's events until the icon is whole.
    installEventFilter(this);
}

void App::AddLargestIconImage()
{
    if (mIconWhole)
        return;
    mIconWhole = true;
    removeEventFilter(this);
    QIcon icon = windowIcon();
    icon.addPixmap(IconImage(256));
    // Every window without an icon of its own takes it up.
    setWindowIcon(icon);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && qobject_cast<winMain*>(watched)) {
        // Queued: the frame this paint belongs to reaches the screen first.
        QMetaObject::invokeMethod(this, &App::AddLargestIconImage, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Show && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow() && !qobject_cast<winMain*>(watched)) {
        // Shown before the main window's first frame: whole at once, before
        // the window system has it on screen.
        AddLargestIconImage();
    }
    return QApplication::eventFilter(watched, event);
}

QString App::ExecutableFile() { return QCoreApplication::applicationFilePath(); }

void App::ProcessStartupMythfolio()
{
    winMain* window = winMain::instance();
    // First shown in the middle of the main screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
}
