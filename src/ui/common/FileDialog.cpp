#include "ui/common/FileDialog.h"

#include "ui/common/FileTypeDialog.h"

#include <QFileInfo>
#include <QQueue>

namespace {

struct State {
    bool testMode = false;
    QQueue<QString> names;
    QList<FileDialog::Request> requests;
};

State& state()
{
    static State s;
    return s;
}

QString TakeTypedName() { return state().names.isEmpty() ? QString() : state().names.dequeue(); }

QString AnswerSave(const FileDialog::Request& request)
{
    state().requests << request;
    for (QString typed = TakeTypedName(); !typed.isEmpty(); typed = TakeTypedName()) {
        const QString name = FileTypeDialog::SaveName(typed, request.filter);
        if (name.isEmpty())
            continue; // nothing but dots and blanks: the dialog stays open
        if (name == typed || !QFileInfo::exists(name) ||
            FileTypeDialog::ConfirmReplace(name, request.title, nullptr))
            return name;
    }
    return QString();
}

QString AnswerOpen(const FileDialog::Request& request)
{
    state().requests << request;
    return FileTypeDialog::OpenName(TakeTypedName(), request.filter);
}

QString ShowDialog(const QString& title, const QString& suggestedName, const QString& filter,
                   QFileDialog::AcceptMode mode)
{
    FileTypeDialog dialog(title, suggestedName, filter, mode);
    dialog.exec();
    return dialog.ChosenFile();
}

} // namespace

QString FileDialog::GetSaveFileName(const QString& title, const QString& suggestedName,
                                    const QString& filter)
{
    if (state().testMode)
        return AnswerSave({true, title, suggestedName, filter});
    return ShowDialog(title, suggestedName, filter, QFileDialog::AcceptSave);
}

QString FileDialog::GetOpenFileName(const QString& title, const QString& filter)
{
    if (state().testMode)
        return AnswerOpen({false, title, QString(), filter});
    return ShowDialog(title, QString(), filter, QFileDialog::AcceptOpen);
}

void FileDialog::setTestMode(bool on) { state().testMode = on; }
void FileDialog::setNextFileName(const QString& path) { state().names.enqueue(path); }
QList<FileDialog::Request> FileDialog::requests() { return state().requests; }

void FileDialog::clear()
{
    state().names.clear();
    state().requests.clear();
}
