#include "ui/common/TextAreaText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString TextAreaText(const QPlainTextEdit* area)
{
    QString text = area->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}
