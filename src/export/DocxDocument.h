#pragma once

#include "export/DocxParagraph.h"
#include "export/DocxParagraphStyle.h"
#include "export/DocxSection.h"

#include <QDir>
#include <QString>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <deque>
#include <optional>

// A WordprocessingML document written as one .docx package by Save. A new
// document has a US Letter page with one-inch margins and defines only the
// "Normal" paragraph style.
//
// The body is streamed: only the last appended paragraph is held, and it can
// be changed (style, alignment, runs, their formatting) until the next
// AppendParagraph or Save writes it to a temporary file in the work folder
// and drops it. Styles
// and the page set-up stay in memory and are written by Save, so a mythfolio
// of any size costs the same memory. Failures of the temporary file throw
// DocxException.
class DocxDocument {
public:
    // Throws DocxException when the temporary file for the body cannot be
    // made in `workFolder`.
    explicit DocxDocument(const QString& workFolder = QDir::tempPath());

    // Null once Save has written the page set-up into the body.
    DocxSection* DefaultSection();

    const std::deque<DocxParagraphStyle>& ParagraphStyles() const { return mStyles; }
    // Defines one more paragraph style (written to styles.xml, based on Normal).
    const DocxParagraphStyle& AddParagraphStyle(const QString& styleId, const QString& name);

    // A new paragraph at the end of the body, holding one run with `text`.
    // The reference is valid until the next AppendParagraph or Save, which
    // write the paragraph as it is then. Throws DocxException after Save or
    // when the previous paragraph cannot be written.
    DocxParagraph& AppendParagraph(const QString& text);

    // Finishes the body and writes the complete package to `path`. Once the
    // body is finished no paragraph can be added and the page set-up is
    // fixed; saving again writes the same document (to another path after a
    // failure, say). Throws DocxException.
    void Save(const QString& path);

private:
    void WritePendingParagraph();
    // Throws when anything written to the body so far did not reach the file.
    void CheckBody();

    DocxSection mSection;
    std::deque<DocxParagraphStyle> mStyles;
    // Declared before the writer, which must not outlive its device.
    QTemporaryFile mBody;
    QXmlStreamWriter mXml;
    std::optional<DocxParagraph> mPending;
    bool mBodyClosed = false;
};
