#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

struct zip;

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
    void Close();

private:
    zip* mArchive = nullptr;
    // libzip reads the entries' bytes only in Close, so they are kept until then.
    std::deque<QByteArray> mContents;
};
