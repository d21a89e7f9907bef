/*
 * Chooses between showing a real FileTypeDialog and a test path kept in one static State. In test
 * mode each request is recorded, and queued names are replayed through FileTypeDialog::Consider,
 * the same decision the real dialog's accept makes. This keeps completion, folders and replacing
 * alike in both paths.
 */
#include "ui/common/FileDialog.h"

#include "ui/common/FileTypeDialog.h"

#include <QDir>
#include <QQueue>

namespace {

struct State {
    bool testMode = false;
    QQueue<QString> names;
    QList<FileDialog::Request> requests;
};

State& state()
{
    // A function-local static, built on first use.
    static State s;
    return s;
}

// Returns an empty name once the queue is empty, which ends Answer's loop as a cancel.
QString TakeTypedName() { return state().names.isEmpty() ? QString() : state().names.dequeue(); }

// The dialog's answer when each queued name is typed in turn: what Qt's
// dialog, completed by FileTypeDialog, does with it. A name typed after a
// folder was entered is taken in that folder.
QString Answer(const FileDialog::Request& request, QFileDialog::AcceptMode mode)
{
    // Recorded before any name is taken, so a cancelled call is still listed.
    state().requests << request;
    QString folder;
    for (QString typed = TakeTypedName(); !typed.isEmpty(); typed = TakeTypedName()) {
        // A relative name is joined to the entered folder, for example "/tmp/a" with "b" gives
        // "/tmp/a/b". QDir::filePath returns an absolute name unchanged.
        const QString path = folder.isEmpty() ? typed : QDir(folder).filePath(typed);
        const FileTypeDialog::Outcome outcome =
            FileTypeDialog::Consider(path, request.filter, mode);
        switch (outcome.step) {
        case FileTypeDialog::Step::EnterFolder:
            folder = QDir::cleanPath(outcome.path);
            break;
        case FileTypeDialog::Step::StayOpen:
            break;
        case FileTypeDialog::Step::AskToReplace:
            // A "No" falls through to the next queued name, as the real dialog stays open.
            if (FileTypeDialog::ConfirmReplace(outcome.path, request.title, nullptr))
                return outcome.path;
            break;
        case FileTypeDialog::Step::Choose:
            return outcome.path;
        }
    }
    return QString();
}

QString ShowDialog(const QString& title, const QString& suggestedName, const QString& filter,
                   QFileDialog::AcceptMode mode)
{
    FileTypeDialog dialog(title, suggestedName, filter, mode);
    // exec's return value is unused; ChosenFile checks the dialog's result itself.
    dialog.exec();
    return dialog.ChosenFile();
}

} // namespace

QString FileDialog::GetSaveFileName(const QString& title, const QString& suggestedName,
                                    const QString& filter)
{
    if (state().testMode)
        return Answer({true, title, suggestedName, filter}, QFileDialog::AcceptSave);
    return ShowDialog(title, suggestedName, filter, QFileDialog::AcceptSave);
}

QString FileDialog::GetOpenFileName(const QString& title, const QString& filter)
{
    if (state().testMode)
        return Answer({false, title, QString(), filter}, QFileDialog::AcceptOpen);
    return ShowDialog(title, QString(), filter, QFileDialog::AcceptOpen);
}

void FileDialog::setTestMode(bool on) { state().testMode = on; }
void FileDialog::setNextFileName(const QString& path) { state().names.enqueue(path); }
QList<FileDialog::Request> FileDialog::requests() { return state().requests; }

// Leaves test mode as it is; only the queued names and records are dropped.
void FileDialog::clear()
{
    state().names.clear();
    state().requests.clear();
}
