#pragma once

#include <QStyledItemDelegate>

// Shows every cell of a list on one line, so that each row has the list's
// ordinary one-line height whatever its texts hold. Line breaks are shown as
// blanks. A text wider than its cell is cut and elided before the style lays
// it out: the style lays a cell's text out several times per paint, and doing
// that with whole summaries made a list of them slow to repaint and scroll.
class OneLineCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // `text` on one line, at most `maxUnits` UTF-16 units of it (never
    // splitting a surrogate pair); a cut text ends in an ellipsis.
    static QString OneLineText(const QString& text, qsizetype maxUnits);

    // How much of a cell's text can matter in a cell `width` pixels wide,
    // taking two pixels as the narrowest character. (A long run of narrower
    // ones, such as combining marks, shows cut short, ending in the ellipsis.)
    static qsizetype ShownUnits(int width);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
