#include "ui/common/ProgramStyle.h"

#include "ui/common/DeferredIconEngine.h"

#include <QPointer>

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option and widget may be gone by the time it is drawn; the menu
    // bar asks without an option, and its direction is the application's.
    const QPointer<QStyle> base = baseStyle();
    return QIcon(
        new DeferredIconEngine([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
}
