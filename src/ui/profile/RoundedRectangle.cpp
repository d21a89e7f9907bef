/*
 * Paints a filled rectangle with rounded corners that fills the whole widget. Each setter stores
 * one property and calls update(), so the next paintEvent redraws with the new value. Painting is
 * antialiased, and a border thickness of zero or less draws the fill with no border.
 */
#include "ui/profile/RoundedRectangle.h"

#include <QPainter>
#include <QPen>

RoundedRectangle::RoundedRectangle(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RoundedRectangle::SetBorderColour(const QColor& colour)
{
    mBorderColour = colour;
    update();
}

void RoundedRectangle::SetFillColour(const QColor& colour)
{
    mFillColour = colour;
    update();
}

void RoundedRectangle::SetCornerSize(int size)
{
    mCornerSize = size;
    update();
}

void RoundedRectangle::SetBorderThickness(int thickness)
{
    mBorderThickness = thickness;
    update();
}

void RoundedRectangle::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(mFillColour);
    if (mBorderThickness > 0)
        painter.setPen(QPen(mBorderColour, mBorderThickness));
    else
        painter.setPen(Qt::NoPen);
    // Keep the whole border inside the widget: the pen straddles the path.
    const qreal inset = mBorderThickness / 2.0;
    // For example, a thickness of 2 gives an inset of 1, so a 100×50 widget draws a 98×48 shape at
    // (1, 1).
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // The corner size is a diameter, so it is halved here; a corner size of 12 draws arcs of
    // radius 6.
    const qreal radius = mCornerSize / 2.0;
    painter.drawRoundedRect(area, radius, radius);
}
