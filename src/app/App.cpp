#include "app/App.h"

#include "ui/main/MainMenuBar.h"
#include "ui/main/winMain.h"

#include <QIcon>
#include <QScreen>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: Qt would append it to every title bar, and each window
    // already shows the title it sets.
    setApplicationName(QStringLiteral("Zelkaro Mythfolio"));
    setApplicationVersion(ShortVersion());
    setOrganizationName(LongVersion());
    SetProgramIcon();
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
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icon/Mythfolio-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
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
