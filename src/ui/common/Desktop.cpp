/*
 * Both pass to QDesktopServices::openUrl; local paths first become file URLs.
 */
#include "ui/common/Desktop.h"

#include <QDesktopServices>

namespace Desktop {

bool OpenFile(const QString& nativePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nativePath));
}

bool OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace Desktop
