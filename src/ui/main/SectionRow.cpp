#include "ui/main/SectionRow.h"

#include <algorithm>

SectionRow::SectionRow(qint64 recordID, const CellText* cells, int count)
    : mRecordID(recordID), mCount(std::clamp(count, 0, kMaxCells))
{
    qsizetype total = 0;
    for (int cell = 0; cell < mCount; ++cell)
        total += cells[cell].bytes;
    mText.reserve(total);
    for (int cell = 0; cell < mCount; ++cell) {
        mText.append(cells[cell].data, cells[cell].bytes);
        mEnds[cell] = int(mText.size());
    }
}

QVariant SectionRow::data(int column, int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < mCount) {
        const int start = column == 0 ? 0 : mEnds[column - 1];
        return QString::fromUtf8(mText.constData() + start, mEnds[column] - start);
    }
    // The record ID is the row's tag.
    if (role == Qt::UserRole && column == 0)
        return mRecordID;
    return QTreeWidgetItem::data(column, role);
}
