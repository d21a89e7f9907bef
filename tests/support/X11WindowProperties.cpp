#include "support/X11WindowProperties.h"

#include <QDebug>
#include <QGuiApplication>
#include <QProcess>

#include <limits>

namespace {

// The property's values as numbers: its bytes for an 8-bit property, its
// words for a 32-bit one. Read as numbers, a name needs no unescaping.
QList<quint32> ReadNumbers(WId window, const QString& property, int bits)
{
    // Qt's own requests must reach the server before another client looks.
    QGuiApplication::sync();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QStringLiteral("0x%1").arg(window, 0, 16),
                 // all of it: by default xprop cuts a property at 250,000 bytes
                 QStringLiteral("-len"), QString::number(std::numeric_limits<int>::max()),
                 QStringLiteral("-notype"), QStringLiteral("-f"), property,
                 QString::number(bits) + QLatin1Char('c'), property});
    if (!xprop.waitForFinished(-1) || xprop.exitCode() != 0) {
        qWarning() << "xprop failed:" << xprop.errorString() << xprop.readAllStandardError();
        return {};
    }
    const QString output = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype equals = output.indexOf(QLatin1String(" = "));
    if (equals < 0)
        return {}; // "not found."
    QList<quint32> numbers;
    for (const QString& number : output.mid(equals + 3).split(QLatin1Char(',')))
        numbers << number.trimmed().toUInt();
    return numbers;
}

} // namespace

QString ReadWindowName(WId window)
{
    QByteArray bytes;
    for (quint32 byte : ReadNumbers(window, QStringLiteral("_NET_WM_NAME"), 8))
        bytes.append(char(byte));
    return QString::fromUtf8(bytes);
}

QList<QImage> ReadWindowIcons(WId window)
{
    // One width, one height and width x height ARGB pixels per image.
    const QList<quint32> words = ReadNumbers(window, QStringLiteral("_NET_WM_ICON"), 32);
    QList<QImage> icons;
    qsizetype at = 0;
    while (at + 2 <= words.size()) {
        const int width = int(words[at]);
        const int height = int(words[at + 1]);
        at += 2;
        if (at + qsizetype(width) * height > words.size())
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, words[at++]);
        icons << icon;
    }
    return icons;
}
