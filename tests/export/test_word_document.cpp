#include "export/DocxDocument.h"
#include "export/DocxException.h"
#include "support/DocxReader.h"
#include "support/ZipReader.h"

#include <QTemporaryDir>
#include <QtTest>

// The .docx writer on its own: what it writes must read back as written and
// open in a word processor whatever text it is given.
class TestWordDocument : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.docx");
        DocxDocument doc;
        const DocxParagraphStyle& heading = doc.AddParagraphStyle("Heading1", "heading 1");
        for (DocxSide side : {DocxSide::Left, DocxSide::Right, DocxSide::Top, DocxSide::Bottom})
            doc.DefaultSection()->SetPageMargin(side, 0.5);

        DocxParagraph& title = doc.AppendParagraph("Mythfolio");
        title.SetAlignment(DocxAlignment::Center);
        title.Run(0)->SetFontSize(26);
        DocxParagraph& head = doc.AppendParagraph("Worlds");
        head.SetStyle(heading);
        head.Run(0)->SetFontSize(22);
        head.Run(0)->SetUnderline(DocxUnderline::Single);
        DocxParagraph& field = doc.AppendParagraph("");
        field.AppendRun("Lore Summary: ").SetBold(true);
        field.AppendRun("   ");
        doc.AppendParagraph("");
        doc.Save(path);

        DocxReader read(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.parts, QStringList({"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                          "word/_rels/document.xml.rels", "word/styles.xml"}));
        QCOMPARE(read.texts(), QStringList({"Mythfolio", "Worlds", "Lore Summary:    ", ""}));

        const DocxReadParagraph& p0 = read.paragraphs[0];
        QCOMPARE(p0.alignment, QString("center"));
        QCOMPARE(p0.style, QString());
        QCOMPARE(p0.runs.size(), 1);
        QCOMPARE(p0.runs[0].halfPoints, 52);
        QCOMPARE(p0.runs[0].csHalfPoints, 52);
        QVERIFY(!p0.runs[0].bold);

        const DocxReadParagraph& p1 = read.paragraphs[1];
        QCOMPARE(p1.style, QString("Heading1"));
        QCOMPARE(p1.runs[0].halfPoints, 44);
        QCOMPARE(p1.runs[0].underline, QString("single"));

        const DocxReadParagraph& p2 = read.paragraphs[2];
        QCOMPARE(p2.runs.size(), 3);
        QCOMPARE(p2.runs[0].text, QString());
        QCOMPARE(p2.runs[1].text, QString("Lore Summary: "));
        QVERIFY(p2.runs[1].bold);
        QCOMPARE(p2.runs[2].text, QString("   "));
        QVERIFY(!p2.runs[2].bold);
        QCOMPARE(p2.runs[2].halfPoints, 0);

        QCOMPARE(read.paragraphs[3].runs.size(), 1);
        for (const char* side : {"top", "right", "bottom", "left"})
            QCOMPARE(read.margins.value(side), 720);
        QCOMPARE(read.bodyChildren.last(), QString("w:sectPr"));
        QCOMPARE(read.bodyChildren.count("w:p"), 4);
        QCOMPARE(read.styleNames.value("Normal"), QString("Normal"));
        QCOMPARE(read.styleNames.value("Heading1"), QString("heading 1"));

        // The schema fixes the order of properties; Word refuses others.
        const QByteArray xml = ZipReader(path).entry("word/document.xml");
        QVERIFY(xml.contains("<w:rPr><w:sz w:val=\"44\"/><w:szCs w:val=\"44\"/>"
                             "<w:u w:val=\"single\"/></w:rPr>"));
        QVERIFY(xml.contains("<w:pPr><w:jc w:val=\"center\"/></w:pPr>"));
        QVERIFY(!xml.contains("<w:t>"));
        QVERIFY(xml.contains("<w:t xml:space=\"preserve\">   </w:t>"));
    }

    void defaultMargins()
    {
        QTemporaryDir dir;
        DocxDocument doc;
        doc.Save(dir.filePath("empty.docx"));
        DocxReader read(dir.filePath("empty.docx"));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.paragraphs.size(), 0);
        QCOMPARE(read.margins.value("left"), 1440);
        QCOMPARE(read.bodyChildren, QStringList({"w:sectPr"}));
    }

    void runText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("line feed") << "one\ntwo"
                                   << "one\ntwo";
        QTest::newRow("CR LF") << "one\r\ntwo\r\n"
                               << "one\ntwo\n";
        QTest::newRow("lone CR") << "one\rtwo"
                                 << "one\ntwo";
        QTest::newRow("two line feeds") << "a\n\nb"
                                        << "a\n\nb";
        QTest::newRow("tab") << "a\tb"
                             << "a\tb";
        QTest::newRow("blanks kept") << "  both ends  "
                                     << "  both ends  ";
        QTest::newRow("markup characters") << "<b>&amp;\"'</b>"
                                           << "<b>&amp;\"'</b>";
        QTest::newRow("vertical tab") << "a\vb"
                                      << "ab";
        QTest::newRow("control characters")
            << QString("a") + QChar(0x01) + QChar(0x1F) + QChar(0x0C) + "b"
            << "ab";
        QTest::newRow("nul") << QString("a") + QChar(0) + "b"
                             << "ab";
        QTest::newRow("noncharacters") << QString("a") + QChar(0xFFFE) + QChar(0xFFFF) + "b"
                                       << "ab";
        QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD800) + "b"
                                             << "ab";
        QTest::newRow("lone low surrogate at end") << QString("a") + QChar(0xDC00) << "a";
        QTest::newRow("surrogate pair kept")
            << QString("dragon ") + QString::fromUcs4(U"\U0001F409")
            << QString("dragon ") + QString::fromUcs4(U"\U0001F409");
        QTest::newRow("accents") << QString::fromUtf8("Éowyn – ß")
                                 << QString::fromUtf8("Éowyn – ß");
    }
    void runText()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("text.docx");
        DocxDocument doc;
        doc.AppendParagraph(text);
        doc.AppendParagraph("").AppendRun(text);
        doc.Save(path);

        DocxReader read(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.paragraphs.size(), 2);
        QTEST(read.paragraphs[0].runs[0].text, "expected");
        QCOMPARE(read.paragraphs[1].runs.size(), 2);
        QTEST(read.paragraphs[1].runs[1].text, "expected");
    }

    void runIndex()
    {
        DocxDocument doc;
        DocxParagraph& paragraph = doc.AppendParagraph("");
        QVERIFY(paragraph.Run(0));
        QCOMPARE(paragraph.Run(0)->text(), QString());
        QVERIFY(!paragraph.Run(1));
        QVERIFY(!paragraph.Run(-1));
        DocxRun& added = paragraph.AppendRun("x");
        QCOMPARE(paragraph.Run(1), &added);
    }

    void saveFailureThrows()
    {
        QTemporaryDir dir;
        DocxDocument doc;
        doc.AppendParagraph("text");
        const QString path = dir.filePath("missing-folder/doc.docx");
        try {
            doc.Save(path);
            QFAIL("no failure");
        } catch (const DocxException& e) {
            QVERIFY(QByteArray(e.what()).size() > 0);
        }
        QVERIFY(!QFile::exists(path));
    }

    void invalidMarginThrows()
    {
        DocxDocument doc;
        QVERIFY_THROWS_EXCEPTION(DocxException,
                                 doc.DefaultSection()->SetPageMargin(DocxSide::Left, -1));
    }
};

QTEST_GUILESS_MAIN(TestWordDocument)
#include "test_word_document.moc"
