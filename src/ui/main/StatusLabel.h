#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// The main window's status line. It keeps the whole text it is given, but
// draws it as it fits its rectangle: smaller, down to 8 pt, when the design's
// size is too large; when even that is too large, the beginning and the end
// (for a path, at least the file's name) with an ellipsis between, and the
// whole text in the tooltip. No line is ever drawn cut by the label's edges.
// Its lines always wrap. The text is fitted when drawn, so that a text or
// font set as on any label shows at the next paint, and the label refits as
// it is resized.
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitText();
    qreal TextOverflow(const QString& text, const QFont& font) const;
    bool TextFits(const QString& text, const QFont& font) const;
    QString ShortenedText(const QString& text, const QFont& font) const;

    QString mShownText;
    QFont mShownFont;
    // What the shown text and font were fitted to: the text, the room and
    // the label's font.
    QString mFittedText;
    QSize mFittedRoom;
    QFont mFittedFont;
};
