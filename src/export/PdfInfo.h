#pragma once

#include <QByteArray>
#include <QString>

// The information dictionary of a finished PDF. QPdfWriter cannot set the
// author or subject and always writes a title and a creator, so the document
// is rewritten with exactly the fields we want.
namespace PdfInfo {

// Returns `pdf` with Author and, when not empty, Subject set and no Title,
// Creator or Keywords. Throws on a document qpdf cannot read or write.
QByteArray SetDocumentInformation(const QByteArray& pdf, const QString& author,
                                  const QString& subject);

} // namespace PdfInfo
