#include "ui/common/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace {

struct State {
    bool testMode = false;
    QQueue<bool> answers;
    QStringList shown;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void MessageBox::Show(const QString& text, QWidget* parent)
{
    if (state().testMode) {
        state().shown << text;
        return;
    }
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QStringLiteral("Zelkaro Mythfolio"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool MessageBox::Confirm(const QString& message, const QString& explanation,
                         const QString& actionCaption, const QString& cancelCaption,
                         QWidget* parent)
{
    if (state().testMode) {
        state().shown << message;
        return state().answers.isEmpty() ? false : state().answers.dequeue();
    }
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    // It asks before something is lost for good.
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Zelkaro Mythfolio"));
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* action = box.addButton(actionCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(cancelCaption, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == action;
}

void MessageBox::setTestMode(bool on) { state().testMode = on; }
bool MessageBox::testMode() { return state().testMode; }
void MessageBox::setNextAnswer(bool accept) { state().answers.enqueue(accept); }
QStringList MessageBox::shownMessages() { return state().shown; }
QString MessageBox::lastMessage()
{
    return state().shown.isEmpty() ? QString() : state().shown.last();
}

void MessageBox::clearShown()
{
    state().shown.clear();
    state().answers.clear();
}
