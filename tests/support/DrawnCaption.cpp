/*
 * Checks push-button captions by what they really draw. A proxy of the button's own style records
 * the label rectangle, while DrawnText records the painted text runs, and together they make a
 * DrawnCaption. DrawnCaptionFault first gathers every caption at the buttons' current fonts. It
 * fails on any caption that is not drawn whole inside its room, or that uses a font other than the
 * first caption's first run. It then redraws all of them half a point larger and reports a fault
 * only when every caption would still fit.
 */
#include "support/DrawnCaption.h"

#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

// The button's own kind of style, which notes where it is asked to draw a
// button's label.
class LabelRoomStyle : public QProxyStyle {
public:
    explicit LabelRoomStyle(const QString& name) : QProxyStyle(name) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Other elements pass through too; only the label's rectangle is kept, and a later label
        // drawn replaces an earlier one.
        if (element == CE_PushButtonLabel)
            room = option->rect;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const; it stays a null QRect when no label was drawn.
    mutable QRect room;
};

QString Described(const DrawnCaption& caption)
{
    QString runs;
    for (const DrawnText::Run& run : caption.runs)
        runs += QStringLiteral(" \"%1\" from %2 to %3")
                    .arg(run.text)
                    .arg(run.box.left())
                    .arg(run.box.right());
    // QRectF's right is left + width, not QRect's left + width − 1: a room at 10 with width 80
    // reads 10 to 90, the same edge Fits compares against.
    return QStringLiteral("drawn%1 in a room from %2 to %3")
        .arg(runs)
        .arg(caption.room.left())
        .arg(QRectF(caption.room).right());
}

// Every caption of `buttons` as drawn, at `points` when it is more than 0,
// each button back at its own font afterwards.
QList<DrawnCaption> CaptionsOf(const QList<QPushButton*>& buttons, qreal points = 0)
{
    QList<DrawnCaption> captions;
    for (QPushButton* button : buttons) {
        const QFont own = button->font();
        if (points > 0) {
            QFont font = own;
            font.setPointSizeF(points);
            button->setFont(font);
        }
        captions << DrawnCaption::Of(button);
        button->setFont(own);
    }
    return captions;
}

} // namespace

DrawnCaption DrawnCaption::Of(QPushButton* button)
{
    // The proxy wraps a new style of the same name and lives on the stack, so the
    // setStyle(nullptr) below must run before it goes out of scope.
    LabelRoomStyle style(button->style()->name());
    button->setStyle(&style);
    // Braced members are initialised in order, so the render that fills style.room runs before
    // room is read.
    DrawnCaption caption{DrawnText::Of(button), style.room};
    button->setStyle(nullptr);
    return caption;
}

QString DrawnCaption::Text() const
{
    QString text;
    for (const DrawnText::Run& run : runs)
        text += run.text;
    return text;
}

bool DrawnCaption::Fits() const
{
    // With QRectF, a run whose box ends at 90.0 fits a QRect room from 10 with width 80.
    const QRectF area(room);
    for (const DrawnText::Run& run : runs)
        if (run.box.left() < area.left() || run.box.right() > area.right())
            return false;
    return true;
}

QString DrawnCaptionFault(const QList<QPushButton*>& buttons, qreal designPoints)
{
    const QList<DrawnCaption> captions = CaptionsOf(buttons);
    // value(0) yields a default QFont when the first caption drew no run.
    const QFont font = captions.first().runs.value(0).font;
    for (int index = 0; index < buttons.size(); ++index) {
        const DrawnCaption& caption = captions[index];
        const QString text = buttons[index]->text();
        if (caption.Text() != text || !caption.Fits())
            return text + " is " + Described(caption);
        for (const DrawnText::Run& run : caption.runs)
            if (run.font != font)
                return text + " is drawn in a font of its own";
    }
    // For example, 9 pt drawn gives 9.5; past designPoints there is no larger size to try, so
    // there is no fault.
    const qreal larger = font.pointSizeF() + 0.5;
    if (larger > designPoints)
        return QString();
    // One caption overflowing at the larger size means the current size is already the largest
    // that fits.
    for (const DrawnCaption& caption : CaptionsOf(buttons, larger))
        if (!caption.Fits())
            return QString();
    return "every caption would fit at " + QString::number(larger) + " pt";
}
