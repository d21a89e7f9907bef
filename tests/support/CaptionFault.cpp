/*
 * Checks a row of buttons against a design font size and returns a fault, or an empty string when
 * there is none. Every button must use the first button's font, and each caption's measured
 * advance must fit the style's contents rectangle. While that font is below designPoints, half a
 * point more must make some caption overflow.
 */
#include "support/CaptionFault.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The width of the rectangle the style draws a button's caption in.
int LabelWidth(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

bool CaptionFits(const QPushButton* button, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(button->text()) <= LabelWidth(button);
}

} // namespace

QString CaptionFault(const QList<QPushButton*>& buttons, qreal designPoints)
{
    // The buttons must not be empty, since the first one's font is taken as the shared font.
    const QFont font = buttons.first()->font();
    for (const QPushButton* button : buttons) {
        if (button->font() != font)
            return button->objectName() + " has a font of its own";
        if (!CaptionFits(button, font))
            return button->text() + " does not fit at " + QString::number(font.pointSizeF()) +
                   " pt";
    }
    if (font.pointSizeF() >= designPoints)
        return QString();
    QFont larger = font;
    // For example, at 9 pt with designPoints 10, the captions are measured again at 9.5 pt, and
    // any one that overflows clears the fault.
    larger.setPointSizeF(font.pointSizeF() + 0.5);
    for (const QPushButton* button : buttons)
        if (!CaptionFits(button, larger))
            return QString();
    return "every caption would fit at " + QString::number(larger.pointSizeF()) + " pt";
}
