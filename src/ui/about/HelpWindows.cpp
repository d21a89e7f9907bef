#include "ui/about/HelpWindows.h"

void ShowAboutWindow() {}
void ShowLicenseWindow() {}
