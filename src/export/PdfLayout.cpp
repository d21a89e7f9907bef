#include "export/PdfLayout.h"

#include "export/PdfCanvas.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The most words whose widths are kept per font. A large document has
// hundreds of thousands of distinct words (names, numbers), whose widths
// would otherwise all stay in memory until the export ends.
constexpr qsizetype kMaxKnownWords = 16384;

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
    WriteWrappedLine(text, fontSize, bold, underline);
}

void PdfLayout::WriteWrappedLine(QStringView text, double fontSize, bool bold, bool underline)
{
    // Only the single blank separates words; a tab stays inside its word.
    // The words are views into the text: a large export lays out millions of
    // them, and a copy of each would cost more than the layout itself.
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    QString pending;
    qsizetype next = 0;
    while (next < words.size()) {
        if (pending.isEmpty()) {
            pending = BreakOverlongWord(words[next++], fontSize, bold, underline);
            continue;
        }
        const qsizetype end = next + WordsThatFit(pending, words, next, fontSize, bold);
        for (; next < end; ++next)
            pending.append(QLatin1Char(' ')).append(words[next]);
        if (next < words.size()) {
            PDFDrawSingleLine(pending, fontSize, bold, underline);
            pending.clear();
        }
    }
    if (!QStringView(pending).trimmed().isEmpty())
        PDFDrawSingleLine(pending, fontSize, bold, underline);
}

qsizetype PdfLayout::WordsThatFit(const QString& pending, const QList<QStringView>& words,
                                  qsizetype next, double fontSize, bool bold)
{
    // The greedy wrap takes words while the line, measured as one text, still
    // fits. A line of plain words is as wide as its words alone and the
    // blanks between them, each blank measured once with the letters beside
    // it so that kerning across it counts; that sum decides where it leaves
    // no doubt. Any other line, or one that ends within a hair of the margin,
    // is settled by measuring it whole, from a guess made the same way.
    const double usable = UsableWidth();
    const auto fits = [&](qsizetype count) {
        if (count == 0)
            return true;
        qsizetype length = pending.size();
        for (qsizetype index = next; index < next + count; ++index)
            length += 1 + words[index].size();
        QString candidate;
        candidate.reserve(length);
        candidate.append(pending);
        for (qsizetype index = next; index < next + count; ++index)
            candidate.append(QLatin1Char(' ')).append(words[index]);
        return usable >= MeasureText(candidate, fontSize, bold);
    };
    const qsizetype available = words.size() - next;
    const KnownWord first = MeasureWord(pending, fontSize, bold);
    bool plain = first.plain && !pending.isEmpty();
    double width = first.width;
    double wider = width;
    qsizetype count = 0;
    while (count < available) {
        const QStringView word = words[next + count];
        const KnownWord known = MeasureWord(word, fontSize, bold);
        plain = plain && known.plain;
        double blank = 0;
        if (plain) {
            const QChar before = count == 0 ? pending.back() : words[next + count - 1].back();
            blank = BlankBetween(before, word.front(), fontSize, bold);
        } else {
            blank = WordWidth(u" ", fontSize, bold);
        }
        wider = width + blank + known.width;
        if (wider > usable)
            break;
        width = wider;
        ++count;
    }
    // Widths come in 64ths of a point, so the sum is exact; the margin only
    // keeps a line that touches the edge from being decided by a rounding.
    constexpr double kDoubt = 0.5;
    if (plain && width <= usable - kDoubt && (count == available || wider > usable + kDoubt))
        return count;
    if (fits(count)) {
        while (count < available && fits(count + 1))
            ++count;
    } else {
        while (!fits(--count)) {
        }
    }
    return count;
}

PdfLayout::KnownWord PdfLayout::MeasureWord(QStringView word, double fontSize, bool bold)
{
    QHash<QString, KnownWord>& widths = mWordWidths[{fontSize, bold}];
    // Looked up without a copy of the word; only a new word is copied.
    const QString key = QString::fromRawData(word.constData(), word.size());
    const auto known = widths.constFind(key);
    if (known != widths.constEnd())
        return *known;
    KnownWord measured;
    measured.width = MeasureText(key, fontSize, bold);
    measured.plain = std::all_of(word.begin(), word.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return unit >= 0x20 && unit < 0x250 && unit != 0x7F && !(unit >= 0x80 && unit < 0xA0);
    });
    // A full table starts afresh; the words in common use come back at once.
    if (widths.size() >= kMaxKnownWords)
        widths.clear();
    widths.insert(word.toString(), measured);
    return measured;
}

double PdfLayout::WordWidth(QStringView word, double fontSize, bool bold)
{
    return MeasureWord(word, fontSize, bold).width;
}

double PdfLayout::BlankBetween(QChar before, QChar after, double fontSize, bool bold)
{
    QHash<quint32, double>& blanks = mBlankWidths[{fontSize, bold}];
    const quint32 key = (quint32(before.unicode()) << 16) | after.unicode();
    const auto known = blanks.constFind(key);
    if (known != blanks.constEnd())
        return *known;
    QString pair;
    pair.reserve(3);
    pair.append(before).append(QLatin1Char(' ')).append(after);
    const double blank = MeasureText(pair, fontSize, bold) -
                         WordWidth(QStringView(&before, 1), fontSize, bold) -
                         WordWidth(QStringView(&after, 1), fontSize, bold);
    blanks.insert(key, blank);
    return blank;
}

void PdfLayout::PDFWriteParagraph(const QString& text, double fontSize, bool bold, bool underline)
{
    const QStringView all(text);
    if (all.trimmed().isEmpty())
        return;
    // CR LF, a lone CR and a lone LF each end one line.
    qsizetype start = 0;
    for (qsizetype at = 0; at < all.size(); ++at) {
        const QChar c = all.at(at);
        if (c != u'\r' && c != u'\n')
            continue;
        WriteWrappedLine(all.sliced(start, at - start), fontSize, bold, underline);
        if (c == u'\r' && at + 1 < all.size() && all.at(at + 1) == u'\n')
            ++at;
        start = at + 1;
    }
    WriteWrappedLine(all.sliced(start), fontSize, bold, underline);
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

QString PdfLayout::BreakOverlongWord(QStringView view, double fontSize, bool bold, bool underline)
{
    if (WordWidth(view, fontSize, bold) <= UsableWidth())
        return view.toString();
    const QString word = view.toString();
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
