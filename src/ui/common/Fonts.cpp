#include "ui/common/Fonts.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

#include <cmath>
#include <limits>

namespace {

const qreal kSmallestPoints = 8;
const qreal kPointStep = 0.5;

// The width the style leaves for a button's caption: its label rectangle,
// inside the frame and any default-button indicator.
int CaptionWidth(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// What each row of `list` asks of the style at `font`: its text, margins and
// height.
QList<QSize> RowSizes(const QListWidget* list, const QFont& font)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    QList<QSize> sizes;
    for (int row = 0; row < list->count(); ++row)
        sizes << list->itemDelegate()->sizeHint(option, list->model()->index(row, 0));
    return sizes;
}

// How many times its room the widest row of `list` needs at `font`. The rows
// are as wide as the viewport, which loses the vertical scroll bar's width
// when the rows at that font are taller than the list; the bar shows only
// after the next layout, so it is reckoned here rather than read.
qreal RowsOverflow(const QListWidget* list, const QFont& font)
{
    const QList<QSize> sizes = RowSizes(list, font);
    const int spacing = list->spacing();
    int rowsHeight = 0;
    int widest = 0;
    for (const QSize& size : sizes) {
        rowsHeight += size.height() + 2 * spacing;
        widest = qMax(widest, size.width());
    }
    const int frame = list->frameWidth();
    int rowWidth = list->width() - 2 * frame - 2 * spacing;
    if (rowsHeight > list->height() - 2 * frame)
        rowWidth -= list->verticalScrollBar()->sizeHint().width();
    return NeedOf(widest, rowWidth);
}

// Narrows [low, high] around `start`: tries it, then steps away from it
// towards the answer, each twice as far as the one before, until the answer
// lies between two tried steps.
void SearchOutward(int start, int& low, int& high, const std::function<qreal(int)>& tryStep)
{
    tryStep(start);
    const bool fits = high == start;
    for (int distance = 1; low < high; distance *= 2) {
        const int step = fits ? qMax(low, high - distance) : qMin(high - 1, low + distance - 1);
        tryStep(step);
        if ((high == step) != fits)
            return;
    }
}

// The step of `likely`'s size below `font`'s own, when `likely` is `font` at
// a size between its own and the last step; 0 otherwise.
int LikelyStep(const QFont& font, const std::optional<QFont>& likely, int lastStep)
{
    if (!likely)
        return 0;
    QFont resized = font;
    resized.setPointSizeF(likely->pointSizeF());
    const qreal step = (font.pointSizeF() - likely->pointSizeF()) / kPointStep;
    if (resized != *likely || step != std::floor(step) || step <= 0 || step >= lastStep)
        return 0;
    return int(step);
}

} // namespace

qreal NeedOf(qreal extent, qreal room)
{
    if (extent <= room)
        return room > 0 ? extent / room : 0;
    return room > 0 ? qMax(extent / room, std::nextafter(1.0, 2.0))
                    : std::numeric_limits<qreal>::infinity();
}

QFont SystemFont(qreal points, bool bold, bool italic, bool underline)
{
    QFont font = QApplication::font();
    if (points > 0)
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont LargestFittingFont(QFont font, const Overflow& overflow, const std::optional<QFont>& likely)
{
    // Step k is the size k half points below the font's own; the last step
    // is 8 pt, taken when no larger size fits. Each size tried costs a font
    // of that size and a measurement of every text, so few are tried.
    const qreal design = font.pointSizeF();
    const int lastStep = qMax(0, int(std::ceil((design - kSmallestPoints) / kPointStep)));
    const auto sizeAt = [design](int step) {
        return step == 0 ? design : qMax(kSmallestPoints, design - step * kPointStep);
    };
    // The answer lies in [low, high]; `high` fits or is the last step.
    int low = 0;
    int high = lastStep;
    const auto tryStep = [&](int step) {
        font.setPointSizeF(sizeAt(step));
        const qreal need = overflow(font);
        if (need <= 1)
            high = step;
        else
            low = step + 1;
        return need;
    };
    int start = LikelyStep(font, likely, lastStep);
    if (start == 0 && lastStep > 0) {
        // The font's own size fits most texts. Where it does not, the size
        // at which the text would just fit if it shrank in proportion is
        // where to look.
        const qreal need = tryStep(0);
        if (need > 1)
            start = qMin(lastStep, int(std::ceil((design - design / need) / kPointStep)));
    }
    if (low <= start && start < high)
        SearchOutward(start, low, high, tryStep);
    while (low < high)
        tryStep(low + (high - low) / 2);
    font.setPointSizeF(sizeAt(high));
    return font;
}

void FitButtonCaptions(const QList<QPushButton*>& buttons, const QFont& font)
{
    // One size for all, at which every caption shows whole in its label.
    // The labels' widths do not change with the caption's font.
    QList<int> widths;
    for (const QPushButton* button : buttons)
        widths << CaptionWidth(button);
    const QFont fitted = LargestFittingFont(font, [&buttons, &widths](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        qreal need = 0;
        for (int index = 0; index < buttons.size(); ++index)
            need = qMax(need,
                        NeedOf(metrics.horizontalAdvance(buttons[index]->text()), widths[index]));
        return need;
    });
    for (QPushButton* button : buttons)
        button->setFont(fitted);
}

void FitListRows(QListWidget* list, const QFont& font)
{
    // Fitted again on each resize: the font it has is likely to stay.
    list->setFont(LargestFittingFont(
        font, [list](const QFont& candidate) { return RowsOverflow(list, candidate); },
        list->font()));
}
