#include "export/DocxDocument.h"

#include "export/DocxException.h"
#include "export/DocxXml.h"
#include "export/ZipArchiveWriter.h"

#include <QTemporaryFile>

#include <zip.h>

DocxDocument::DocxDocument()
{
    mStyles.push_back({QStringLiteral("Normal"), QStringLiteral("Normal")});
}

const DocxParagraphStyle& DocxDocument::AddParagraphStyle(const QString& styleId,
                                                          const QString& name)
{
    return mStyles.emplace_back(DocxParagraphStyle{styleId, name});
}

DocxParagraph& DocxDocument::AppendParagraph(const QString& text)
{
    return mParagraphs.emplace_back(text);
}

void DocxDocument::Save(const QString& path) const
{
    ZipArchiveWriter zip(path);
    // The body of a large mythfolio runs to hundreds of megabytes of XML: it
    // waits for the zip in a temporary file, not in memory.
    QTemporaryFile body;
    if (!body.open() || !DocxXml::WriteDocumentXml(*this, &body) || !body.flush())
        throw DocxException(body.errorString().toStdString(), ZIP_ER_WRITE);
    zip.AddFile(QStringLiteral("[Content_Types].xml"), DocxXml::ContentTypesXml());
    zip.AddFile(QStringLiteral("_rels/.rels"), DocxXml::PackageRelationshipsXml());
    zip.AddFileFromPath(QStringLiteral("word/document.xml"), body.fileName());
    zip.AddFile(QStringLiteral("word/_rels/document.xml.rels"),
                DocxXml::DocumentRelationshipsXml());
    zip.AddFile(QStringLiteral("word/styles.xml"), DocxXml::StylesXml(*this));
    zip.Close();
}
