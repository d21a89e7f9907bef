#include "ui/common/FileDialog.h"

#include <QFileDialog>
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

QString Answer(const FileDialog::Request& request)
{
    state().requests << request;
    return state().names.isEmpty() ? QString() : state().names.dequeue();
}

} // namespace

QString FileDialog::GetSaveFileName(const QString& title, const QString& suggestedName,
                                    const QString& filter)
{
    if (state().testMode)
        return Answer({true, title, suggestedName, filter});
    return QFileDialog::getSaveFileName(nullptr, title, suggestedName, filter);
}

QString FileDialog::GetOpenFileName(const QString& title, const QString& filter)
{
    if (state().testMode)
        return Answer({false, title, QString(), filter});
    return QFileDialog::getOpenFileName(nullptr, title, QString(), filter);
}

void FileDialog::setTestMode(bool on) { state().testMode = on; }
void FileDialog::setNextFileName(const QString& path) { state().names.enqueue(path); }
QList<FileDialog::Request> FileDialog::requests() { return state().requests; }

void FileDialog::clear()
{
    state().names.clear();
    state().requests.clear();
}
