/*
 * While it lives, it is QDesktopServices' handler for its scheme, which calls Open by name to
 * append each URL to opened.
 */
#include "support/DesktopRecorder.h"

#include <QDesktopServices>

DesktopRecorder::DesktopRecorder(const QString& scheme) : mScheme(scheme)
{
    QDesktopServices::setUrlHandler(mScheme, this, "Open");
}

DesktopRecorder::~DesktopRecorder() { QDesktopServices::unsetUrlHandler(mScheme); }

void DesktopRecorder::Open(const QUrl& url) { opened << url; }
