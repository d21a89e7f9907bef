/*
 * Wraps one libzip archive, opened read-only at construction and discarded at destruction. Each
 * query works on that handle and answers empty or false when the open failed.
 */
#include "support/ZipReader.h"

#include <QFile>

#include <zip.h>

ZipReader::ZipReader(const QString& path)
{
    int error = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency, so a damaged file fails here and
    // leaves mArchive null.
    mArchive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
}

ZipReader::~ZipReader()
{
    if (mArchive)
        zip_discard(mArchive);
}

QStringList ZipReader::entryNames() const
{
    QStringList names;
    if (!mArchive)
        return names;
    const zip_int64_t count = zip_get_num_entries(mArchive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names << QString::fromUtf8(zip_get_name(mArchive, static_cast<zip_uint64_t>(i), 0));
    return names;
}

bool ZipReader::contains(const QString& name) const
{
    return mArchive && zip_name_locate(mArchive, name.toUtf8().constData(), 0) >= 0;
}

QByteArray ZipReader::entry(const QString& name) const
{
    if (!mArchive)
        return QByteArray();
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t stat;
    // Without a known size there is no buffer to fill, so such an entry reads as missing.
    if (zip_stat(mArchive, utf8.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return QByteArray();
    zip_file_t* file = zip_fopen(mArchive, utf8.constData(), 0);
    if (!file)
        return QByteArray();
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read < 0)
        return QByteArray();
    // Keeps only the bytes actually read.
    bytes.truncate(static_cast<qsizetype>(read));
    return bytes;
}
