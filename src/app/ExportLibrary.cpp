#include "app/ExportLibrary.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace ExportLibrary {

namespace {

// Built beside the program's executable.
const char* const kFileName = "libmythfolio_export.so";

// Never closed: the writers' exceptions and static objects live in it.
void* OpenLibrary(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    if (void* loaded = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD))
        return loaded;
    // By its full name beside the executable, whatever the library search
    // path holds.
    const QByteArray path =
        QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName);
    if (void* loaded = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL))
        return loaded;
    throw std::runtime_error(dlerror());
}

} // namespace

const ExportWriters& Load(const QString& fileName)
{
    using Entry = const ExportWriters* (*)();
    const auto entry =
        reinterpret_cast<Entry>(dlsym(OpenLibrary(fileName), "MythfolioExportWriters"));
    if (!entry)
        throw std::runtime_error(dlerror());
    return *entry();
}

const ExportWriters& Writers()
{
    static const ExportWriters* writers = nullptr;
    if (!writers)
        writers = &Load(QString::fromLatin1(kFileName));
    return *writers;
}

} // namespace ExportLibrary
