#include "app/ExportLibrary.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>

namespace ExportLibrary {

namespace {

// Built beside the program's executable.
const char* const kFileName = "libmythfolio_export.so";

[[noreturn]] void RefuseLibrary(void* library, const QString& why)
{
    dlclose(library);
    throw std::runtime_error(why.toStdString());
}

} // namespace

const ExportWriters& Load(const QString& path)
{
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    // The entry is data, so that a library of another build is told by its
    // build before any of its functions runs.
    const auto* writers =
        static_cast<const ExportWriters*>(dlsym(library, "MythfolioExportLibrary"));
    const QString refused =
        QStringLiteral("%1 is not the export library of this build of the program").arg(path);
    if (!writers)
        RefuseLibrary(library, refused + QLatin1Char('.'));
    if (std::strcmp(writers->build, MYTHFOLIO_BUILD_ID) != 0)
        RefuseLibrary(library, refused + QStringLiteral(" (it belongs to build %1, the program "
                                                        "to build %2).")
                                             .arg(QString::fromUtf8(writers->build),
                                                  QStringLiteral(MYTHFOLIO_BUILD_ID)));
    // Kept loaded: the writers' static objects live in it.
    return *writers;
}

const ExportWriters& Writers()
{
    static const ExportWriters* writers = nullptr;
    if (!writers)
        writers = &Load(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QLatin1String(kFileName));
    return *writers;
}

} // namespace ExportLibrary
