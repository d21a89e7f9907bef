#pragma once

#include <QByteArray>
#include <QString>

class DocxDocument;
class QIODevice;

// The XML parts of a .docx package, in the element order the
// WordprocessingML schema requires.
namespace DocxXml {

QByteArray ContentTypesXml();
QByteArray PackageRelationshipsXml();
QByteArray DocumentRelationshipsXml();
// The body goes straight to `device`: for a large mythfolio it runs to
// hundreds of megabytes. False when the device could not take it all.
bool WriteDocumentXml(const DocxDocument& document, QIODevice* device);
QByteArray StylesXml(const DocxDocument& document);

// `text` without the characters XML 1.0 does not allow (control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired
// surrogates), so that any stored value gives a file that opens.
QString XmlSafeText(const QString& text);

} // namespace DocxXml
