// An export library that is not this build's, in one of two forms: the
// earlier one, whose entry was a function handing out three writers, and
// the present one of another build. Its writers mark the target, so that a
// test sees whether any of them ran.
#include "export/ExportWriters.h"

#include <QFile>

namespace {

void MarkTarget(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("written by a foreign library");
}

} // namespace

#if defined(FOREIGN_EXPORT_earlier)

namespace {

void WriteEarlier(SQLite::Database&, const QString&, const QString& path) { MarkTarget(path); }

struct EarlierWriters {
    void (*word)(SQLite::Database&, const QString&, const QString&);
    void (*excel)(SQLite::Database&, const QString&, const QString&);
    void (*pdf)(SQLite::Database&, const QString&, const QString&);
};

} // namespace

extern "C" __attribute__((visibility("default"))) const EarlierWriters* MythfolioExportWriters()
{
    static const EarlierWriters writers{&WriteEarlier, &WriteEarlier, &WriteEarlier};
    return &writers;
}

#else

namespace {

ExportReport WriteOther(SQLite::Database&, const QString&, const QString& path)
{
    MarkTarget(path);
    ExportReport report;
    report.outcome = ExportReport::Outcome::Written;
    return report;
}

} // namespace

extern "C" __attribute__((visibility("default")))
const ExportWriters MythfolioExportLibrary{"0.9.0+foreign", &WriteOther, &WriteOther, &WriteOther};

#endif
