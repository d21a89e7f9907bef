#include "export/PdfInfo.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <stdexcept>

namespace {

// qpdf's output straight into a file, failing with the file's own message.
class FilePipeline : public Pipeline {
public:
    explicit FilePipeline(QFile& file) : Pipeline("PDF file", nullptr), mFile(file) {}

    void write(unsigned char const* data, size_t length) override
    {
        const qint64 size = static_cast<qint64>(length);
        if (mFile.write(reinterpret_cast<const char*>(data), size) != size)
            throw std::runtime_error(mFile.errorString().toStdString());
    }

    void finish() override
    {
        if (!mFile.flush())
            throw std::runtime_error(mFile.errorString().toStdString());
    }

private:
    QFile& mFile;
};

} // namespace

namespace PdfInfo {

void SetDocumentInformation(const QString& source, const QString& target, const QString& author,
                            const QString& subject)
{
    QPDF document;
    document.setSuppressWarnings(true);
    document.processFile(QFile::encodeName(source).constData());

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

    QFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    FilePipeline output(file);
    QPDFWriter writer(document);
    writer.setOutputPipeline(&output);
    writer.write();
}

} // namespace PdfInfo
