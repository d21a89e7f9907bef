/*
 * Builds a row by copying its cells' UTF-8 bytes end to end into one allocation from the shared
 * store, and keeps a running end offset for each cell. data() turns a cell into a QString only
 * when display or edit text is asked for.
 */
#include "ui/main/SectionRow.h"

#include <algorithm>
#include <cstring>

SectionRow::SectionRow(qint64 recordID, const CellText* cells, int count,
                       std::shared_ptr<SectionRowText> store)
    : mRecordID(recordID), mStore(std::move(store)), mCount(std::clamp(count, 0, kMaxCells))
{
    int end = 0;
    for (int cell = 0; cell < mCount; ++cell) {
        // A negative byte count counts as zero, so the ends never go down.
        end += std::max(cells[cell].bytes, 0);
        mEnds[cell] = end;
    }
    char* text = mStore->Allocate(std::size_t(end));
    mText = text;
    for (int cell = 0; cell < mCount; ++cell) {
        const int start = cell == 0 ? 0 : mEnds[cell - 1];
        // Empty cells are skipped. When all cells are empty, Allocate(0) may return a null
        // pointer, which data() allows for.
        if (mEnds[cell] > start)
            std::memcpy(text + start, cells[cell].data, std::size_t(mEnds[cell] - start));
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
