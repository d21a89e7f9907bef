#pragma once

#include "export/PdfCanvas.h"

#include <QList>
#include <QStringList>

// A Letter page with fixed-width metrics that records every line drawn:
// each character is half the font size wide and a line is as high as the
// font size, so the layout's arithmetic can be checked by hand.
class PdfRecordingCanvas : public PdfCanvas {
public:
    struct Line {
        int page;
        double x;
        double baseline;
        QString text;
        double size;
        bool bold;
        bool underline;
    };

    double PageWidth() const override { return 612; }
    double PageHeight() const override { return 792; }
    void SetFont(double size, bool bold, bool underline) override;
    double TextHeight() const override { return mSize; }
    double TextWidth(const QString& text) const override { return text.size() * mSize / 2; }
    void DrawText(double x, double baseline, const QString& text) override;
    void NewPage() override { ++mPage; }

    const QList<Line>& lines() const { return mLines; }
    QStringList texts() const;
    int pageCount() const { return mPage + 1; }

private:
    double mSize = 12;
    bool mBold = false;
    bool mUnderline = false;
    int mPage = 0;
    QList<Line> mLines;
};
