#include "ui/main/SectionRow.h"

SectionRow::SectionRow(const QList<QByteArray>& cells) : mCells(cells) {}

QVariant SectionRow::data(int column, int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < mCells.size())
        return QString::fromUtf8(mCells.at(column));
    return QTreeWidgetItem::data(column, role);
}
