#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct zip;

// Reads the entries of a zip archive (a .docx or .xlsx package) with libzip.
class ZipReader {
public:
    explicit ZipReader(const QString& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool isOpen() const { return mArchive != nullptr; }
    // The entry names in the archive's order.
    QStringList entryNames() const;
    bool contains(const QString& name) const;
    // The uncompressed bytes of one entry; empty when it is missing.
    QByteArray entry(const QString& name) const;

private:
    zip* mArchive = nullptr;
};
