#pragma once

#include "export/DocxParagraph.h"
#include "export/DocxParagraphStyle.h"
#include "export/DocxSection.h"

#include <QString>

#include <deque>

// A WordprocessingML document built in memory and written as one .docx
// package by Save. A new document has a US Letter page with one-inch margins
// and defines only the "Normal" paragraph style.
class DocxDocument {
public:
    DocxDocument();

    DocxSection* DefaultSection() { return &mSection; }
    const DocxSection& section() const { return mSection; }

    const std::deque<DocxParagraphStyle>& ParagraphStyles() const { return mStyles; }
    // Defines one more paragraph style (written to styles.xml, based on Normal).
    const DocxParagraphStyle& AddParagraphStyle(const QString& styleId, const QString& name);

    // A new paragraph at the end of the body, holding one run with `text`.
    DocxParagraph& AppendParagraph(const QString& text);
    const std::deque<DocxParagraph>& paragraphs() const { return mParagraphs; }

    // Writes the complete package to `path`. Throws DocxException.
    void Save(const QString& path) const;

private:
    DocxSection mSection;
    std::deque<DocxParagraphStyle> mStyles;
    std::deque<DocxParagraph> mParagraphs;
};
