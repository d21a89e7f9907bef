#include "ui/main/SectionHeader.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <QToolTip>

SectionHeader::SectionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As a tree view lays out its own header.
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextElideMode(Qt::ElideRight);
}

QString SectionHeader::ShownCaption(int logical) const
{
    // Measured in the room and font the style gives the label: with a style
    // sheet Qt draws a long caption whole and lets the cell cut it.
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    QHeaderView::initStyleOptionForIndex(&option, logical);
    option.rect = SectionRect(logical);
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    return option.fontMetrics.elidedText(option.text, textElideMode(), label.width());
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
