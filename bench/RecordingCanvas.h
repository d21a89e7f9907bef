#pragma once

#include "export/PdfPainterCanvas.h"

#include <QPdfWriter>

#include <vector>

// The page graphics of a PDF export, recorded: the lines as drawn, with their
// font, place and page, measured by the program's own QPdfWriter canvas so
// that a replay draws exactly the same lines.
class RecordingCanvas : public PdfCanvas {
public:
    struct Line {
        bool newPage = false; // a page break instead of a line
        double size = 0;
        bool bold = false;
        bool underline = false;
        double x = 0;
        double baseline = 0;
        QString text;
    };

    RecordingCanvas();
    ~RecordingCanvas() override;

    double PageWidth() const override { return mCanvas.PageWidth(); }
    double PageHeight() const override { return mCanvas.PageHeight(); }
    void SetFont(double size, bool bold, bool underline) override;
    double TextHeight() const override { return mCanvas.TextHeight(); }
    double TextWidth(const QString& text) const override { return mCanvas.TextWidth(text); }
    void DrawText(double x, double baseline, const QString& text) override;
    void NewPage() override;

    const std::vector<Line>& Lines() const { return mLines; }

private:
    QPdfWriter mWriter;
    PdfPainterCanvas mCanvas;
    Line mFont;
    std::vector<Line> mLines;
};
