// The menu actions of the main window: New, Load, the three exports and the
// Help menu.
#include "ui/main/winMain.h"

#include "app/ExportCommand.h"
#include "ui/about/HelpWindows.h"
#include "ui/common/Desktop.h"
#include "ui/main/MainMenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

// Binds each menu node name to its handler; a name the menu bar does not have is skipped, and
// every handler runs inside RunHandler.
void winMain::AddMenuHandlers()
{
    const QList<QPair<QString, bool (winMain::*)()>> bindings = {
        {QStringLiteral("FileExportToExcel"), &winMain::_FileExportToExcel_Action},
        {QStringLiteral("FileExportToPDF"), &winMain::_FileExportToPDF_Action},
        {QStringLiteral("FileExportToWord"), &winMain::_FileExportToWord_Action},
        {QStringLiteral("FileLoadMythfolio"), &winMain::_FileLoadMythfolio_Action},
        {QStringLiteral("FileNewMythfolio"), &winMain::_FileNewMythfolio_Action},
        {QStringLiteral("HelpAbout"), &winMain::_HelpAbout_Action},
        {QStringLiteral("HelpDocumentation"), &winMain::_HelpDocumentation_Action},
        {QStringLiteral("HelpLicenseAgreement"), &winMain::_HelpLicenseAgreement_Action},
    };
    for (const auto& [name, action] : bindings) {
        // The menu bar is looked up once per name through its single instance.
        QAction* item = MainMenuBar::instance()->Node(name);
        if (!item)
            continue;
        // Bound to this window, so the binding ends with the window.
        connect(item, &QAction::triggered, this,
                [this, action = action] { RunHandler([this, action] { (this->*action)(); }); });
    }
}

// Each handler returns true only to match the table's bool (winMain::*)() type; the result of the
// work it starts is not passed back.
bool winMain::_FileExportToExcel_Action()
{
    ExportToExcel();
    return true;
}

bool winMain::_FileExportToPDF_Action()
{
    ExportToPDF();
    return true;
}

bool winMain::_FileExportToWord_Action()
{
    ExportToWord();
    return true;
}

bool winMain::_FileLoadMythfolio_Action()
{
    LoadDataFile();
    return true;
}

bool winMain::_FileNewMythfolio_Action()
{
    NewDataFile();
    return true;
}

bool winMain::_HelpAbout_Action()
{
    ShowAboutWindow();
    return true;
}

// The page is opened through the desktop's default handler for a local file, and whether that
// works is not checked.
bool winMain::_HelpDocumentation_Action()
{
    // The guide sits beside the executable, whatever the working folder is.
    const QString page = QDir(QCoreApplication::applicationDirPath()).filePath("User.html");
    Desktop::OpenUrl(QUrl::fromLocalFile(page));
    return true;
}

bool winMain::_HelpLicenseAgreement_Action()
{
    ShowLicenseWindow();
    return true;
}

// Passes the connection, which is null when no mythfolio is open, together with the data file's
// path and SetStatus for the result.
void winMain::ExportToWord()
{
    WordExport::Run(mDB.get(), mDatabaseFile, [this](const QString& s) { SetStatus(s); });
}

// Same as the Word export, but through ExcelExport.
void winMain::ExportToExcel()
{
    ExcelExport::Run(mDB.get(), mDatabaseFile, [this](const QString& s) { SetStatus(s); });
}

// Same as the Word export, but through PdfExport.
void winMain::ExportToPDF()
{
    PdfExport::Run(mDB.get(), mDatabaseFile, [this](const QString& s) { SetStatus(s); });
}
