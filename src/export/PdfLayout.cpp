#include "export/PdfLayout.h"

#include "export/PdfCanvas.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

PdfLayout::PdfLayout(PdfCanvas& canvas, const PdfMargins& margins, double lineSpacing)
    : mCanvas(canvas), mMargins(margins), mLineSpacing(lineSpacing), mY(margins.top)
{
}

void PdfLayout::PDFEnsureSpace(double height)
{
    // One test only: something taller than a page gets a fresh page and runs
    // over its bottom margin rather than breaking pages forever.
    if (mY + height > mCanvas.PageHeight() - mMargins.bottom) {
        mCanvas.NewPage();
        mY = mMargins.top;
    }
}

void PdfLayout::PDFAddSpacer(double height)
{
    if (height <= 0)
        return;
    PDFEnsureSpace(height);
    mY += height;
}

void PdfLayout::PDFDrawSingleLine(const QString& text, double fontSize, bool bold, bool underline)
{
    mCanvas.SetFont(fontSize, bold, underline);
    const double height = mCanvas.TextHeight();
    PDFEnsureSpace(height);
    mCanvas.DrawText(mMargins.left, mY, text);
    mY += height + mLineSpacing;
}

void PdfLayout::PDFWriteWrappedLine(const QString& text, double fontSize, bool bold, bool underline)
{
    const double usable = UsableWidth();
    QString pending;
    // Only the single blank separates words; a tab stays inside its word.
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (word.isEmpty())
            continue;
        const QString candidate = pending.isEmpty() ? word : pending + QLatin1Char(' ') + word;
        if (pending.isEmpty() || usable >= MeasureText(candidate, fontSize, bold)) {
            pending = candidate;
        } else {
            PDFDrawSingleLine(pending, fontSize, bold, underline);
            pending = word;
        }
        if (pending == word)
            pending = BreakOverlongWord(word, fontSize, bold, underline);
    }
    if (!pending.trimmed().isEmpty())
        PDFDrawSingleLine(pending, fontSize, bold, underline);
}

void PdfLayout::PDFWriteParagraph(const QString& text, double fontSize, bool bold, bool underline)
{
    if (text.trimmed().isEmpty())
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(lineBreak))
        PDFWriteWrappedLine(line, fontSize, bold, underline);
}

void PdfLayout::PDFWriteLabelValue(const QString& label, const QString& value, double fontSize)
{
    if (value.trimmed().isEmpty())
        return;
    PDFWriteParagraph(label + QLatin1Char(':'), fontSize, true, false);
    PDFWriteParagraph(value, fontSize, false, false);
}

double PdfLayout::UsableWidth() const
{
    const double width = mCanvas.PageWidth() - mMargins.left - mMargins.right;
    return width > 0 ? width : mCanvas.PageWidth();
}

double PdfLayout::MeasureText(const QString& text, double fontSize, bool bold)
{
    mCanvas.SetFont(fontSize, bold, false);
    return mCanvas.TextWidth(text);
}

QString PdfLayout::BreakOverlongWord(const QString& word, double fontSize, bool bold,
                                     bool underline)
{
    const double usable = UsableWidth();
    if (MeasureText(word, fontSize, bold) <= usable)
        return word;
    QString rest = word;
    for (;;) {
        // The longest run of whole characters that fits, and never less than
        // one character, so that every line makes progress.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, rest);
        qsizetype fits = characters.toNextBoundary();
        for (qsizetype next = characters.toNextBoundary();
             next > 0 && MeasureText(rest.left(next), fontSize, bold) <= usable;
             next = characters.toNextBoundary())
            fits = next;
        if (fits >= rest.size())
            return rest;
        PDFDrawSingleLine(rest.left(fits), fontSize, bold, underline);
        rest = rest.mid(fits);
    }
}
