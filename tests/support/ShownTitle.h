#pragma once

#include <QString>

class QWidget;

// The title in the title bar of the widget's window. On X11 it is read back
// from the X server. Elsewhere it is the title the way Qt's X11 platform
// formats it: the application display name, when one is set, follows after
// " — " unless the title ends with it already.
QString ShownTitle(const QWidget* widget);
