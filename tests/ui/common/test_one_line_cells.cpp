/*
 * Checks OneLineCellDelegate, whose cells show text on a single line. The text tests expect
 * OneLineText to turn each line break into a blank and cut text past a unit limit with an
 * ellipsis. The screen tests build lists the same way with Show and AddRow, one using the delegate
 * and one plain QTreeWidget given the same text with breaks already replaced, then compare row
 * heights or grabbed images pixel for pixel, so cutting early must be invisible on screen.
 * SectionList is checked alongside for one-line row height.
 */
#include "support/Waiting.h"
#include "ui/common/OneLineCellDelegate.h"
#include "ui/main/SectionList.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

namespace {

// A text of `words` words with a line break after every seventh.
QString LongText(int words, const QString& word)
{
    QString text;
    for (int index = 0; index < words; ++index) {
        // Each word carries the index's last digit, so LongText(8, "w") gives "w0 w1 w2 w3 w4 w5
        // w6\nw7 ": a break after the seventh word and a blank after every other.
        text += word + QString::number(index % 10);
        text += index % 7 == 6 ? u'\n' : u' ';
    }
    return text;
}

QTreeWidgetItem* AddRow(QTreeWidget& list, const QStringList& texts)
{
    auto* row = new QTreeWidgetItem(texts);
    list.addTopLevelItem(row);
    return row;
}

void Show(QTreeWidget& list, int width, int height = 200)
{
    list.setColumnCount(2);
    list.setRootIsDecorated(false);
    list.resize(width, height);
    // Column 0 is fixed at 60 pixels so the text column gets the rest of the width, which decides
    // where long text is cut.
    list.header()->resizeSection(0, 60);
    list.show();
    // Waits until the window is on screen so later grabs and row rectangles come from a laid-out
    // list.
    QVERIFY(WaitUntilExposed(&list));
}

} // namespace

class TestOneLineCells : public QObject {
    Q_OBJECT
private slots:
    void oneLineText_data()
    {
        // Units are UTF-16 units of kept text and the ellipsis comes on top, so "abcdef" at 3
        // gives "abc" plus ellipsis; CR LF makes one blank, while two line feeds make two.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxUnits");
        QTest::addColumn<QString>("shown");
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("short text as it is") << "Sky isles" << 20 << "Sky isles";
        QTest::newRow("exactly the limit") << "abc" << 3 << "abc";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("line feed") << "one\ntwo" << 20 << "one two";
        QTest::newRow("CR LF is one break") << "one\r\ntwo" << 20 << "one two";
        QTest::newRow("lone CR") << "one\rtwo" << 20 << "one two";
        QTest::newRow("two breaks, two blanks") << "one\n\ntwo" << 20 << "one  two";
        QTest::newRow("line and paragraph separators")
            << QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c" << 20
            << "a b c";
        QTest::newRow("cut ends in an ellipsis") << "abcdef" << 3 << QString("abc") + QChar(0x2026);
        QTest::newRow("cut after a break") << "a\nbcdef" << 3 << QString("a b") + QChar(0x2026);
        QTest::newRow("CR LF across the cut") << "ab\r\ncd" << 3 << QString("ab ") + QChar(0x2026);
        // A surrogate pair is two units: after "ab" only one unit is left, so the pair is dropped
        // whole; in the next row it fills units two and three and is kept.
        QTest::newRow("cut keeps a surrogate pair whole")
            << "ab" + smile + "c" << 3 << QString("ab") + QChar(0x2026);
        QTest::newRow("pair before the cut")
            << "a" + smile + "bc" << 3 << "a" + smile + QChar(0x2026);
        // With a limit of zero only the ellipsis remains, while empty text at zero stays empty.
        QTest::newRow("nothing fits") << "abc" << 0 << QString(QChar(0x2026));
    }

    void oneLineText()
    {
        QFETCH(QString, text);
        QFETCH(int, maxUnits);
        QFETCH(QString, shown);
        QCOMPARE(OneLineCellDelegate::OneLineText(text, maxUnits), shown);
    }

    // Every row is one line tall, whichever row holds line breaks: a list
    // with uniform row heights takes the first row's height for all rows.
    void rowsAreOneLineTall()
    {
        SectionList sections;
        QTreeWidget links;
        links.setItemDelegate(new OneLineCellDelegate(&links));
        QTreeWidget plain;
        for (QTreeWidget* list : {static_cast<QTreeWidget*>(&sections), &links, &plain}) {
            Show(*list, 400);
            AddRow(*list, {"First", "one\ntwo\nthree"});
            AddRow(*list, {"Second", "one"});
            AddRow(*list, {"Third\nname", LongText(40, "word")});
        }
        // The plain list's second row holds one line, so its height is a one-line row's height;
        // the plain list's other rows go unused.
        const int lineHeight = plain.visualItemRect(plain.topLevelItem(1)).height();
        for (QTreeWidget* list : {static_cast<QTreeWidget*>(&sections), &links})
            for (int row = 0; row < 3; ++row)
                QCOMPARE(list->visualItemRect(list->topLevelItem(row)).height(), lineHeight);
    }

    // Cutting a long text before it is laid out changes nothing on screen:
    // the cell shows what the whole text on one line shows.
    void cutTextDrawsAsTheWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // Long texts far past these widths make the cut happen in every row; runs of narrow
        // letters or dots put the most characters in a given width.
        QTest::newRow("long summary, narrow list") << LongText(1000, "lantern") << 200;
        QTest::newRow("long summary, wide list") << LongText(1000, "lantern") << 1600;
        QTest::newRow("narrowest letters") << QString(4000, u'i') << 900;
        QTest::newRow("narrow punctuation") << QString(4000, u'.') << 900;
        QTest::newRow("right to left")
            << LongText(400, QString::fromUtf8("\xD9\x82\xD9\x85\xD8\xB1")) << 700;
    }

    void cutTextDrawsAsTheWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QTreeWidget cut;
        cut.setItemDelegate(new OneLineCellDelegate(&cut));
        QTreeWidget whole;
        QString oneLine = text;
        // The plain list gets the text with breaks already turned to blanks, which is what the
        // delegate is expected to show.
        oneLine.replace(u'\n', u' ');
        for (QTreeWidget* list : {&cut, &whole})
            Show(*list, width);
        AddRow(cut, {"Entry", text});
        AddRow(whole, {"Entry", oneLine});
        QCOMPARE(cut.grab().toImage(), whole.grab().toImage());
    }

    // Texts from well inside the cell to well past it, kerned pairs and a
    // selected row among them, elide where the style alone would elide them.
    void elisionMatchesTheStyleAtTheEdge()
    {
        // The text is 60 characters, so doubling it gives 120 and every length up to 100 is a
        // prefix.
        const QString words = "AVA To Wave lantern, ffi: Yo \"quoted\" fjord Type LT VA AWAY ";
        QTreeWidget cut;
        cut.setItemDelegate(new OneLineCellDelegate(&cut));
        QTreeWidget whole;
        for (QTreeWidget* list : {&cut, &whole}) {
            Show(*list, 400, 1700);
            // 71 rows, lengths 30 to 100; the first column takes 0 to 6 characters by length % 7.
            for (int length = 30; length <= 100; ++length)
                AddRow(*list, {words.left(length % 7), (words + words).left(length)});
            // Row 20, length 50, is selected in both lists so highlighted drawing is compared too.
            list->topLevelItem(20)->setSelected(true);
        }
        QCOMPARE(cut.grab().toImage(), whole.grab().toImage());
    }
};

QTEST_MAIN(TestOneLineCells)
#include "test_one_line_cells.moc"
