#include "app/ExportCommand.h"

#include "app/ExportLibrary.h"
#include "app/ExportWorkFolder.h"
#include "app/OverwriteRefused.h"
#include "data/CurrentFile.h"
#include "data/FileTypeGroup1.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether two paths name one existing file (through links too).
bool IsSameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// One export of the File menu, with the writer of its file.
struct MenuExport {
    ExportCommand command;
    ExportWriters::Writer ExportWriters::*write;
};

// The writer's report as the export protocol takes a failure.
void ThrowFailure(const ExportReport& report)
{
    switch (report.outcome) {
    case ExportReport::Outcome::Written:
        return;
    case ExportReport::Outcome::Refused:
        throw ExportRefused(report.message.toStdString());
    case ExportReport::Outcome::Failed:
        throw std::runtime_error(report.message.toStdString());
    }
}

// What the writer is told of a workbook whose longest texts were cut.
QString CutCellsNotice(int cutCells)
{
    return (cutCells == 1
                ? QStringLiteral("1 cell was cut: its text was longer than")
                : QStringLiteral("%1 cells were cut: their texts were longer than").arg(cutCells)) +
           QStringLiteral(" 32,767 characters, the most an Excel cell can hold. The Word and PDF "
                          "exports hold the whole texts.");
}

bool RunMenuExport(SQLite::Database* db, const QString& dataFilePath, const MenuExport& menuExport,
                   const StatusSink& setStatus)
{
    ExportReport report;
    const bool written = RunExport(
        db, dataFilePath, menuExport.command,
        [&](const QString& workPath) {
            // Loaded here, so that a library that cannot be loaded fails
            // this export like any other failure of its writer.
            const ExportWriters::Writer write = ExportLibrary::Writers().*menuExport.write;
            report = write(*db, CurrentFile::DisplayName(dataFilePath), workPath);
            ThrowFailure(report);
        },
        setStatus);
    if (written && report.cutCells > 0)
        MessageBox::Show(CutCellsNotice(report.cutCells));
    return written;
}

} // namespace

bool WordExport::Run(SQLite::Database* db, const QString& dataFilePath, const StatusSink& setStatus)
{
    static const MenuExport word{{QStringLiteral("Export Mythfolio to Word"),
                                  QStringLiteral(".docx"), FileTypeGroup1::Docx(),
                                  QStringLiteral("Exported to Word: ")},
                                 &ExportWriters::word};
    return RunMenuExport(db, dataFilePath, word, setStatus);
}

bool ExcelExport::Run(SQLite::Database* db, const QString& dataFilePath,
                      const StatusSink& setStatus)
{
    static const MenuExport excel{{QStringLiteral("Export Mythfolio to Excel"),
                                   QStringLiteral(".xlsx"), FileTypeGroup1::Xlsx(),
                                   QStringLiteral("Exported to Excel: ")},
                                  &ExportWriters::excel};
    return RunMenuExport(db, dataFilePath, excel, setStatus);
}

bool PdfExport::Run(SQLite::Database* db, const QString& dataFilePath, const StatusSink& setStatus)
{
    static const MenuExport pdf{{QStringLiteral("Export Mythfolio to PDF"), QStringLiteral(".pdf"),
                                 FileTypeGroup1::Pdf(), QStringLiteral("Exported to PDF: ")},
                                &ExportWriters::pdf};
    return RunMenuExport(db, dataFilePath, pdf, setStatus);
}

bool RunExport(SQLite::Database* db, const QString& dataFilePath, const ExportCommand& command,
               const std::function<void(const QString&)>& write, const StatusSink& setStatus)
{
    if (!db) {
        MessageBox::Show(QStringLiteral("No mythfolio is currently loaded."));
        return false;
    }

    const QString suggested = CurrentFile::GetTheFileName(dataFilePath) + command.extension;
    const QString filter = command.fileType ? command.fileType->DialogFilter() : QString();
    const QString target = FileDialog::GetSaveFileName(command.dialogTitle, suggested, filter);
    if (target.isEmpty())
        return false;
    if (IsSameFile(target, dataFilePath)) {
        // Replacing the open mythfolio would send every later save to a
        // deleted file.
        MessageBox::Show(QStringLiteral("Export failed: ") + QDir::toNativeSeparators(target) +
                         QStringLiteral(": the open mythfolio can not be replaced by its own "
                                        "export."));
        return false;
    }

    try {
        // The document is built beside the target and put in place only when
        // complete, so a failure never costs the writer the previous export.
        ExportWorkFolder work(target);
        work.Write(write);
        work.Commit();
        setStatus(command.successPrefix + QDir::toNativeSeparators(target));
        return true;
    } catch (const ExportRefused& e) {
        MessageBox::Show(QString::fromUtf8(e.what()));
    } catch (const OverwriteRefused& e) {
        MessageBox::Show(QStringLiteral("Error: Can not overwrite the file. ") +
                         QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        MessageBox::Show(QStringLiteral("Export failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        MessageBox::Show(QStringLiteral("Export failed: unknown error"));
    }
    return false;
}
