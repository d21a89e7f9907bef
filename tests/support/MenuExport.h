#pragma once

#include "app/ExportCommand.h"

#include <QString>
#include <QtTest>

// File > Export To Word, To Excel or To PDF, by the extension of the file it
// writes ("docx", "xlsx", "pdf"); null for any other.
using MenuExportRun = bool (*)(SQLite::Database*, const QString&, const StatusSink&);

inline MenuExportRun MenuExportOfKind(const QString& kind)
{
    if (kind == QLatin1String("docx"))
        return &WordExport::Run;
    if (kind == QLatin1String("xlsx"))
        return &ExcelExport::Run;
    if (kind == QLatin1String("pdf"))
        return &PdfExport::Run;
    return nullptr;
}

// A Qt Test table of the three exports: a column "kind" of their extensions.
inline void AddMenuExportKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("Word") << QStringLiteral("docx");
    QTest::newRow("Excel") << QStringLiteral("xlsx");
    QTest::newRow("PDF") << QStringLiteral("pdf");
}
