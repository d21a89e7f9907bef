#pragma once

#include <QByteArray>
#include <QList>
#include <QTreeWidgetItem>

// One row of a section list. Its cells keep the text as the database stores
// it (UTF-8) and become display text only when asked for: a list of
// thousands of long entries shows a few dozen rows at a time, so converting
// every cell up front would cost the load most of its time and memory.
class SectionRow : public QTreeWidgetItem {
public:
    explicit SectionRow(const QList<QByteArray>& cells);

    QVariant data(int column, int role) const override;

private:
    QList<QByteArray> mCells;
};
