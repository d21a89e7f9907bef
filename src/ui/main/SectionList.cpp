/*
 * Turns a tree widget into a flat, fixed-layout list of top-level rows that allows one selected
 * row. The constructor turns off expansion, sorting, dragging and header interaction.
 * SetColumnWidths stores each column's share of the width and sets the column count.
 * ApplyColumnWidths turns the shares into pixels again on every resize, so the shares, not the
 * header, decide the widths. Rows are found by top-level index, and a row's record ID is read from
 * column 0's UserRole data.
 */
#include "ui/main/SectionList.h"

#include "ui/common/OneLineCellDelegate.h"
#include "ui/main/SectionHeader.h"

#include <QHeaderView>

SectionList::SectionList(QWidget* parent) : QTreeWidget(parent)
{
    setHeader(new SectionHeader(this));
    setItemDelegate(new OneLineCellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSortingEnabled(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // Stretch stays off because ApplyColumnWidths already gives the last column whatever width is
    // left.
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false);
}

void SectionList::SetColumnWidths(const QList<int>& percentages)
{
    mPercentages = percentages;
    // The columns must exist before ApplyColumnWidths resizes their header sections.
    setColumnCount(int(percentages.size()));
    ApplyColumnWidths();
}

void SectionList::ReplaceRows(const QList<QTreeWidgetItem*>& rows)
{
    setUpdatesEnabled(false);
    clear();
    addTopLevelItems(rows);
    setUpdatesEnabled(true);
}

void SectionList::RemoveAllRows() { clear(); }

qint64 SectionList::SelectedRowIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // With single selection there is at most one selected item, and its top-level index is the row
    // number.
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

QString SectionList::CellTextAt(qint64 row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(int(row));
    return item ? item->text(column) : QString();
}

qint64 SectionList::RowTagAt(qint64 row) const { return RowTag(topLevelItem(int(row))); }

qint64 SectionList::RowTag(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void SectionList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    ApplyColumnWidths();
}

void SectionList::ApplyColumnWidths()
{
    // The last column takes what rounding left over, so the columns always
    // fill the list exactly.
    const int total = viewport()->width();
    int used = 0;
    for (int column = 0; column < mPercentages.size(); ++column) {
        const bool last = column == mPercentages.size() - 1;
        // For example, an 803 px viewport with shares 25, 25 and 50 gives 200, 200 and 803 - 400 =
        // 403 px.
        const int width = last ? total - used : total * mPercentages[column] / 100;
        // qMax keeps the width from going negative when the shares add up to more than 100.
        header()->resizeSection(column, qMax(width, 0));
        used += width;
    }
}
