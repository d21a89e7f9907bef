/*
 * Drives PdfLayout and the PDF exporter against a recording canvas, which keeps each drawn line
 * with its text, position, page and style, and checks where the text lands. Most tests build a
 * layout with default margins and 4 pt line spacing, move its cursor with spacers, write
 * paragraphs, wrapped lines or label-value pairs, and compare the recorded lines. The expected
 * positions follow a few rules: a line advances the cursor by its size plus 4, a line or gap that
 * would pass 756 pt breaks the page, and a new page starts at 36 pt. KerningCanvas changes only
 * the width measure, so wrapping has to measure whole lines as they are drawn.
 */
#include "export/PdfExporter.h"
#include "export/PdfLayout.h"
#include "support/PdfRecordingCanvas.h"
#include "support/TempMythfolio.h"

#include <QtTest>

#include <cmath>

// With the recording canvas a 12 pt line is 12 pt high and each character
// 6 pt wide, so the 540 pt between the margins hold exactly 90 characters.

// Metrics in which a line is not the sum of its words: a blank before "V"
// kerns 30 pt closer, "W" before a blank 30 pt wider, and a tab runs to the
// next stop every 96 pt.
class KerningCanvas : public PdfRecordingCanvas {
public:
    // Keeps one running pen position along the string, so the effect of each blank and tab depends
    // on what comes before it; measuring the words apart would give other widths.
    double TextWidth(const QString& text) const override
    {
        double x = 0;
        for (qsizetype index = 0; index < text.size(); ++index) {
            if (text[index] == '\t')
                x = (std::floor(x / 96) + 1) * 96;
            else
                x += 6;
            if (index + 1 < text.size() && text[index] == ' ' && text[index + 1] == 'V')
                x -= 30;
            if (index + 1 < text.size() && text[index] == 'W' && text[index + 1] == ' ')
                x += 30;
        }
        return x;
    }
};

class TestPdfLayout : public QObject {
    Q_OBJECT

    static void moveTo(PdfLayout& layout, double y) { layout.PDFAddSpacer(y - layout.Y()); }

private slots:
    void headingsOfAnEmptyMythfolio()
    {
        TempMythfolio file;
        PdfRecordingCanvas canvas;
        // WriteDocument draws the whole export onto the given canvas, so every line can be
        // inspected.
        PdfExporter(file.db(), "Test.Mythfolio").WriteDocument(canvas);

        const QStringList headings = {"Story Profile",
                                      "Worlds",
                                      "Locations",
                                      "Characters",
                                      "Timeline",
                                      "Plot Points",
                                      "World Rules",
                                      "Interactions",
                                      "Inventory",
                                      "Goal",
                                      "Theme",
                                      "Constant",
                                      "Culture & Society",
                                      "Lore & History",
                                      "Magic, Science & Tech",
                                      "Meta & Production",
                                      "Other",
                                      "Entry Links"};
        QCOMPARE(canvas.texts(), QStringList({"Mythfolio", "Test.Mythfolio"}) + headings);
        const auto& lines = canvas.lines();
        // The title starts at the 36 pt top margin, and the display name follows at 36 + 26 + 4 =
        // 66.
        QCOMPARE(lines[0].baseline, 36.0);
        QCOMPARE(lines[0].size, 26.0);
        QVERIFY(lines[0].bold);
        QCOMPARE(lines[1].baseline, 66.0);
        QVERIFY(!lines[1].bold);
        // The 8 pt gap under the title block, then per section an 8 pt gap
        // and a 22 pt heading with 4 pt of line spacing.
        for (int index = 0; index < headings.size(); ++index) {
            const auto& line = lines[index + 2];
            // The first heading sits at 112, two 8 pt gaps below 96, which is where the display
            // name's line ends if it takes 26 + 4 pt like the title. Each further heading is 8 +
            // 22 + 4 = 34 lower.
            QCOMPARE(line.baseline, 112.0 + 34 * index);
            QCOMPARE(line.size, 22.0);
            QVERIFY(line.bold && line.underline);
            QCOMPARE(line.x, 36.0);
            QCOMPARE(line.page, 0);
        }
        // The last heading starts at 112 + 34 × 17 = 690 and ends at 712, so all 18 headings fit
        // on one page.
        QCOMPARE(canvas.pageCount(), 1);
    }

