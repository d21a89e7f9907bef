#include "export/PdfPainterCanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <stdexcept>

namespace {

// Liberation Sans has the metrics of Helvetica and ships with the program's
// dependencies, so lines and pages break the same on every machine.
const char* const kFontFamily = "Liberation Sans";

} // namespace

PdfPainterCanvas::PdfPainterCanvas(QPdfWriter& writer) : mWriter(writer), mMetrics(mFont)
{
    mWriter.setResolution(72);
    mWriter.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    if (!mPainter.begin(&mWriter))
        throw std::runtime_error("The PDF document could not be started.");
    mFont.setFamily(QString::fromLatin1(kFontFamily));
    mFont.setHintingPreference(QFont::PreferNoHinting);
    mFont.setStyleStrategy(QFont::PreferOutline);
    mMetrics = QFontMetricsF(mFont, &mWriter);
}

double PdfPainterCanvas::PageWidth() const { return mWriter.pageLayout().fullRectPoints().width(); }

double PdfPainterCanvas::PageHeight() const
{
    return mWriter.pageLayout().fullRectPoints().height();
}

void PdfPainterCanvas::SetFont(double size, bool bold, bool underline)
{
    mFont.setPointSizeF(size);
    mFont.setBold(bold);
    mFont.setUnderline(underline);
    mPainter.setFont(mFont);
    mMetrics = QFontMetricsF(mFont, &mWriter);
}

double PdfPainterCanvas::TextHeight() const { return mMetrics.height(); }

double PdfPainterCanvas::TextWidth(const QString& text) const
{
    return mMetrics.horizontalAdvance(text);
}

void PdfPainterCanvas::DrawText(double x, double baseline, const QString& text)
{
    mPainter.drawText(QPointF(x, baseline), text);
}

void PdfPainterCanvas::NewPage()
{
    if (!mWriter.newPage())
        throw std::runtime_error("A new PDF page could not be added.");
}

void PdfPainterCanvas::Finish()
{
    if (!mPainter.end())
        throw std::runtime_error("The PDF document could not be completed.");
}
