#include "ui/common/FileTypeDialog.h"

#include "ui/common/MessageBox.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The name patterns of a filter such as "Mythfolio (*.Mythfolio *.mythfolio)".
QStringList PatternsOf(const QString& filter)
{
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const QString patterns = open >= 0 && filter.endsWith(QLatin1Char(')'))
                                 ? filter.mid(open + 1, filter.size() - open - 2)
                                 : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The dialog's list shows a file whose name matches a pattern in any letter
// case; a name kept as typed must be one it shows.
bool MatchesAny(const QString& fileName, const QStringList& patterns)
{
    for (const QString& pattern : patterns) {
        if (QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive)
                .match(fileName)
                .hasMatch())
            return true;
    }
    return false;
}

} // namespace

FileTypeDialog::FileTypeDialog(const QString& title, const QString& suggestedName,
                               const QString& filter, AcceptMode mode)
    : QFileDialog(nullptr, title, suggestedName, filter)
{
    // The name is completed while the dialog is still open, so that "No" to
    // the question leaves it open; only Qt's own dialog lets us do that.
    setOption(DontUseNativeDialog);
    setAcceptMode(mode);
    setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
}

QString FileTypeDialog::ChosenFile() const
{
    if (result() != Accepted)
        return QString();
    return mCompleted.isEmpty() ? selectedFiles().value(0) : mCompleted;
}

QString FileTypeDialog::SaveName(const QString& typed, const QString& filter)
{
    const QStringList patterns = PatternsOf(filter);
    if (patterns.isEmpty() || MatchesAny(QFileInfo(typed).fileName(), patterns))
        return typed;
    QString extension = patterns.first();
    if (extension.startsWith(QLatin1Char('*')))
        extension.remove(0, 1);
    // "Tales." asks for Tales with the extension, not for "Tales..Mythfolio".
    QString name = typed;
    if (name.endsWith(QLatin1Char('.')) && extension.startsWith(QLatin1Char('.')))
        name.chop(1);
    return name + extension;
}

QString FileTypeDialog::OpenName(const QString& typed, const QString& filter)
{
    // A file the person picked is opened as it is, whatever its name.
    if (typed.isEmpty() || QFileInfo::exists(typed))
        return typed;
    const QString saved = SaveName(typed, filter);
    return QFileInfo::exists(saved) ? saved : typed;
}

bool FileTypeDialog::ConfirmReplace(const QString& path, const QString& title, QWidget* parent)
{
    // Word for word the question of Qt's save dialog, so that both read alike.
    return MessageBox::AskYesNo(title,
                                QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                    .arg(QFileInfo(path).fileName()),
                                parent);
}

void FileTypeDialog::accept()
{
    const QStringList files = selectedFiles();
    const QString typed = files.size() == 1 ? files.first() : QString();
    const QString name = FinalName(typed);
    // A name used as typed goes Qt's own way: a folder is entered, an
    // existing file is asked about, a missing one to open is reported.
    if (name == typed) {
        QFileDialog::accept();
        return;
    }
    const QFileInfo info(name);
    if (info.isDir()) {
        setDirectory(name);
        return;
    }
    if (acceptMode() == AcceptSave && info.exists() && !ConfirmReplace(name, windowTitle(), this))
        return; // open still, for another name
    mCompleted = name;
    QDialog::accept();
}

QString FileTypeDialog::FinalName(const QString& typed) const
{
    if (typed.isEmpty() || QFileInfo(typed).isDir())
        return typed;
    const QString filter = selectedNameFilter();
    return acceptMode() == AcceptSave ? SaveName(typed, filter) : OpenName(typed, filter);
}
