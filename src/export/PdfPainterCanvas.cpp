/*
 * Implements the PDF canvas with a QPdfWriter and its QPainter: construction fixes the page format
 * and starts painting, DrawText and NewPage fill pages, and Finish ends painting. Fonts are cached
 * as faces keyed by size, bold and underline. SetFont only picks the current face, which the
 * measurements read, and DrawText hands that face to the painter.
 */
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

PdfPainterCanvas::PdfPainterCanvas(QPdfWriter& writer) : mWriter(writer)
{
    mWriter.setResolution(72);
    mWriter.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    if (!mPainter.begin(&mWriter))
        throw std::runtime_error("The PDF document could not be started.");
    mBaseFont.setFamily(QString::fromLatin1(kFontFamily));
    mBaseFont.setHintingPreference(QFont::PreferNoHinting);
    mBaseFont.setStyleStrategy(QFont::PreferOutline);
    // The current face starts at the base font's default size, so measuring works even before any
    // SetFont call.
    mFace = &FaceFor({mBaseFont.pointSizeF(), mBaseFont.bold(), mBaseFont.underline()});
}

double PdfPainterCanvas::PageWidth() const { return mWriter.pageLayout().fullRectPoints().width(); }

double PdfPainterCanvas::PageHeight() const
{
    return mWriter.pageLayout().fullRectPoints().height();
}

void PdfPainterCanvas::SetFont(double size, bool bold, bool underline)
{
    mFace = &FaceFor({size, bold, underline});
}

double PdfPainterCanvas::TextHeight() const { return mFace->height; }

double PdfPainterCanvas::TextWidth(const QString& text) const
{
    return mFace->metrics.horizontalAdvance(text);
}

void PdfPainterCanvas::DrawText(double x, double baseline, const QString& text)
{
    // The painter's font is changed only when the face differs from the last one drawn, so a run
    // of draws in one face never resets it.
    if (mPainterFace != mFace) {
        mPainter.setFont(mFace->font);
        mPainterFace = mFace;
    }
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

const PdfPainterCanvas::Face& PdfPainterCanvas::FaceFor(const FaceKey& key)
{
    // A std::map never moves its elements on insertion, so the pointers kept in mFace and
    // mPainterFace stay valid as more faces are added.
    const auto known = mFaces.find(key);
    if (known != mFaces.end())
        return known->second;
    QFont font = mBaseFont;
    font.setPointSizeF(std::get<0>(key));
    font.setBold(std::get<1>(key));
    font.setUnderline(std::get<2>(key));
    const QFontMetricsF metrics(font, &mWriter);
    return mFaces.emplace(key, Face{font, metrics, metrics.height()}).first->second;
}
