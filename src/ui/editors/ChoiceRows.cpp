/*
 * Holds new choice rows as owned QStandardItems until AppendRows hands them all to the combo box
 * in one call, then selects the row Add marked.
 */
#include "ui/editors/ChoiceRows.h"

#include <QComboBox>
#include <QStandardItemModel>

ChoiceRows::ChoiceRows(QComboBox* popup) : mPopup(popup) {}

// Out of line, where QStandardItem is complete.
ChoiceRows::~ChoiceRows() = default;

void ChoiceRows::Add(const QString& text, qint64 tag, bool select)
{
    // The same row QComboBox::addItem(text, tag) makes.
    auto row = std::make_unique<QStandardItem>(text);
    row->setData(tag, Qt::UserRole);
    if (select)
        mSelected = mPopup->count() + int(mRows.size());
    mRows.push_back(std::move(row));
}

void ChoiceRows::AppendRows()
{
    if (auto* model = qobject_cast<QStandardItemModel*>(mPopup->model())) {
        QList<QStandardItem*> rows;
        rows.reserve(qsizetype(mRows.size()));
        for (std::unique_ptr<QStandardItem>& row : mRows)
            rows.append(row.release());
        model->invisibleRootItem()->appendRows(rows);
    } else {
        for (const std::unique_ptr<QStandardItem>& row : mRows)
            mPopup->addItem(row->text(), row->data(Qt::UserRole));
    }
    mRows.clear();
    if (mSelected >= 0)
        mPopup->setCurrentIndex(mSelected);
}
