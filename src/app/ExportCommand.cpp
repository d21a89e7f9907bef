#include "app/ExportCommand.h"

#include "app/ExportLibrary.h"
#include "data/CurrentFile.h"
#include "data/FileTypeGroup1.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// The old file at the target could be neither replaced nor written.
class OverwriteRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

bool RunMenuExport(SQLite::Database* db, const QString& dataFilePath, const MenuExport& menuExport,
                   const StatusSink& setStatus)
{
    return RunExport(
        db, dataFilePath, menuExport.command,
        [&](const QString& temporaryPath) {
            // Loaded here, so that a library that cannot be loaded fails
            // this export like any other failure of its writer.
            const ExportWriters::Writer write = ExportLibrary::Writers().*menuExport.write;
            write(*db, CurrentFile::DisplayName(dataFilePath), temporaryPath);
        },
        setStatus);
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

void PlaceExportedFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(in.errorString().toStdString());

    const bool replacing = QFileInfo::exists(target);
    auto fail = [&](const QString& message) -> void {
        if (replacing)
            throw OverwriteRefused(message.toStdString());
        throw std::runtime_error(message.toStdString());
    };

    QSaveFile out(target);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly))
        fail(out.errorString());
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            throw std::runtime_error(in.errorString().toStdString());
        if (out.write(chunk) != chunk.size()) {
            const QString message = out.errorString();
            out.cancelWriting();
            fail(message);
        }
    }
    if (!out.commit())
        fail(out.errorString());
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
        MessageBox::Show(QStringLiteral("Export failed: the open mythfolio can not be replaced by "
                                        "its own export."));
        return false;
    }

    try {
        // The document is built aside and put in place only when complete, so
        // a failure never costs the writer the previous export.
        QTemporaryDir work;
        if (!work.isValid())
            throw std::runtime_error(work.errorString().toStdString());
        const QString temporary = work.filePath(QStringLiteral("export") + command.extension);
        write(temporary);
        PlaceExportedFile(temporary, target);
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
