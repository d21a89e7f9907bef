#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every modal message and confirmation of the program goes through here, so
// that tests can record what was shown and answer in place of a person.
class MessageBox {
public:
    // A modal message with an OK button. The text is shown as plain text.
    static void Show(const QString& text, QWidget* parent = nullptr);

    // A modal warning with an action button and a Cancel button; true when
    // the action button was chosen. The message is the first line, the
    // explanation the text below it.
    static bool Confirm(const QString& message, const QString& explanation,
                        const QString& actionCaption, const QString& cancelCaption,
                        QWidget* parent = nullptr);

    // A modal warning with Yes and No buttons, No the default, as a save
    // dialog asks before it replaces a file; true when Yes was chosen.
    static bool AskYesNo(const QString& title, const QString& text, QWidget* parent = nullptr);

    // --- for tests -------------------------------------------------------
    // While test mode is on nothing is shown: Show records its text, Confirm
    // its message and AskYesNo its text; the questions take the next queued
    // answer (false when none is queued).
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(bool accept);
    static QStringList shownMessages();
    static QString lastMessage();
    static void clearShown();
};
