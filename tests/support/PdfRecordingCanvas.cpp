/*
 * Records each DrawText as a Line stamped with the current page and the font last passed to
 * SetFont; texts lists the lines in drawing order.
 */
#include "support/PdfRecordingCanvas.h"

void PdfRecordingCanvas::SetFont(double size, bool bold, bool underline)
{
    mSize = size;
    mBold = bold;
    mUnderline = underline;
}

void PdfRecordingCanvas::DrawText(double x, double baseline, const QString& text)
{
    mLines.append({mPage, x, baseline, text, mSize, mBold, mUnderline});
}

QStringList PdfRecordingCanvas::texts() const
{
    QStringList result;
    for (const Line& line : mLines)
        result << line.text;
    return result;
}
