#pragma once

#include <QString>
#include <QUrl>

// Hands files and web addresses to the desktop's default applications.
// Tests intercept these with QDesktopServices::setUrlHandler("file"/"https", ...).
namespace Desktop {

// Opens a local file with its default application; false when the platform
// could not open it.
bool OpenFile(const QString& nativePath);

// Opens a URL in the default browser; false when the platform could not.
bool OpenUrl(const QUrl& url);

} // namespace Desktop
