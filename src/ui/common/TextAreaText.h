#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line area exactly as typed, with its paragraph and line
// separators as line breaks. QPlainTextEdit::toPlainText() also turns every
// no-break space into a plain space, which would quietly change what is stored.
QString TextAreaText(const QPlainTextEdit* area);
