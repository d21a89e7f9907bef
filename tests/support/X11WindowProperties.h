#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <qwindowdefs.h>

// A window's properties as the X server holds them, read by xprop the way a
// window manager or task switcher reads them. Needs the xcb platform.

// The window's name (_NET_WM_NAME); empty when it has none.
QString ReadWindowName(WId window);

// The images of the window's icon (_NET_WM_ICON), in the order stored.
QList<QImage> ReadWindowIcons(WId window);
