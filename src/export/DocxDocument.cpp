/*
 * Builds a .docx package in two stages. While paragraphs are being appended, the body XML is
 * streamed into a temporary file. Only the newest paragraph is kept in mPending and can still be
 * changed. Save writes out that paragraph and the section properties, then zips the body file
 * together with the parts DocxXml generates in memory.
 */
#include "export/DocxDocument.h"

#include "export/DocxException.h"
#include "export/DocxXml.h"
#include "export/ZipArchiveWriter.h"

#include <zip.h>

namespace {

// ZIP_ER_WRITE is used as the code so that a temporary-file failure reaches callers the same way
// as a libzip write failure.
DocxException BodyFailure(const QFile& body)
{
    return DocxException(body.errorString().toStdString(), ZIP_ER_WRITE);
}

} // namespace

DocxDocument::DocxDocument(const QString& workFolder)
    : mBody(workFolder + QStringLiteral("/document-XXXXXX.xml"))
{
    // Normal goes in first because StylesXml marks the first style as the default.
    mStyles.push_back({QStringLiteral("Normal"), QStringLiteral("Normal")});
    // The body of a large mythfolio runs to hundreds of megabytes of XML: it
    // waits for the zip in a temporary file, not in memory.
    if (!mBody.open())
        throw BodyFailure(mBody);
    mXml.setDevice(&mBody);
    // This opens w:document and w:body, which stay open until Save closes them.
    DocxXml::StartDocumentXml(mXml);
    CheckBody();
}

DocxSection* DocxDocument::DefaultSection() { return mBodyClosed ? nullptr : &mSection; }

const DocxParagraphStyle& DocxDocument::AddParagraphStyle(const QString& styleId,
                                                          const QString& name)
{
    return mStyles.emplace_back(DocxParagraphStyle{styleId, name});
}

DocxParagraph& DocxDocument::AppendParagraph(const QString& text)
{
    if (mBodyClosed)
        throw DocxException("The document is already saved.", 0);
    // The previous paragraph is written before the new one replaces it in mPending; after this
    // point the old reference must not be used.
    WritePendingParagraph();
    return mPending.emplace(text);
}

void DocxDocument::WritePendingParagraph()
{
    if (mPending) {
        DocxXml::WriteParagraph(mXml, *mPending);
        mPending.reset();
    }
    CheckBody();
}

void DocxDocument::CheckBody()
{
    if (mXml.hasError())
        throw BodyFailure(mBody);
}

void DocxDocument::Save(const QString& path)
{
    ZipArchiveWriter zip(path);
    if (!mBodyClosed) {
        WritePendingParagraph();
        // The section properties are written only once, so a repeated Save reuses the finished
        // body.
        DocxXml::EndDocumentXml(mXml, mSection);
        mBodyClosed = true;
    }
    CheckBody();
    // The body is flushed so that AddFileFromPath, which reads the file by name, sees every byte
    // written so far.
    if (!mBody.flush())
        throw BodyFailure(mBody);
    zip.AddFile(QStringLiteral("[Content_Types].xml"), DocxXml::ContentTypesXml());
    zip.AddFile(QStringLiteral("_rels/.rels"), DocxXml::PackageRelationshipsXml());
    zip.AddFileFromPath(QStringLiteral("word/document.xml"), mBody.fileName());
    zip.AddFile(QStringLiteral("word/_rels/document.xml.rels"),
                DocxXml::DocumentRelationshipsXml());
    zip.AddFile(QStringLiteral("word/styles.xml"), DocxXml::StylesXml(*this));
    zip.Close();
}
