/*
 * Converts between stored text and a QPlainTextEdit's document: reading maps paragraph and line
 * separators to "\n", and writing first turns "\r\n" and a lone "\r" into "\n".
 */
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

void SetTextAreaText(QPlainTextEdit* area, const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    area->setPlainText(lines);
}
