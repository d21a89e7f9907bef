#pragma once

#include <QList>
#include <QTreeWidget>

// One section's multi-column list: rows in the order the database gave them,
// each carrying its record ID, and columns sized as percentages of the width.
class SectionList : public QTreeWidget {
    Q_OBJECT
public:
    explicit SectionList(QWidget* parent = nullptr);

    // Sets the column count and each column's share of the width (in percent).
    void SetColumnWidths(const QList<int>& percentages);

    // Empties the list and fills it with `rows` in one go, with painting and
    // layout held off so that a large section fills at once.
    void ReplaceRows(const QList<QTreeWidgetItem*>& rows);
    void RemoveAllRows();

    // The index of the selected row, or -1 when none is selected.
    qint64 SelectedRowIndex() const;
    QString CellTextAt(qint64 row, int column) const;
    qint64 RowTagAt(qint64 row) const;

    // The record ID a row carries (0 for no row).
    static qint64 RowTag(const QTreeWidgetItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyColumnWidths();

    QList<int> mPercentages;
};
