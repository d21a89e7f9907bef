#include "support/WindowHarness.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace WindowHarness {

QWidget* ActiveModalWindow() { return QApplication::activeModalWidget(); }

QByteArray RunningTest()
{
    return QByteArray(QTest::currentTestFunction()) + '(' + QTest::currentDataTag() + ')';
}

void ReportNotShown(const char* windowClass, const QByteArray& test)
{
    const QByteArray message = QByteArray("no ") + windowClass + " was shown in " + test;
    QFAIL(message.constData());
}

void CloseIfOpen(QDialog* window)
{
    if (window && window->isVisible())
        window->done(QDialog::Rejected);
}

} // namespace WindowHarness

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

bool WaitUntilActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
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
