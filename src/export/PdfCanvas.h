#pragma once

#include <QString>

// The page graphics the PDF layout draws through: sizes in points, y growing
// downwards from the top edge of the page. All text is in one face, the
// metrics of Helvetica; only the size, bold and underline change.
class PdfCanvas {
public:
    virtual ~PdfCanvas() = default;

    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    virtual void SetFont(double size, bool bold, bool underline) = 0;
    // The height of one line in the current font.
    virtual double TextHeight() const = 0;
    virtual double TextWidth(const QString& text) const = 0;
    // Draws the text as one line with its baseline at y.
    virtual void DrawText(double x, double baseline, const QString& text) = 0;
    // Later drawing goes onto a new page after the current one.
    virtual void NewPage() = 0;
};
