#include "export/PdfInfo.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace PdfInfo {

QByteArray SetDocumentInformation(const QByteArray& pdf, const QString& author,
                                  const QString& subject)
{
    QPDF document;
    document.setSuppressWarnings(true);
    document.processMemoryFile("export", pdf.constData(), static_cast<size_t>(pdf.size()));

    QPDFObjectHandle trailer = document.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author.toStdString()));
    if (subject.isEmpty())
        info.removeKey("/Subject");
    else
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(subject.toStdString()));
    for (const char* key : {"/Title", "/Creator", "/Keywords"})
        info.removeKey(key);

    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                      static_cast<qsizetype>(written->getSize()));
}

} // namespace PdfInfo
