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

#include <algorithm>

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

// Whether every row of `list` shows whole at `font`. The rows are as wide as
// the viewport, which loses the vertical scroll bar's width when the rows at
// that font are taller than the list; the bar shows only after the next
// layout, so it is reckoned here rather than read.
bool RowsFit(const QListWidget* list, const QFont& font)
{
    const QList<QSize> sizes = RowSizes(list, font);
    const int spacing = list->spacing();
    int rowsHeight = 0;
    for (const QSize& size : sizes)
        rowsHeight += size.height() + 2 * spacing;
    const int frame = list->frameWidth();
    int rowWidth = list->width() - 2 * frame - 2 * spacing;
    if (rowsHeight > list->height() - 2 * frame)
        rowWidth -= list->verticalScrollBar()->sizeHint().width();
    return std::all_of(sizes.begin(), sizes.end(),
                       [rowWidth](const QSize& size) { return size.width() <= rowWidth; });
}

} // namespace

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

QFont LargestFittingFont(QFont font, const std::function<bool(const QFont&)>& fits)
{
    while (font.pointSizeF() > kSmallestPoints && !fits(font))
        font.setPointSizeF(qMax(kSmallestPoints, font.pointSizeF() - kPointStep));
    return font;
}

void FitButtonCaptions(const QList<QPushButton*>& buttons, const QFont& font)
{
    // One size for all, at which every caption shows whole in its label.
    const QFont fitted = LargestFittingFont(font, [&buttons](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        return std::all_of(buttons.begin(), buttons.end(), [&metrics](const QPushButton* button) {
            return metrics.horizontalAdvance(button->text()) <= CaptionWidth(button);
        });
    });
    for (QPushButton* button : buttons)
        button->setFont(fitted);
}

void FitListRows(QListWidget* list, const QFont& font)
{
    list->setFont(LargestFittingFont(
        font, [list](const QFont& candidate) { return RowsFit(list, candidate); }));
}
