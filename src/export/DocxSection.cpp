/*
 * Checks a margin given in inches, stores it per side as whole twips, and reads it back for the
 * section properties of the body.
 */
#include "export/DocxSection.h"

#include "export/DocxException.h"

#include <cmath>

void DocxSection::SetPageMargin(DocxSide side, double inches)
{
    // The file holds whole twips; a negative margin would let text run off the page.
    if (!std::isfinite(inches) || inches < 0 || inches > 22)
        throw DocxException("Invalid page margin.", 0);
    // The value is rounded to the nearest twip: 0.75 inch gives 1080 and 0.333 inch gives 479.52,
    // which rounds to 480. The 22-inch cap equals 31680 twips.
    const int twips = static_cast<int>(std::lround(inches * kTwipsPerInch));
    switch (side) {
    case DocxSide::Left:
        mLeft = twips;
        break;
    case DocxSide::Right:
        mRight = twips;
        break;
    case DocxSide::Top:
        mTop = twips;
        break;
    case DocxSide::Bottom:
        mBottom = twips;
        break;
    }
}

int DocxSection::marginTwips(DocxSide side) const
{
    switch (side) {
    case DocxSide::Left:
        return mLeft;
    case DocxSide::Right:
        return mRight;
    case DocxSide::Top:
        return mTop;
    case DocxSide::Bottom:
        return mBottom;
    }
    // Only reached for a value outside the four DocxSide enumerators.
    return 0;
}
