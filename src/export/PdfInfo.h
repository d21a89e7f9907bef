#pragma once

#include <QString>

// The information dictionary of a finished PDF. QPdfWriter cannot set the
// author or subject and always writes a title and a creator, so the document
// is rewritten with exactly the fields we want.
namespace PdfInfo {

// Writes the PDF in file `source` to file `target` with Author and, when not
// empty, Subject set and no Title, Creator or Keywords. Both stay on disk
// throughout: a large mythfolio makes a PDF of hundreds of megabytes. Throws
// on a document qpdf cannot read or write, and with the file's own message
// when `target` cannot be written.
void SetDocumentInformation(const QString& source, const QString& target, const QString& author,
                            const QString& subject);

} // namespace PdfInfo
