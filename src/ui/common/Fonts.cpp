#include "ui/common/Fonts.h"

#include <QApplication>

QFont SystemFont(qreal points, bool bold, bool italic, bool underline)
{
    QFont font = QApplication::font();
    if (points > 0)
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
