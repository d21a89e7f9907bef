#include "ui/main/StatusLabel.h"

#include "ui/common/Fonts.h"

#include <QDir>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <functional>

namespace {

const QChar kEllipsis(0x2026);

// Lays `layout` out in lines of `width`, one under the other, breaking
// between words where it can and anywhere else where it must; returns the
// height the lines take. Each line lies across as `alignment` says.
qreal LayOutLines(QTextLayout& layout, qreal width, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// A text layout breaks lines only at line separators, a label at newlines.
QString LayoutText(QString text) { return text.replace(QLatin1Char('\n'), QChar::LineSeparator); }

// The largest `count` in 0 to `most` for which `fits(count)` holds, for a
// test that holds up to some count and not beyond; -1 when it holds at none.
int LargestFittingCount(int most, const std::function<bool(int)>& fits)
{
    int low = -1;
    int high = most;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The first `count` characters of `text`, never half of a surrogate pair.
QString Beginning(const QString& text, int count)
{
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

// The last `count` characters of `text`, never half of a surrogate pair.
QString Ending(const QString& text, int count)
{
    if (count > 0 && text.at(text.size() - count).isLowSurrogate())
        --count;
    return text.right(count);
}

} // namespace

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent)
{
    // It draws its text as plain text, a path with a "<" in it included, and
    // says so to whatever else reads the label's text.
    setTextFormat(Qt::PlainText);
}

bool StatusLabel::event(QEvent* event)
{
    // The tooltip says whether the drawing is shortened, which a text set
    // since the last paint may have changed.
    if (event->type() == QEvent::ToolTip)
        FitText();
    return QLabel::event(event);
}

void StatusLabel::FitText()
{
    const QString whole = text();
    // A paint mostly draws the text, room and font of the one before.
    if (!mFittedText.isNull() && whole == mFittedText && contentsRect().size() == mFittedRoom &&
        font() == mFittedFont)
        return;
    mFittedText = whole;
    mFittedRoom = contentsRect().size();
    mFittedFont = font();
    mShownFont = LargestFittingFont(
        font(), [this, &whole](const QFont& candidate) { return TextOverflow(whole, candidate); },
        mShownFont);
    mShownText = TextFits(whole, mShownFont) ? whole : ShortenedText(whole, mShownFont);
    setToolTip(mShownText == whole ? QString() : whole);
}

qreal StatusLabel::TextOverflow(const QString& text, const QFont& font) const
{
    QTextLayout layout(LayoutText(text), font, this);
    const QRect room = contentsRect();
    return NeedOf(LayOutLines(layout, room.width(), alignment()), room.height());
}

bool StatusLabel::TextFits(const QString& text, const QFont& font) const
{
    return TextOverflow(text, font) <= 1;
}

QString StatusLabel::ShortenedText(const QString& text, const QFont& font) const
{
    // The beginning says what happened; for a path the file's name says to
    // what, so it stays whole and the folders between give way.
    const int separator = text.lastIndexOf(QDir::separator());
    const QString fileName = separator >= 0 ? text.mid(separator) : QString();
    if (fileName.size() > 1) {
        auto pathKept = [&text, &fileName](int count) {
            return Beginning(text, count) + kEllipsis + fileName;
        };
        const int count = LargestFittingCount(
            separator, [&](int count) { return TextFits(pathKept(count), font); });
        if (count >= 0)
            return pathKept(count);
    }
    // Any other text, or a file's name too long to show whole, keeps as much
    // of its beginning as of its end.
    auto kept = [&text](int count) {
        return Beginning(text, count - count / 2) + kEllipsis + Ending(text, count / 2);
    };
    const int count = LargestFittingCount(text.size() - 1,
                                          [&](int count) { return TextFits(kept(count), font); });
    return kept(qMax(0, count));
}

void StatusLabel::paintEvent(QPaintEvent*)
{
    FitText();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout(LayoutText(mShownText), mShownFont, this);
    const QRect room = contentsRect();
    const qreal spare = qMax(0.0, room.height() - LayOutLines(layout, room.width(), alignment()));
    // Placed up and down as a label places its text, on whole pixels.
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const qreal top = vertical == Qt::AlignTop      ? 0
                      : vertical == Qt::AlignBottom ? spare
                                                    : std::floor(spare / 2);
    layout.draw(&painter, QPointF(room.left(), room.top() + top));
}
