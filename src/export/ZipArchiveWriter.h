#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

struct zip;
struct zip_source;

// A new zip archive written with libzip. Entries are compressed and written
// when Close succeeds; an archive that is not closed is discarded. Failures
// throw DocxException with libzip's message.
class ZipArchiveWriter {
public:
    explicit ZipArchiveWriter(const QString& path);
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter&) = delete;
    ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

    void AddFile(const QString& name, const QByteArray& bytes);
    // An entry read from the file at `path` when the archive is closed, so
    // that file must stay until then.
    void AddFileFromPath(const QString& name, const QString& path);
    void Close();

private:
    void AddSource(const QString& name, zip_source* source);

    zip* mArchive = nullptr;
    // libzip reads the entries' bytes only in Close, so they are kept until then.
    std::deque<QByteArray> mContents;
};
