#include "export/PdfLayout.h"

#include "export/PdfCanvas.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// Where each user-perceived character of `text` ends, in order.
QList<qsizetype> CharacterEnds(const QString& text)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
        ends.append(end);
    return ends;
}

} // namespace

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
    if (MeasureText(word, fontSize, bold) <= UsableWidth())
        return word;
    const QList<qsizetype> ends = CharacterEnds(word);
    qsizetype start = 0;
    for (qsizetype first = 0;;) {
        const qsizetype last = LastFittingCharacter(word, start, ends, first, fontSize, bold);
        if (ends[last] == word.size())
            return word.mid(start);
        PDFDrawSingleLine(word.mid(start, ends[last] - start), fontSize, bold, underline);
        start = ends[last];
        first = last + 1;
    }
}

qsizetype PdfLayout::LastFittingCharacter(const QString& word, qsizetype start,
                                          const QList<qsizetype>& ends, qsizetype first,
                                          double fontSize, bool bold)
{
    // Never less than one character, so that every line makes progress. The
    // search gallops ahead and then halves, so that a word of many lines is
    // not measured once per character.
    const double usable = UsableWidth();
    const auto fits = [&](qsizetype index) {
        return MeasureText(word.mid(start, ends[index] - start), fontSize, bold) <= usable;
    };
    qsizetype found = first;
    qsizetype step = 1;
    qsizetype probe = first + 1;
    while (probe < ends.size() && fits(probe)) {
        found = probe;
        step *= 2;
        probe = found + step;
    }
    qsizetype low = found + 1;
    qsizetype high = qMin(probe, ends.size()) - 1;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        if (fits(middle)) {
            found = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return found;
}
