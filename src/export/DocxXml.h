#pragma once

#include <QByteArray>
#include <QString>

class DocxDocument;

// The XML parts of a .docx package, in the element order the
// WordprocessingML schema requires.
namespace DocxXml {

QByteArray ContentTypesXml();
QByteArray PackageRelationshipsXml();
QByteArray DocumentRelationshipsXml();
QByteArray DocumentXml(const DocxDocument& document);
QByteArray StylesXml(const DocxDocument& document);

// `text` without the characters XML 1.0 does not allow (control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired
// surrogates), so that any stored value gives a file that opens.
QString XmlSafeText(const QString& text);

} // namespace DocxXml
