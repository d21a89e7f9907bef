#pragma once

#include "export/PdfCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <map>
#include <tuple>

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
    struct Face {
        QFont font;
        QFontMetricsF metrics;
        double height;
    };
    using FaceKey = std::tuple<double, bool, bool>; // size, bold, underline

    // The layout switches fonts for nearly every measurement: a font and its
    // metrics built anew each time would look the font up again each time.
    const Face& FaceFor(const FaceKey& key);

    QPdfWriter& mWriter;
    QPainter mPainter;
    QFont mBaseFont;
    std::map<FaceKey, Face> mFaces;
    const Face* mFace = nullptr;
    // The face the painter draws with, set only when text is drawn.
    const Face* mPainterFace = nullptr;
};
