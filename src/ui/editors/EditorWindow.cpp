#include "ui/editors/EditorWindow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

EditorWindow::EditorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
}

void EditorWindow::ConfigureFrame(const QString& title, int width, int height)
{
    setWindowTitle(title);
    setFixedSize(width, height);
}

void EditorWindow::SetDialogButtons(QPushButton* saveButton, QPushButton* cancelButton)
{
    // QDialog makes every push button auto-default; only Save may answer Return.
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setAutoDefault(false);
    if (saveButton)
        saveButton->setDefault(true);
    mCancelButton = cancelButton;
}

void EditorWindow::ShowModal()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    exec();
}

void EditorWindow::CloseWindow() { QDialog::done(QDialog::Rejected); }

void EditorWindow::reject()
{
    // Escape and the window manager's close both mean "Cancel".
    if (mCancelButton)
        mCancelButton->click();
    else
        QDialog::reject();
}
