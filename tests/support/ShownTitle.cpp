#include "support/ShownTitle.h"

#include "support/X11WindowProperties.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

// applicationDisplayName() gives the application name when no display name
// was set, and only a set one lands in the title bar. A set one does not
// follow a change of the application name.
bool HasDisplayName()
{
    const QString name = QCoreApplication::applicationName();
    if (QGuiApplication::applicationDisplayName() != name)
        return true;
    QCoreApplication::setApplicationName(name + QLatin1Char('~'));
    const bool set = QGuiApplication::applicationDisplayName() == name;
    QCoreApplication::setApplicationName(name);
    return set;
}

QString FormatTitleAsX11(const QString& title)
{
    if (HasDisplayName()) {
        const QString displayName = QGuiApplication::applicationDisplayName();
        if (title.endsWith(displayName))
            return title;
        return title.isEmpty() ? displayName : title + QStringLiteral(" \u2014 ") + displayName;
    }
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

} // namespace

QString ShownTitle(const QWidget* widget)
{
    const QWidget* window = widget->window();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return ReadWindowName(window->winId());
    return FormatTitleAsX11(window->windowTitle());
}
