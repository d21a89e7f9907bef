#include "app/App.h"
#include "app/ProcessMemory.h"
#include "data/FileTypeGroup1.h"
#include "ui/main/winMain.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    ProcessMemory::KeepFreedMemoryForReuse();
    // Qt 6 scales for high-DPI screens and follows the system's light or
    // dark appearance by itself.
    FileTypeGroup1::Build();
    App app(argc, argv);
    winMain::instance();
    QTimer::singleShot(0, &app, &App::ProcessStartupMythfolio);
    return app.exec();
}