    void pageBreakAtTheBottomLimit_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("baseline");
        // A 12 pt line at 744 ends exactly at 756 and still fits. At 744.5 it would end at 756.5,
        // so it goes to the top of page 1.
        QTest::newRow("ends on the limit") << 744.0 << 12.0 << 0 << 744.0;
        QTest::newRow("just past the limit") << 744.5 << 12.0 << 1 << 36.0;
        // A line taller than any page is still written once, at the top of the next page, instead
        // of breaking pages without end.
        QTest::newRow("taller than a page") << 36.0 << 800.0 << 1 << 36.0;
    }
    void pageBreakAtTheBottomLimit()
    {
        QFETCH(double, y);
        QFETCH(double, size);
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        moveTo(layout, y);
        layout.PDFWriteParagraph("L", size, false, false);
        QCOMPARE(canvas.lines().size(), 1);
        QTEST(canvas.lines()[0].page, "page");
        QTEST(canvas.lines()[0].baseline, "baseline");
        // Whatever page the line went to, the cursor ends below it by the line's size plus the 4
        // pt spacing.
        QCOMPARE(layout.Y(), canvas.lines()[0].baseline + size + 4);
    }

    void gapThatDoesNotFitOpensThePage()
    {
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        moveTo(layout, 750);
        // 750 + 8 would pass 756, so the gap opens page 1 and is kept at its top: 36 + 8 = 44.
        layout.PDFAddSpacer(8);
        QCOMPARE(layout.Y(), 44.0);
        layout.PDFWriteParagraph("Next", 12, false, false);
        QCOMPARE(canvas.lines()[0].page, 1);
        QCOMPARE(canvas.lines()[0].baseline, 44.0);
    }

    void zeroGapDoesNothing()
    {
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        moveTo(layout, 756);
        // Zero and negative gaps neither move the cursor up nor break the page, even with the
        // cursor already at 756.
        layout.PDFAddSpacer(0);
        layout.PDFAddSpacer(-5);
        QCOMPARE(layout.Y(), 756.0);
        QCOMPARE(canvas.pageCount(), 1);
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // 44 + 1 + 45 = 90 characters, which is exactly 540 pt.
        const QString full = QString(44, 'a') + ' ' + QString(45, 'b');
        QTest::newRow("exactly the usable width") << full << QStringList{full};
        QTest::newRow("one word more") << full + " c" << QStringList{full, "c"};
        // Runs of blanks count as one, and blanks at either end vanish.
        QTest::newRow("blanks collapse") << "  one   two  three " << QStringList{"one two three"};
        // The text is 93 characters long, so it breaks at the blank. The tab is no break point, so
        // a and bcdefghijk stay together as one word.
        QTest::newRow("tab is no break") << QString(80, 'x') + " a\tbcdefghijk"
                                         << QStringList{QString(80, 'x'), "a\tbcdefghijk"};
        // The word that is too long starts its own line instead of filling in after "ab". It is
        // cut every 90 characters, and its last 20 share a line with " cd".
        QTest::newRow("long word broken between characters")
            << "ab " + QString(200, 'x') + " cd"
            << QStringList{"ab", QString(90, 'x'), QString(90, 'x'), QString(20, 'x') + " cd"};
        QTest::newRow("long first word")
            << QString(95, 'y') << QStringList{QString(90, 'y'), "yyyyy"};
        // One character but two UTF-16 units, so 12 pt here. That puts 45 in 540 pt, and no pair
        // is split across lines.
        const QString dragon = QString::fromUtf8("\xF0\x9F\x90\x89");
        QTest::newRow("characters stay whole")
            << dragon.repeated(100)
            << QStringList{dragon.repeated(45), dragon.repeated(45), dragon.repeated(10)};
        // Text of blanks alone draws no line at all.
        QTest::newRow("only blanks") << "    " << QStringList{};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        layout.PDFWriteWrappedLine(text, 12, false, false);
        QTEST(canvas.texts(), "lines");
        for (const auto& line : canvas.lines()) {
            // Every drawn line fits between the margins and starts at the left one, 36 pt.
            QVERIFY(canvas.TextWidth(line.text) <= 540);
            QCOMPARE(line.x, 36.0);
        }
    }

    // The line is measured as it will be drawn, not as its words alone.
    void wrappingMeasuresLinesAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const QString kerned = QString(47, 'a') + " V" + QString(44, 'b'); // 558 - 30 pt
        QTest::newRow("kerning lets a line fit") << kerned << QStringList{kerned};
        // Adding a blank and ten c's gives 528 + 6 + 60 = 594 pt, so the c's go to a second line.
        QTest::newRow("kerning counted once per blank")
            << kerned + " " + QString(10, 'c') << QStringList{kerned, QString(10, 'c')};
        // 86 characters make 516 pt, but the W before the blank adds 30 for 546, so the line
        // breaks after W; alone that part is 246 pt, with no blank after the W.
        QTest::newRow("kerning widens a line")
            << QString(40, 'a') + "W " + QString(44, 'b') // 516 + 30 pt
            << QStringList{QString(40, 'a') + "W", QString(44, 'b')};
        const QString tabbed = QString(76, 'a') + " b\tc"; // the tab ends at 480, not 96 later
        QTest::newRow("tab measured where it stands") << tabbed << QStringList{tabbed};
    }
    void wrappingMeasuresLinesAsDrawn()
    {
        QFETCH(QString, text);
        KerningCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        layout.PDFWriteWrappedLine(text, 12, false, false);
        QTEST(canvas.texts(), "lines");
        for (const auto& line : canvas.lines())
            QVERIFY(canvas.TextWidth(line.text) <= 540);
    }

    void paragraphLinesFollowEachOther()
    {
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        // CR LF, a lone CR and LF each end a line. Empty and blank lines write nothing and add no
        // space.
        layout.PDFWriteParagraph("one\r\ntwo\rthree\n\n   \nfour", 12, false, false);
        QCOMPARE(canvas.texts(), (QStringList{"one", "two", "three", "four"}));
        // The lines are 16 pt apart, 12 pt plus 4, and the cursor ends at 36 + 4 × 16 = 100.
        for (int index = 0; index < 4; ++index)
            QCOMPARE(canvas.lines()[index].baseline, 36.0 + 16 * index);
        QCOMPARE(layout.Y(), 100.0);
    }

    void blankTextsWriteNothing()
    {
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        // At 755 a 12 pt line would not fit, so any line written would open a page; none may be
        // written.
        moveTo(layout, 755);
        layout.PDFWriteParagraph(" \n\t \r\n ", 12, false, false);
        layout.PDFWriteLabelValue("Notes", "   ", 12);
        layout.PDFWriteLabelValue("Notes", "", 12);
        QVERIFY(canvas.lines().isEmpty());
        QCOMPARE(canvas.pageCount(), 1);
        QCOMPARE(layout.Y(), 755.0);
    }

    void labelThenValueLines()
    {
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        // The label gets a colon and is bold. The value's lines follow as plain text, the first at
        // 36 + 16 = 52.
        layout.PDFWriteLabelValue("Notes", "first\nsecond", 12);
        QCOMPARE(canvas.texts(), (QStringList{"Notes:", "first", "second"}));
        QVERIFY(canvas.lines()[0].bold);
        QVERIFY(!canvas.lines()[1].bold && !canvas.lines()[2].bold);
        QCOMPARE(canvas.lines()[1].baseline, 52.0);
    }

    void underlineOnEveryWrappedLine()
    {
        PdfRecordingCanvas canvas;
        PdfLayout layout(canvas, PdfMargins(), 4);
        // 121 characters wrap into two lines. Both carry the underline, and the next paragraph
        // does not inherit it.
        layout.PDFWriteParagraph(QString(60, 'a') + ' ' + QString(60, 'b'), 12, true, true);
        layout.PDFWriteParagraph("plain", 12, false, false);
        QCOMPARE(canvas.lines().size(), 3);
        QVERIFY(canvas.lines()[0].underline);
        QVERIFY(canvas.lines()[1].underline);
        QVERIFY(!canvas.lines()[2].underline);
    }

    void narrowMarginsUseThePageWidth()
    {
        PdfRecordingCanvas canvas;
        // 102 characters make 612 pt, more than the 540 pt the default margins allow. With these
        // margins the line is still expected whole, measured against the page width.
        PdfLayout layout(canvas, PdfMargins{306, 36, 306, 36}, 4);
        layout.PDFWriteWrappedLine(QString(100, 'a') + " b", 12, false, false);
        QCOMPARE(canvas.texts(), (QStringList{QString(100, 'a') + " b"}));
    }
};

QTEST_GUILESS_MAIN(TestPdfLayout)
#include "test_pdf_layout.moc"
