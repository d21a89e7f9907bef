#pragma once

#include <QHeaderView>

// The header row of a section list: bold captions on a light grey band, each
// cell closed by a thin darker rule on its right. A caption wider than its
// column is drawn shortened with an ellipsis, and holding the mouse over it
// shows the whole caption; a caption that fits is drawn whole and needs no
// tooltip.
class SectionHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SectionHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override;
    QSize sectionSizeFromContents(int logical) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logical) const override;
    bool viewportEvent(QEvent* event) override;

private:
    // The caption of column `logical` as drawn at its present width.
    QString ShownCaption(int logical) const;
    QRect SectionRect(int logical) const;
};
