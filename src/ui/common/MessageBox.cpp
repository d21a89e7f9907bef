/*
 * Routes every modal message and question through one shared State. Outside test mode each call
 * builds a QMessageBox with plain-text formatting and runs it with exec(). In test mode, Show and
 * the two questions only record their text, and the questions take a queued answer instead of
 * showing anything. Tests queue answers with setNextAnswer before the call that asks, and
 * clearShown empties both the record and any unused answers.
 */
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

// The State is a function-local static, so it is built on first use and shared by every call.
State& state()
{
    static State s;
    return s;
}

// The answer of a person to a question while test mode is on.
bool TakeAnswer(const QString& question)
{
    state().shown << question;
    return state().answers.isEmpty() ? false : state().answers.dequeue();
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
    if (state().testMode)
        return TakeAnswer(message);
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
    // Only a click on the action button counts; Cancel or Escape, which presses the escape button,
    // gives false.
    return box.clickedButton() == action;
}

bool MessageBox::AskYesNo(const QString& title, const QString& text, QWidget* parent)
{
    if (state().testMode)
        return TakeAnswer(text);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // Pressing Return without moving to Yes answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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
    // Unused queued answers are dropped too, so answers left over from one test cannot answer the
    // next test's questions.
    state().answers.clear();
}
