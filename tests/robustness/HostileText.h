#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Texts a writer may type, paste or load that have broken programs before:
// a whole manuscript in one field, every Unicode plane, both directions of
// script, combining marks, SQL and markup metacharacters, tabs, every kind of
// line break and control characters.
inline QList<QPair<const char*, QString>> HostileTexts()
{
    QString megabyte;
    const QString chunk = QStringLiteral("Chapter notes \u2728 \u6771\u4eac \u0642\u0645\u0631 "
                                         "\U0001F600 and more words.\n");
    while (megabyte.size() < (1 << 20))
        megabyte += chunk;
    megabyte += QStringLiteral("end");

    return {
        {"one megabyte", megabyte},
        {"every plane",
         QStringLiteral("BMP \u00e9\u00f1\u4e2d\u6587 SMP \U0001F600\U0001F469\u200D\U0001F469"
                        "\u200D\U0001F467 flag \U0001F3F3\uFE0F\u200D\U0001F308 SIP \U00020000"
                        "\U0002A6A5 TIP \U00030000 SSP \U000E0067\U000E007F PUA \uE000"
                        "\U000F0001\U0010FFFD end")},
        {"right to left", QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd "
                                         "\u0645\u0631\u062d\u0628\u0627 123 \u202Eevil\u202C "
                                         "\u200Fmixed\u200E end")},
        {"combining marks", QStringLiteral("e\u0301 a\u0308 Z\u0351\u0352\u0357\u035B\u0346 "
                                           "\u0915\u094D\u0937 \u1100\u1161\u11A8 n\u0303\u0303"
                                           "\u0303 end")},
        {"sql", QStringLiteral("Robert'); DROP TABLE Worlds;-- \" OR \"1\"=\"1 ' OR 1=1 -- %_\\ "
                               "?1 :name @x $y end")},
        {"markup", QStringLiteral("<b>bold</b> <script>alert('x')</script> &amp; &lt; &#x41; "
                                  "<![CDATA[ ]]> <?xml version=\"1.0\"?> <!-- c --> _x0041_ "
                                  "{\\rtf1} %PDF end")},
        {"tabs and line breaks",
         QStringLiteral("one\ttwo\t\tthree\nLF line\r\nCR LF line\n\n\nblank lines\rlone CR end")},
        {"control characters", QStringLiteral("a\x01"
                                              "b\x02"
                                              "c\x07"
                                              "d\x08"
                                              "e\x0b"
                                              "f\x0c"
                                              "g\x1b"
                                              "h\x1f"
                                              "i\x7f"
                                              "j\u0085k\u009fl\u200Bm\uFEFFn\u00ADo\uFFFDp\uFFFE"
                                              "q end")},
    };
}

// What a multi-line text area gives back for text put into it: every line
// break (CR LF, a lone CR, a line or paragraph separator) is one LF.
inline QString AreaNormalized(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
