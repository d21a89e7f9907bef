#include "ui/editors/ChoiceRows.h"

#include <QComboBox>
#include <QStandardItemModel>

ChoiceRows::ChoiceRows(QComboBox* popup) : mPopup(popup) {}

ChoiceRows::~ChoiceRows()
{
    if (auto* model = qobject_cast<QStandardItemModel*>(mPopup->model())) {
        model->invisibleRootItem()->appendRows(mRows);
    } else {
        for (QStandardItem* row : mRows) {
            mPopup->addItem(row->text(), row->data(Qt::UserRole));
            delete row;
        }
    }
    if (mSelected >= 0)
        mPopup->setCurrentIndex(mSelected);
}

void ChoiceRows::Add(const QString& text, qint64 tag, bool select)
{
    // The same row QComboBox::addItem(text, tag) makes.
    auto* row = new QStandardItem(text);
    row->setData(tag, Qt::UserRole);
    if (select)
        mSelected = int(mPopup->count() + mRows.size());
    mRows.append(row);
}
