/*
 * Turns a widget's painting into a list of text runs. The object is both the paint device and its
 * own engine. Of renders the widget onto it, and each drawTextItem records the run's text, its
 * font and its box, mapped by the last transform updateState received. The runs are then sorted
 * top to bottom and left to right, and stable_sort keeps the paint order for runs at equal
 * positions.
 */
#include "support/DrawnText.h"

#include <QWidget>

#include <algorithm>

DrawnText::DrawnText(QWidget* widget) : QPaintEngine(AllFeatures), mWidget(widget) {}

QList<DrawnText::Run> DrawnText::Of(QWidget* widget)
{
    DrawnText device(widget);
    widget->render(&device);
    std::stable_sort(device.mRuns.begin(), device.mRuns.end(), [](const Run& a, const Run& b) {
        return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    return device.mRuns;
}

QPaintEngine* DrawnText::paintEngine() const { return const_cast<DrawnText*>(this); }

int DrawnText::metric(PaintDeviceMetric metric) const
{
    // The widget's own resolution, so that fonts take the sizes they take on screen.
    switch (metric) {
    case PdmWidth:
        return mWidget->width();
    case PdmHeight:
        return mWidget->height();
    case PdmWidthMM:
        return mWidget->widthMM();
    case PdmHeightMM:
        return mWidget->heightMM();
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return mWidget->logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return mWidget->logicalDpiY();
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

void DrawnText::updateState(const QPaintEngineState& state)
{
    // Child widgets are painted under translated transforms, so without this their runs would stay
    // in their own coordinates.
    if (state.state() & DirtyTransform)
        mTransform = state.transform();
}

void DrawnText::drawTextItem(const QPointF& origin, const QTextItem& item)
{
    // The origin is on the baseline: a run with ascent 11 and descent 3 at baseline 20 spans y 9
    // to 23.
    const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(),
                     item.ascent() + item.descent());
    mRuns.append({item.text(), item.font(), mTransform.mapRect(box)});
}
