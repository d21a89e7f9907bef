#include "ui/main/SectionHeader.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeaderV2>
#include <QToolTip>

namespace {

const QColor kBand(224, 224, 224);
const QColor kRule(200, 200, 200);
const QColor kCaption(Qt::black);
// The rule on each cell's right, and the room between the cell's edges and
// its caption.
const int kRuleWidth = 1;
const QMargins kPadding(4, 3, 4, 3);

// Where a cell's caption goes: inside its padding and its rule.
QRect LabelRect(const QRect& section)
{
    return section.marginsRemoved(kPadding + QMargins(0, 0, kRuleWidth, 0));
}

} // namespace

SectionHeader::SectionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As a tree view lays out its own header.
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextElideMode(Qt::ElideRight);
    // Only the weight is set, so the rest follows the list's font.
    QFont bold;
    bold.setBold(true);
    setFont(bold);
}

void SectionHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const
{
    // Drawn here rather than by a style sheet on each header, which costs the
    // main window's start more than all its other headers' set-up.
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logical);
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, kBand);
    painter->fillRect(QRect(rect.right() + 1 - kRuleWidth, rect.top(), kRuleWidth, rect.height()),
                      kRule);
    painter->setFont(font());
    painter->setPen(kCaption);
    painter->drawText(LabelRect(rect), int(option.textAlignment), option.text);
    painter->restore();
}

QSize SectionHeader::sectionSizeFromContents(int logical) const
{
    return QHeaderView::sectionSizeFromContents(logical) +
           QSize(kPadding.left() + kPadding.right() + kRuleWidth,
                 kPadding.top() + kPadding.bottom());
}

QString SectionHeader::ShownCaption(int logical) const
{
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    QHeaderView::initStyleOptionForIndex(&option, logical);
    return option.fontMetrics.elidedText(option.text, textElideMode(),
                                         LabelRect(SectionRect(logical)).width());
}

void SectionHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logical) const
{
    QHeaderView::initStyleOptionForIndex(option, logical);
    option->text = ShownCaption(logical);
}

bool SectionHeader::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int logical = logicalIndexAt(help->pos());
        const QString caption = model() && logical >= 0
                                    ? model()->headerData(logical, orientation()).toString()
                                    : QString();
        if (!caption.isEmpty() && ShownCaption(logical) != caption) {
            QToolTip::showText(help->globalPos(), caption, viewport(), SectionRect(logical));
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

QRect SectionHeader::SectionRect(int logical) const
{
    return QRect(sectionViewportPosition(logical), 0, sectionSize(logical), viewport()->height());
}
