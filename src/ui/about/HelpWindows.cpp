#include "ui/about/HelpWindows.h"

#include "ui/about/winAbout.h"
#include "ui/about/winLicense.h"

namespace {

// A window already open may be behind the main window: bring it forward.
void BringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void ShowAboutWindow() { BringToFront(winAbout::instance()); }

void ShowLicenseWindow() { BringToFront(winLicense::instance()); }
