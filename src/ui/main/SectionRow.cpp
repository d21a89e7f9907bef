#include "ui/main/SectionRow.h"

#include <algorithm>
#include <cstring>

SectionRow::SectionRow(qint64 recordID, const CellText* cells, int count,
                       std::shared_ptr<SectionRowText> store)
    : mRecordID(recordID), mStore(std::move(store)), mCount(std::clamp(count, 0, kMaxCells))
{
    std::size_t total = 0;
    for (int cell = 0; cell < mCount; ++cell)
        total += std::size_t(std::max(cells[cell].bytes, 0));
    char* text = mStore->Allocate(total);
    mText = text;
    int end = 0;
    for (int cell = 0; cell < mCount; ++cell) {
        const int bytes = std::max(cells[cell].bytes, 0);
        if (bytes > 0)
            std::memcpy(text + end, cells[cell].data, std::size_t(bytes));
        end += bytes;
        mEnds[cell] = end;
    }
}

QVariant SectionRow::data(int column, int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < mCount) {
        const int start = column == 0 ? 0 : mEnds[column - 1];
        // An empty cell is an empty text, never a null one.
        return QString::fromUtf8(mText ? mText + start : "", mEnds[column] - start);
    }
    // The record ID is the row's tag.
    if (role == Qt::UserRole && column == 0)
        return mRecordID;
    return QTreeWidgetItem::data(column, role);
}
