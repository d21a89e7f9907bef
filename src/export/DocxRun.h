#pragma once

#include <QString>

enum class DocxUnderline { None, Single };

// A stretch of text with one formatting. Line feeds and tabs in the text
// become line breaks and tabs in the document.
class DocxRun {
public:
    explicit DocxRun(const QString& text) : mText(text) {}

    const QString& text() const { return mText; }

    // Whole points; 0 keeps the document's default size.
    void SetFontSize(int points) { mFontSize = points; }
    int fontSize() const { return mFontSize; }

    void SetBold(bool bold) { mBold = bold; }
    bool bold() const { return mBold; }

    void SetUnderline(DocxUnderline underline) { mUnderline = underline; }
    DocxUnderline underline() const { return mUnderline; }

private:
    QString mText;
    int mFontSize = 0;
    bool mBold = false;
    DocxUnderline mUnderline = DocxUnderline::None;
};
