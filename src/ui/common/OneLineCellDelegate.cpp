#include "ui/common/OneLineCellDelegate.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace {

constexpr QChar kEllipsis(0x2026);

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString OneLineCellDelegate::OneLineText(const QString& text, qsizetype maxUnits)
{
    qsizetype length = text.size();
    const bool cut = length > maxUnits;
    if (cut) {
        length = std::max<qsizetype>(maxUnits, 0);
        if (length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
    }
    QString line;
    line.reserve(length + 1);
    for (qsizetype at = 0; at < length; ++at) {
        const QChar c = text.at(at);
        if (!IsLineBreak(c)) {
            line.append(c);
            continue;
        }
        // "\r\n" is one line break.
        if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at;
        line.append(u' ');
    }
    if (cut)
        line.append(kEllipsis);
    return line;
}

qsizetype OneLineCellDelegate::ShownUnits(int width)
{
    // A little more than the width allows, so that a cut text always
    // overflows the cell and is elided exactly as the whole text would be.
    return qsizetype(std::max(width, 0)) / 2 + 16;
}

void OneLineCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features & QStyleOptionViewItem::HasDisplay)
        option->text = OneLineText(option->text, ShownUnits(option->rect.width()));
}

void OneLineCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if ((cell.features & QStyleOptionViewItem::HasDisplay) && cell.textElideMode != Qt::ElideNone) {
        // Where the style puts the text does not depend on the text itself,
        // so it is found without laying the long text out, and the text is
        // elided to the width the style leaves it, as the style would.
        QStyleOptionViewItem blank = cell;
        blank.text.clear();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &blank, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        cell.text = cell.fontMetrics.elidedText(cell.text, cell.textElideMode,
                                                textRect.width() - 2 * margin);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
