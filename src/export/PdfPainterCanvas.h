#pragma once

#include "export/PdfCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

class QPdfWriter;

// The page graphics of a QPdfWriter: Letter pages without margins at 72 dpi,
// so that one device unit is one point.
class PdfPainterCanvas : public PdfCanvas {
public:
    // Sets up the writer's pages and starts painting; throws when the writer
    // cannot be painted on.
    explicit PdfPainterCanvas(QPdfWriter& writer);

    double PageWidth() const override;
    double PageHeight() const override;
    void SetFont(double size, bool bold, bool underline) override;
    double TextHeight() const override;
    double TextWidth(const QString& text) const override;
    void DrawText(double x, double baseline, const QString& text) override;
    void NewPage() override;

    // Ends painting; throws when the document could not be completed.
    void Finish();

private:
    QPdfWriter& mWriter;
    QPainter mPainter;
    QFont mFont;
    QFontMetricsF mMetrics;
};
