#pragma once

#include <QString>

// The information dictionary of a finished PDF. QPdfWriter cannot set the
// author or subject and always writes a title and a creator, so a new
// dictionary with exactly the fields we want is added as an incremental
// update: a large mythfolio makes a PDF of hundreds of megabytes, and the
// pages are never read or written again.
namespace PdfInfo {

// Appends to the PDF in file `path` an information dictionary with Author
// and, when not empty, Subject set and no Title, Creator or Keywords; the
// other fields of the old one stay. Throws on a document that does not end
// in a classic cross-reference table (as QPdfWriter writes it), on one qpdf
// cannot read, and with the file's own message when it cannot be written.
void SetDocumentInformation(const QString& path, const QString& author, const QString& subject);

} // namespace PdfInfo
