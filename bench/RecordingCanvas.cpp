/*
 * Records each drawn line with the font set before it, while sizes and widths come from a real PDF
 * canvas writing to /dev/null, so the layout matches the program's.
 */
#include "RecordingCanvas.h"

// Only the metrics count: what the canvas draws goes nowhere.
RecordingCanvas::RecordingCanvas() : mWriter(QStringLiteral("/dev/null")), mCanvas(mWriter) {}

RecordingCanvas::~RecordingCanvas() { mCanvas.Finish(); }

void RecordingCanvas::SetFont(double size, bool bold, bool underline)
{
    mFont.size = size;
    mFont.bold = bold;
    mFont.underline = underline;
    mCanvas.SetFont(size, bold, underline);
}

void RecordingCanvas::DrawText(double x, double baseline, const QString& text)
{
    // Copying mFont stamps each line with the font in force when it was drawn.
    Line line = mFont;
    line.x = x;
    line.baseline = baseline;
    line.text = text;
    mLines.push_back(line);
}

void RecordingCanvas::NewPage()
{
    Line page;
    page.newPage = true;
    mLines.push_back(page);
}
