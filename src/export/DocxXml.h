#pragma once

#include <QByteArray>
#include <QString>

class DocxDocument;
class DocxParagraph;
class DocxSection;
class QXmlStreamWriter;

// The XML parts of a .docx package, in the element order the
// WordprocessingML schema requires.
namespace DocxXml {

QByteArray ContentTypesXml();
QByteArray PackageRelationshipsXml();
QByteArray DocumentRelationshipsXml();
// word/document.xml is written as the document grows, through one writer:
// the start opens the document and its body, each paragraph follows, and the
// end closes the body with the section properties. The writer's hasError()
// tells whether its device took it all.
void StartDocumentXml(QXmlStreamWriter& xml);
void WriteParagraph(QXmlStreamWriter& xml, const DocxParagraph& paragraph);
void EndDocumentXml(QXmlStreamWriter& xml, const DocxSection& section);
QByteArray StylesXml(const DocxDocument& document);

// `text` without the characters XML 1.0 does not allow (control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired
// surrogates), so that any stored value gives a file that opens.
QString XmlSafeText(const QString& text);

} // namespace DocxXml
