#pragma once

enum class DocxSide { Left, Right, Top, Bottom };

// The page set-up of the document's one section, kept in twentieths of a
// point as the file stores it.
class DocxSection {
public:
    static constexpr int kTwipsPerInch = 1440;

    void SetPageMargin(DocxSide side, double inches);
    int marginTwips(DocxSide side) const;

    // US Letter, the page size a new document starts with.
    int pageWidthTwips() const { return 12240; }
    int pageHeightTwips() const { return 15840; }

private:
    int mLeft = kTwipsPerInch;
    int mRight = kTwipsPerInch;
    int mTop = kTwipsPerInch;
    int mBottom = kTwipsPerInch;
};
