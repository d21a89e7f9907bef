#include "export/PdfInfo.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QFile>

#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// PDF readers look for the last startxref in the final kilobyte as well.
constexpr qint64 kTailSize = 1024;
// A cross-reference entry holds the offset in ten digits.
constexpr qint64 kMaxOffset = 9999999999;

[[noreturn]] void ThrowFileError(const QFile& file)
{
    throw std::runtime_error(file.errorString().toStdString());
}

[[noreturn]] void ThrowUnexpected(const std::string& reason)
{
    throw std::runtime_error("The PDF document is not as expected: " + reason);
}

// The offset of the cross-reference section the document ends with, from
// its last "startxref". The update chains to it, so it must be a table: a
// cross-reference stream would need a stream in the update as well.
qint64 LastCrossReferenceOffset(const QByteArray& pdf)
{
    const QByteArray tail = pdf.right(kTailSize);
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        ThrowUnexpected("it has no startxref at its end.");
    const QList<QByteArray> words = tail.mid(at + 9).simplified().split(' ');
    bool isNumber = false;
    const qint64 offset = words.value(0).toLongLong(&isNumber);
    if (!isNumber || offset < 0 || !words.value(1).startsWith("%%EOF"))
        ThrowUnexpected("its startxref is not followed by an offset and %%EOF.");
    if (pdf.mid(offset, 4) != "xref")
        ThrowUnexpected("its last cross-reference section is not a table.");
    return offset;
}

// The information dictionary: the old one, if any, with our fields.
QPDFObjectHandle MakeInformation(QPDFObjectHandle old, const QString& author,
                                 const QString& subject)
{
    QPDFObjectHandle info =
        old.isDictionary() ? old.shallowCopy() : QPDFObjectHandle::newDictionary();
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author.toStdString()));
    if (subject.isEmpty())
        info.removeKey("/Subject");
    else
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(subject.toStdString()));
    for (const char* key : {"/Title", "/Creator", "/Keywords"})
        info.removeKey(key);
    return info;
}

// The update that follows the document `pdf`: the new information
// dictionary as the next free object, a cross-reference section of that one
// object and a trailer that chains to the document's last section. qpdf
// reads the cross-reference table and the trailer only, and writes the
// objects in PDF syntax, so any display name comes out right.
QByteArray MakeUpdate(const QByteArray& pdf, const QString& path, const QString& author,
                      const QString& subject)
{
    const qint64 previous = LastCrossReferenceOffset(pdf);
    // The new object starts on a line of its own.
    const std::string lineBreak = pdf.endsWith('\n') || pdf.endsWith('\r') ? "" : "\n";
    const qint64 offset = pdf.size() + qint64(lineBreak.size());

    QPDF document;
    document.setSuppressWarnings(true);
    // The update only holds together with the document's own cross-reference
    // table, so a damaged document is refused, not repaired by a guess.
    document.setAttemptRecovery(false);
    document.processMemoryFile(QFile::encodeName(path).constData(), pdf.constData(),
                               size_t(pdf.size()));
    if (document.isEncrypted())
        ThrowUnexpected("it is encrypted.");

    QPDFObjectHandle trailer = document.getTrailer();
    QPDFObjectHandle size = trailer.getKey("/Size");
    if (!size.isInteger() || size.getIntValue() <= 0 || size.getIntValue() >= INT_MAX ||
        trailer.hasKey("/XRefStm"))
        ThrowUnexpected("its trailer has no usable /Size or refers to a cross-reference stream.");
    const int number = size.getIntValueAsInt();
    const std::string info = MakeInformation(trailer.getKey("/Info"), author, subject).unparse();

    QPDFObjectHandle newTrailer = trailer.shallowCopy();
    newTrailer.replaceKey("/Size", QPDFObjectHandle::newInteger(number + 1));
    newTrailer.replaceKey("/Prev", QPDFObjectHandle::newInteger(previous));
    newTrailer.removeKey("/Info");
    // qpdf drops a reference to an object that does not exist yet, so the
    // new /Info goes in as text, before the closing ">>".
    std::string trailerText = newTrailer.unparse();
    trailerText.insert(trailerText.size() - 2, "/Info " + std::to_string(number) + " 0 R ");
    if (document.anyWarnings())
        ThrowUnexpected("qpdf finds it damaged.");

    const std::string object = std::to_string(number) + " 0 obj\n" + info + "\nendobj\n";
    const qint64 crossReference = offset + qint64(object.size());
    if (crossReference > kMaxOffset)
        ThrowUnexpected("it is too large for a cross-reference table.");
    char entry[21]; // exactly 20 bytes, the line end included
    std::snprintf(entry, sizeof entry, "%010lld 00000 n\r\n", static_cast<long long>(offset));
    return QByteArray::fromStdString(lineBreak + object + "xref\n" + std::to_string(number) +
                                     " 1\n" + entry + "trailer\n" + trailerText + "\nstartxref\n" +
                                     std::to_string(crossReference) + "\n%%EOF\n");
}

} // namespace

namespace PdfInfo {

void SetDocumentInformation(const QString& path, const QString& author, const QString& subject)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        ThrowFileError(file);
    const qint64 end = file.size();
    if (end == 0)
        ThrowUnexpected("it is empty.");
    // Mapped rather than read: qpdf reads the cross-reference table, a line
    // for each of hundreds of thousands of objects, and through the file
    // each line costs system calls. The pages are never touched.
    uchar* const mapped = file.map(0, end, QFileDevice::MapPrivateOption);
    if (!mapped)
        ThrowFileError(file);
    const QByteArray update = MakeUpdate(
        QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), end), path, author, subject);
    file.unmap(mapped);

    if (!file.seek(end) || file.write(update) != update.size() || !file.flush())
        ThrowFileError(file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        ThrowFileError(file);
}

} // namespace PdfInfo
