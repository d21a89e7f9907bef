#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

// Places widgets at fixed design positions and moves or stretches them with
// the edges of the parent that they are locked to: a widget locked left and
// right widens with the window, one locked only right and bottom follows the
// bottom-right corner.
class EdgeLockLayout : public QLayout {
public:
    EdgeLockLayout(QWidget* parent, const QSize& designSize, const QSize& minimumSize);
    ~EdgeLockLayout() override;

    void AddLockedWidget(QWidget* widget, const QRect& designRect, Qt::Edges locks);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect designRect;
        Qt::Edges locks;
    };

    QRect PlacedRect(const Entry& entry, const QRect& area) const;

    QSize mDesignSize;
    QSize mMinimumSize;
    QList<Entry> mEntries;
};
