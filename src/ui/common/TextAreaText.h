#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line area exactly as typed, with its paragraph and line
// separators as line breaks. QPlainTextEdit::toPlainText() also turns every
// no-break space into a plain space, which would quietly change what is stored.
QString TextAreaText(const QPlainTextEdit* area);

// Puts stored text into a multi-line area. The document breaks a block at
// "\r" as well as at "\n", so a "\r\n" would show, and be saved, as two line
// breaks: both are read as one.
void SetTextAreaText(QPlainTextEdit* area, const QString& text);
