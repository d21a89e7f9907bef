/*
 * Keeps each widget's design rectangle and edge locks, and on every layout pass moves or stretches
 * the widget by the amount the given area differs from the design size. The layout owns the
 * QLayoutItem of each entry and deletes the remaining ones when it is destroyed; an item removed
 * through takeAt passes to the caller.
 */
#include "ui/main/EdgeLockLayout.h"

#include <QWidget>

EdgeLockLayout::EdgeLockLayout(QWidget* parent, const QSize& designSize, const QSize& minimumSize)
    : QLayout(parent), mDesignSize(designSize), mMinimumSize(minimumSize)
{
    // With zero margins, the area passed to setGeometry is the parent's whole contents, which the
    // design rectangles are measured against.
    setContentsMargins(0, 0, 0, 0);
}

EdgeLockLayout::~EdgeLockLayout()
{
    for (const Entry& entry : mEntries)
        delete entry.item;
}

void EdgeLockLayout::AddLockedWidget(QWidget* widget, const QRect& designRect, Qt::Edges locks)
{
    addChildWidget(widget);
    // Placed at once, so that its size is known before the first layout.
    widget->setGeometry(designRect);
    // invalidate() requests a new layout pass, which places the new widget for the current size.
    mEntries.append({new QWidgetItem(widget), designRect, locks});
    invalidate();
}

void EdgeLockLayout::addItem(QLayoutItem* item)
{
    // An item added by generic code is locked top-left at the origin with its size hint, so it
    // never moves or resizes.
    mEntries.append({item, QRect(QPoint(0, 0), item->sizeHint()), Qt::LeftEdge | Qt::TopEdge});
}

QLayoutItem* EdgeLockLayout::itemAt(int index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries[index].item : nullptr;
}

QLayoutItem* EdgeLockLayout::takeAt(int index)
{
    if (index < 0 || index >= mEntries.size())
        return nullptr;
    return mEntries.takeAt(index).item;
}

int EdgeLockLayout::count() const { return int(mEntries.size()); }

QSize EdgeLockLayout::sizeHint() const { return mDesignSize; }

QSize EdgeLockLayout::minimumSize() const { return mMinimumSize; }

void EdgeLockLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Entry& entry : mEntries) {
        // Items that are not widgets are stored and counted but never placed.
        if (QWidget* widget = entry.item->widget())
            widget->setGeometry(PlacedRect(entry, rect));
    }
}

QRect EdgeLockLayout::PlacedRect(const Entry& entry, const QRect& area) const
{
    // Example: a design of 800 by 600 in an area of 1000 by 650 gives dx 200 and dy 50. A widget
    // locked left and right grows 200 wider, one locked only right moves 200 to the right, and one
    // with no horizontal lock stays put, as if it were locked left.
    const int dx = area.width() - mDesignSize.width();
    const int dy = area.height() - mDesignSize.height();
    QRect placed = entry.designRect;
    const bool left = entry.locks & Qt::LeftEdge;
    const bool right = entry.locks & Qt::RightEdge;
    const bool top = entry.locks & Qt::TopEdge;
    const bool bottom = entry.locks & Qt::BottomEdge;
    if (left && right)
        placed.setWidth(placed.width() + dx);
    else if (right)
        placed.moveLeft(placed.left() + dx);
    if (top && bottom)
        placed.setHeight(placed.height() + dy);
    else if (bottom)
        placed.moveTop(placed.top() + dy);
    // The design rectangles are relative to the area, so they are shifted to its top-left corner.
    return placed.translated(area.topLeft());
}
