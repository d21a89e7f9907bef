#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// Does what a person does in the modal window of type T as soon as it is up:
// looks for it every few milliseconds, for a few seconds at most and only
// while `scope` lives. Nests: a window opened from inside `act` is reached by
// a WhenShown called in `act`.
template <typename T>
void WhenShown(const QObject* scope, const std::function<void(T*)>& act, int triesLeft = 300)
{
    QTimer::singleShot(10, scope, [scope, act, triesLeft] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(window);
        else if (triesLeft > 0)
            WhenShown<T>(scope, act, triesLeft - 1);
    });
}

template <typename T> void WhenShown(const std::function<void(T*)>& act)
{
    WhenShown<T>(qApp, act);
}

// Goes to `folder` in a file dialog, types `name` into its name field and
// presses Return.
inline void TypeFileName(QFileDialog* dialog, const QString& folder, const QString& name)
{
    dialog->setDirectory(folder);
    // The dialog follows the name only while its field has the focus, as it
    // has for a person typing.
    dialog->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Types `name` into the file dialog that the next call opens, in `folder`,
// and presses Return. A message shown instead is dismissed, and a dialog still
// open after that, having refused the name, is cancelled.
inline void TypeIntoNextFileDialog(const QString& folder, const QString& name)
{
    WhenShown<QFileDialog>([=](QFileDialog* dialog) {
        QObject typing;
        WhenShown<QMessageBox>(&typing, [](QMessageBox* box) { box->reject(); });
        TypeFileName(dialog, folder, name);
        if (dialog->isVisible())
            dialog->reject();
    });
}
