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

// A typed name's trailing dots and blanks are not part of the name meant:
// "Tales.." and "Tales   " both stand for Tales.
QString WithoutTrailingDotsAndBlanks(const QString& typed)
{
    qsizetype end = typed.size();
    while (end > 0 && (typed[end - 1] == QLatin1Char('.') || typed[end - 1] == QLatin1Char(' ')))
        --end;
    return typed.left(end);
}

// The names, in the filter's order, under which a typed name may be saved:
// the name itself when it already ends in one of the patterns, else the name
// with each pattern's extension. None for a name of nothing but dots and
// blanks.
QStringList CompletedNames(const QString& typed, const QStringList& patterns)
{
    const QString name = WithoutTrailingDotsAndBlanks(typed);
    const QString fileName = QFileInfo(name).fileName();
    if (fileName.isEmpty())
        return {};
    if (MatchesAny(fileName, patterns))
        return {name};
    QStringList names;
    for (const QString& pattern : patterns)
        names << name + (pattern.startsWith(QLatin1Char('*')) ? pattern.mid(1) : pattern);
    return names;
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
    return CompletedNames(typed, patterns).value(0);
}

QString FileTypeDialog::OpenName(const QString& typed, const QString& filter)
{
    // A file the person picked is opened as it is, whatever its name.
    if (typed.isEmpty() || QFileInfo::exists(typed))
        return typed;
    // A file copied from elsewhere may carry the extension in another case.
    for (const QString& name : CompletedNames(typed, PatternsOf(filter))) {
        if (QFileInfo::exists(name))
            return name;
    }
    return typed;
}

bool FileTypeDialog::ConfirmReplace(const QString& path, const QString& title, QWidget* parent)
{
    // Word for word the question of Qt's save dialog, so that both read alike.
    return MessageBox::AskYesNo(title,
                                QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                    .arg(QFileInfo(path).fileName()),
                                parent);
}

FileTypeDialog::Outcome FileTypeDialog::Consider(const QString& typed, const QString& filter,
                                                 AcceptMode mode)
{
    if (QFileInfo(typed).isDir())
        return {Step::EnterFolder, typed};
    const QString name = mode == AcceptSave ? SaveName(typed, filter) : OpenName(typed, filter);
    if (name.isEmpty())
        return {Step::StayOpen, name};
    const QFileInfo info(name);
    if (info.isDir())
        return {Step::EnterFolder, name};
    if (mode == AcceptSave && info.exists())
        return {Step::AskToReplace, name};
    return {Step::Choose, name};
}

void FileTypeDialog::accept()
{
    const QStringList files = selectedFiles();
    const QString typed = files.size() == 1 ? files.first() : QString();
    const Outcome outcome = Consider(typed, selectedNameFilter(), acceptMode());
    // A name used as typed goes Qt's own way: a folder is entered, an
    // existing file is asked about, a missing one to open is reported.
    if (outcome.path == typed) {
        QFileDialog::accept();
        return;
    }
    switch (outcome.step) {
    case Step::EnterFolder:
        setDirectory(outcome.path);
        return;
    case Step::StayOpen:
        return; // no name to save under, as for any name Qt refuses
    case Step::AskToReplace:
        if (!ConfirmReplace(outcome.path, windowTitle(), this))
            return; // open still, for another name
        break;
    case Step::Choose:
        break;
    }
    mCompleted = outcome.path;
    QDialog::accept();
}
