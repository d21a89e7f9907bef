#include "support/WindowHarness.h"

#include "support/Waiting.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <utility>
#include <vector>

namespace WindowHarness {

QWidget* ActiveModalWindow() { return QApplication::activeModalWidget(); }

QByteArray RunningTest()
{
    return QByteArray(QTest::currentTestFunction()) + '(' + QTest::currentDataTag() + ')';
}

namespace {

std::vector<std::shared_ptr<Expectation>>& Expectations()
{
    static std::vector<std::shared_ptr<Expectation>> expectations;
    return expectations;
}

void RegisterExpectation(const std::shared_ptr<Expectation>& expectation)
{
    // A program that drives windows outside a test has no test to fail.
    if (!QTest::testObject())
        return;
    // Without the check at the end of each test, a window that never came
    // would pass unnoticed.
    if (!qobject_cast<WindowTest*>(QTest::testObject()))
        QFAIL("a test that expects a window belongs to a WindowTest");
    if (!Expectations().empty() && Expectations().front()->test != expectation->test) {
        const QByteArray earlier = std::exchange(Expectations(), {}).front()->test;
        QFAIL(qPrintable("no check ran at the end of " + earlier +
                         ": a cleanup() of its own calls WindowTest::cleanup()"));
    }
    Expectations().push_back(expectation);
}

// Fails the running test if a window it expected has not been shown, and
// forgets the expectations.
void CheckExpectedWindows()
{
    const auto expectations = std::exchange(Expectations(), {});
    // A test that failed already has said why; the windows it did not reach
    // add nothing.
    if (QTest::currentTestFailed())
        return;
    for (const auto& expectation : expectations) {
        const QByteArray message =
            QByteArray("no ") + expectation->windowClass + " was shown in " + expectation->test;
        if (!expectation->shown)
            QFAIL(message.constData());
    }
}

} // namespace

std::shared_ptr<Expectation> ExpectWindow(const char* windowClass)
{
    auto expectation = std::make_shared<Expectation>(Expectation{windowClass, RunningTest()});
    RegisterExpectation(expectation);
    return expectation;
}

void CloseIfOpen(QDialog* window)
{
    if (window && window->isVisible())
        window->done(QDialog::Rejected);
}

} // namespace WindowHarness

void WindowTest::cleanup() { WindowHarness::CheckExpectedWindows(); }

void SetInput(QWidget* window, const QString& name, const QString& text)
{
    QWidget* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable("no control " + name));
    SetControlText(control, text);
}

QString InputText(const QWidget* window, const QString& name)
{
    return ControlText(window->findChild<QWidget*>(name));
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(control))
        area->setPlainText(text);
    else
        QFAIL(qPrintable(control->objectName() + " is no text input"));
}

QString ControlText(const QWidget* control)
{
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return area->toPlainText();
    return QStringLiteral("<no text input>");
}

void Click(QWidget* window, const QString& button)
{
    auto* target = window->findChild<QPushButton*>(button);
    QVERIFY2(target, qPrintable("no button " + button));
    QTest::mouseClick(target, Qt::LeftButton);
}

void PressKey(QWidget* window, const QString& control, Qt::Key key)
{
    QWidget* target = window->findChild<QWidget*>(control);
    QVERIFY2(target, qPrintable("no control " + control));
    target->setFocus();
    QTest::keyClick(window->focusWidget(), key);
}

void TypeFileName(QFileDialog* dialog, const QString& folder, const QString& name)
{
    dialog->setDirectory(folder);
    TypeFileName(dialog, name);
}

void TypeFileName(QFileDialog* dialog, const QString& name)
{
    // The dialog follows the name only while its field has the focus, as it
    // has for a person typing.
    (void)WaitUntilActive(dialog);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void TypeIntoNextFileDialog(const QString& folder, const QString& name)
{
    WhenShown([=](QFileDialog* dialog) {
        QObject typing;
        WhenShown(&typing, [](QMessageBox* box) { box->reject(); });
        TypeFileName(dialog, folder, name);
    });
}
