#include "export/DocxDocument.h"

#include "export/DocxXml.h"
#include "export/ZipArchiveWriter.h"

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
    zip.AddFile(QStringLiteral("[Content_Types].xml"), DocxXml::ContentTypesXml());
    zip.AddFile(QStringLiteral("_rels/.rels"), DocxXml::PackageRelationshipsXml());
    zip.AddFile(QStringLiteral("word/document.xml"), DocxXml::DocumentXml(*this));
    zip.AddFile(QStringLiteral("word/_rels/document.xml.rels"),
                DocxXml::DocumentRelationshipsXml());
    zip.AddFile(QStringLiteral("word/styles.xml"), DocxXml::StylesXml(*this));
    zip.Close();
}
