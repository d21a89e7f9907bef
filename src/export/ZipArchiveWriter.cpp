/*
 * Wraps a libzip archive. The constructor creates or truncates the file, AddFile registers entries
 * backed by buffers kept in mContents, and Close writes them out. The destructor discards any
 * archive not yet closed. Each libzip failure becomes a DocxException carrying libzip's message
 * and code.
 */
#include "export/ZipArchiveWriter.h"

#include "export/DocxException.h"

#include <QFile>

#include <zip.h>

namespace {

std::string MessageForCode(int code)
{
    zip_error_t error;
    // Turns an open error code into libzip's message; zip_error_fini releases the error's
    // resources.
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

} // namespace

ZipArchiveWriter::ZipArchiveWriter(const QString& path)
{
    int code = 0;
    // ZIP_TRUNCATE empties an existing file; the path is encoded for the filesystem by
    // QFile::encodeName.
    mArchive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!mArchive)
        throw DocxException(MessageForCode(code), code);
}

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (mArchive)
        zip_discard(mArchive);
}

void ZipArchiveWriter::AddFile(const QString& name, const QByteArray& bytes)
{
    // After a successful Close mArchive is null, so later additions throw.
    if (!mArchive)
        throw DocxException("The archive is closed.", ZIP_ER_INVAL);
    // A deque keeps its elements' addresses on emplace_back, so buffers handed to libzip earlier
    // stay valid.
    const QByteArray& kept = mContents.emplace_back(bytes);
    zip_source_t* source =
        zip_source_buffer(mArchive, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
    // ZIP_FL_OVERWRITE replaces an earlier entry of the same name.
    if (source && zip_file_add(mArchive, name.toUtf8().constData(), source,
                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0)
        return;
    // The source is freed here only when adding failed; once added, the archive owns it.
    if (source)
        zip_source_free(source);
    zip_error_t* error = zip_get_error(mArchive);
    throw DocxException(zip_error_strerror(error), zip_error_code_zip(error));
}

void ZipArchiveWriter::Close()
{
    if (!mArchive)
        throw DocxException("The archive is closed.", ZIP_ER_INVAL);
    // On failure mArchive is kept, so the destructor later discards the archive.
    if (zip_close(mArchive) == 0) {
        mArchive = nullptr;
        mContents.clear();
        return;
    }
    zip_error_t* error = zip_get_error(mArchive);
    throw DocxException(zip_error_strerror(error), zip_error_code_zip(error));
}
