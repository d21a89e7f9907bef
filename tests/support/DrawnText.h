#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTransform>

class QWidget;

// A paint device that keeps, instead of pixels, every run of text painted on
// it: a widget rendered onto it tells what it really draws, where, and in
// which font, however it lays its text out.
class DrawnText : public QPaintDevice, public QPaintEngine {
public:
    struct Run {
        QString text;
        QFont font;
        QRectF box; // from the run's ascent to its descent, in the widget's coordinates
    };

    // The runs of text `widget` draws, from top to bottom and left to right.
    static QList<Run> Of(QWidget* widget);

    // Device.
    QPaintEngine* paintEngine() const override;
    int metric(PaintDeviceMetric metric) const override;

    // Engine: text is recorded, everything else passes unseen.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    Type type() const override { return User; }

private:
    explicit DrawnText(QWidget* widget);

    QWidget* mWidget;
    QTransform mTransform;
    QList<Run> mRuns;
};
