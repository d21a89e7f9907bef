#include "app/App.h"

#include "ui/main/MainMenuBar.h"
#include "ui/main/winMain.h"

#include <QScreen>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zelkaro Mythfolio"));
    setApplicationDisplayName(QStringLiteral("Zelkaro Mythfolio"));
    setApplicationVersion(ShortVersion());
    setOrganizationName(LongVersion());
    // Built now, before the main window, which installs the same instance.
    MainMenuBar::instance();
}

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

QString App::ExecutableFile() { return QCoreApplication::applicationFilePath(); }

void App::ProcessStartupMythfolio()
{
    winMain* window = winMain::instance();
    // First shown in the middle of the main screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
}
