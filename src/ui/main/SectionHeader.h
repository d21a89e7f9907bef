#pragma once

#include <QHeaderView>

// The header row of a section list. A caption wider than its column is
// drawn shortened with an ellipsis, and holding the mouse over it shows the
// whole caption; a caption that fits is drawn whole and needs no tooltip.
class SectionHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SectionHeader(QWidget* parent = nullptr);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logical) const override;
    bool viewportEvent(QEvent* event) override;

private:
    // The caption of column `logical` as drawn at its present width.
    QString ShownCaption(int logical) const;
    QRect SectionRect(int logical) const;
};
