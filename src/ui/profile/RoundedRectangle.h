#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with rounded corners and a thin border: the background
// of one card of the story profile window. It only paints; it takes no focus
// and handles no input.
class RoundedRectangle : public QWidget {
    Q_OBJECT
public:
    explicit RoundedRectangle(QWidget* parent = nullptr);

    void SetBorderColour(const QColor& colour);
    void SetFillColour(const QColor& colour);
    // The corner size is the diameter of the corner's arc.
    void SetCornerSize(int size);
    void SetBorderThickness(int thickness);

    QColor BorderColour() const { return mBorderColour; }
    QColor FillColour() const { return mFillColour; }
    int CornerSize() const { return mCornerSize; }
    int BorderThickness() const { return mBorderThickness; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mBorderColour = Qt::black;
    QColor mFillColour = Qt::white;
    int mCornerSize = 0;
    int mBorderThickness = 1;
};
