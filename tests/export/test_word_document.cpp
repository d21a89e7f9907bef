/*
 * Exercises DocxDocument on its own. Documents are built through its paragraph, run, style and
 * section calls, saved, and read back through DocxReader and ZipReader to check text, formatting,
 * margins, part names and raw XML. Changes to the newest paragraph still count until the next
 * append or Save. Save finishes the document: later appends throw, while further saves repeat the
 * same output. ScopedFileSizeLimit lowers the process's file-size limit so that writes fail as on
 * a full disk; the tests then check that a failing body file throws a DocxException and leaves
 * behind neither a target nor a temporary file.
 */
#include "export/DocxDocument.h"
#include "export/DocxException.h"
#include "support/DocxReader.h"
#include "support/ScopedTempFolder.h"
#include "support/ZipReader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <optional>

namespace {

// A full disk for the object's lifetime: writes past `bytes` into any file
// fail (EFBIG) instead of ending the process.
class ScopedFileSizeLimit {
public:
    // Lowers only the soft limit and keeps the hard one, so the destructor can raise it back.
    // SIGXFSZ is ignored first because its default action ends the process; while it is ignored,
    // an oversized write fails with EFBIG instead.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mPrevious);
        mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mPrevious;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        // Restores in reverse order, the limit before the handler, so the default SIGXFSZ action
        // is never in place while the low limit still holds.
        setrlimit(RLIMIT_FSIZE, &mPrevious);
        std::signal(SIGXFSZ, mPreviousHandler);
    }

private:
    // The limit and handler the constructor replaced, both restored as they were.
    rlimit mPrevious{};
    void (*mPreviousHandler)(int) = nullptr;
};

} // namespace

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
        // AppendParagraph made the first run from the paragraph's text, so Run(0) exists. 26 pt is
        // stored as 52 half-points.
        title.Run(0)->SetFontSize(26);
        DocxParagraph& head = doc.AppendParagraph("Worlds");
        head.SetStyle(heading);
        head.Run(0)->SetFontSize(22);
        head.Run(0)->SetUnderline(DocxUnderline::Single);
        // An empty paragraph still has an empty first run, so the two appended runs become runs 1
        // and 2.
        DocxParagraph& field = doc.AppendParagraph("");
        field.AppendRun("Lore Summary: ").SetBold(true);
        field.AppendRun("   ");
        doc.AppendParagraph("");
        doc.Save(path);

        DocxReader read(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.parts, QStringList({"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                          "word/_rels/document.xml.rels", "word/styles.xml"}));
        // texts() joins each paragraph's runs: "Lore Summary: " plus three blanks gives four
        // blanks in a row.
        QCOMPARE(read.texts(), QStringList({"Mythfolio", "Worlds", "Lore Summary:    ", ""}));

        const DocxReadParagraph& p0 = read.paragraphs[0];
        QCOMPARE(p0.alignment, QString("center"));
        QCOMPARE(p0.style, QString());
        QCOMPARE(p0.runs.size(), 1);
        // The size goes into both w:sz and the complex-script w:szCs.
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
        // 0 half-points means that no size was set on the run.
        QCOMPARE(p2.runs[2].halfPoints, 0);

        QCOMPARE(read.paragraphs[3].runs.size(), 1);
        for (const char* side : {"top", "right", "bottom", "left"})
            QCOMPARE(read.margins.value(side), 720);
        // The section properties close the body, after all four paragraphs.
        QCOMPARE(read.bodyChildren.last(), QString("w:sectPr"));
        QCOMPARE(read.bodyChildren.count("w:p"), 4);
        // Normal is written even though only Heading1 was added.
        QCOMPARE(read.styleNames.value("Normal"), QString("Normal"));
        QCOMPARE(read.styleNames.value("Heading1"), QString("heading 1"));

        // The schema fixes the order of properties; Word refuses others.
        const QByteArray xml = ZipReader(path).entry("word/document.xml");
        QVERIFY(xml.contains("<w:rPr><w:sz w:val=\"44\"/><w:szCs w:val=\"44\"/>"
                             "<w:u w:val=\"single\"/></w:rPr>"));
        QVERIFY(xml.contains("<w:pPr><w:jc w:val=\"center\"/></w:pPr>"));
        // No plain w:t tag appears; text elements carry xml:space="preserve", so leading, trailing
        // and repeated blanks survive.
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
        // A new document has no paragraphs, and its margins are 1 inch, or 1440 twips.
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
        // CR LF and a lone CR both come back as LF, while LF itself and doubled LFs stay.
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
        // Markup characters have to be escaped on write and read back literally.
        QTest::newRow("markup characters") << "<b>&amp;\"'</b>"
                                           << "<b>&amp;\"'</b>";
        // Control characters other than tab and line ends are dropped, because XML 1.0 cannot
        // carry them.
        QTest::newRow("vertical tab") << "a\vb"
                                      << "ab";
        QTest::newRow("control characters")
            << QString("a") + QChar(0x01) + QChar(0x1F) + QChar(0x0C) + "b"
            << "ab";
        QTest::newRow("nul") << QString("a") + QChar(0) + "b"
                             << "ab";
        // U+FFFE and U+FFFF are not XML characters and are dropped.
        QTest::newRow("noncharacters") << QString("a") + QChar(0xFFFE) + QChar(0xFFFF) + "b"
                                       << "ab";
        // A surrogate with no partner, in any position, is dropped; a proper pair is one character
        // and stays.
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
        // The same text goes in by both ways of making a run: as a paragraph's first run, and as a
        // run appended after an empty one, which is why the second paragraph is read at index 1.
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
        // Every paragraph starts with run 0, even for empty text. Indexes out of range, negative
        // ones included, give null instead of throwing.
        QVERIFY(paragraph.Run(0));
        QCOMPARE(paragraph.Run(0)->text(), QString());
        QVERIFY(!paragraph.Run(1));
        QVERIFY(!paragraph.Run(-1));
        DocxRun& added = paragraph.AppendRun("x");
        // AppendRun returns the very run that Run now reaches at index 1.
        QCOMPARE(paragraph.Run(1), &added);
    }

    void saveFailureThrows()
    {
        QTemporaryDir dir;
        DocxDocument doc;
        doc.AppendParagraph("text");
        const QString path = dir.filePath("missing-folder/doc.docx");
        // The folder does not exist, so the save must throw a DocxException with a message and
        // create nothing at the path.
        try {
            doc.Save(path);
            QFAIL("no failure");
        } catch (const DocxException& e) {
            QVERIFY(QByteArray(e.what()).size() > 0);
        }
        QVERIFY(!QFile::exists(path));
    }

    // A paragraph is written as it is when the next one is appended or the
    // document is saved, not as it was when it was appended.
    void paragraphChangedUntilTheNextIsWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("late.docx");
        DocxDocument doc;
        DocxParagraph& first = doc.AppendParagraph("one");
        DocxRun& second = first.AppendRun("two");
        // The style is added and set after the paragraph was appended, and it must still show both
        // in the paragraph and in the styles part.
        first.SetStyle(doc.AddParagraphStyle("Late", "Late"));
        first.SetAlignment(DocxAlignment::Center);
        first.Run(0)->SetBold(true);
        // 9 pt reads back as 18 half-points.
        second.SetFontSize(9);
        DocxParagraph& last = doc.AppendParagraph("three");
        // The last paragraph is only written by Save, so its late changes count too.
        last.Run(0)->SetUnderline(DocxUnderline::Single);
        last.AppendRun("four").SetBold(true);
        doc.Save(path);

        DocxReader read(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.texts(), QStringList({"onetwo", "threefour"}));
        const DocxReadParagraph& p0 = read.paragraphs[0];
        QCOMPARE(p0.style, QString("Late"));
        QCOMPARE(p0.alignment, QString("center"));
        QVERIFY(p0.runs[0].bold);
        QCOMPARE(p0.runs[1].halfPoints, 18);
        const DocxReadParagraph& p1 = read.paragraphs[1];
        QCOMPARE(p1.runs[0].underline, QString("single"));
        QCOMPARE(p1.runs.size(), 2);
        QVERIFY(p1.runs[1].bold);
        QCOMPARE(read.styleNames.value("Late"), QString("Late"));
    }

    // The body waits in a temporary file; when that file cannot be made or
    // filled the document fails, and never saves a truncated body, even once
    // the disk has room again.
    void bodyFileFailure_data()
    {
        QTest::addColumn<bool>("tempFolderIsAFile");
        QTest::addColumn<QString>("diskFullWhile");
        QTest::addColumn<int>("paragraphs");
        // A regular file stands where the temporary folder should be, so the body file cannot be
        // created at all.
        QTest::newRow("no temporary folder") << true << "" << 1;
        // 10,000 paragraphs of 200 characters pass the 8 KiB limit long before the loop ends.
        QTest::newRow("disk full while appending") << false << "appending" << 10000;
        // Small enough to wait in the file's buffer until Save flushes it.
        QTest::newRow("disk full while saving") << false << "saving" << 40;
    }
    void bodyFileFailure()
    {
        QFETCH(bool, tempFolderIsAFile);
        QFETCH(QString, diskFullWhile);
        QFETCH(int, paragraphs);
        QTemporaryDir dir;
        QTemporaryDir temp;
        if (tempFolderIsAFile) {
            QFile file(temp.filePath("file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString target = dir.filePath("doc.docx");
        const QString text = QString("Lore ").repeated(40);
        // 8,192 bytes of room for every file the process writes while a limit holds.
        constexpr rlim_t kRoom = 8 * 1024;
        QString failure;
        try {
            // In the first row the path handed to ScopedTempFolder is the regular file made above.
            const ScopedTempFolder tempFolder(tempFolderIsAFile ? temp.filePath("file")
                                                                : temp.path());
            DocxDocument doc;
            {
                // The limit for the appending row ends with this block. If appending did not
                // already throw, Save below runs with room again and must fail anyway.
                std::optional<ScopedFileSizeLimit> full;
                if (diskFullWhile == "appending")
                    full.emplace(kRoom);
                for (int i = 0; i < paragraphs; ++i)
                    doc.AppendParagraph(text);
            }
            std::optional<ScopedFileSizeLimit> full;
            if (diskFullWhile == "saving")
                full.emplace(kRoom);
            doc.Save(target);
        } catch (const DocxException& e) {
            failure = QString::fromUtf8(e.what());
        }
        // Each row must end in a DocxException that carries a message.
        QVERIFY2(!failure.isEmpty(), "no failure");
        // No target is left behind, not even a partial one.
        QVERIFY(!QFile::exists(target));
        // The body's temporary file goes with the document.
        QCOMPARE(
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            tempFolderIsAFile ? QStringList({"file"}) : QStringList());
    }

    // Save finishes the body: saving again, for instance after a failure at
    // the target, writes the same document; adding to it is refused.
    void saveAgain()
    {
        QTemporaryDir dir;
        DocxDocument doc;
        doc.AddParagraphStyle("Heading1", "heading 1");
        doc.AppendParagraph("one");
        doc.AppendParagraph("two").AppendRun("three");
        // A save that fails at the target still leaves the finished body for the next Save.
        QVERIFY_THROWS_EXCEPTION(DocxException, doc.Save(dir.filePath("missing/doc.docx")));
        doc.Save(dir.filePath("first.docx"));
        // After a successful Save, appends throw and DefaultSection returns null.
        QVERIFY_THROWS_EXCEPTION(DocxException, doc.AppendParagraph("late"));
        QVERIFY(!doc.DefaultSection());
        doc.Save(dir.filePath("second.docx"));

        const DocxReader read(dir.filePath("second.docx"));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.texts(), QStringList({"one", "twothree"}));
        QCOMPARE(read.bodyChildren, QStringList({"w:p", "w:p", "w:sectPr"}));
        const ZipReader first(dir.filePath("first.docx"));
        const ZipReader second(dir.filePath("second.docx"));
        // Both files hold the same parts with the same bytes.
        QCOMPARE(second.entryNames(), first.entryNames());
        for (const QString& name : first.entryNames())
            QCOMPARE(second.entry(name), first.entry(name));
    }

    void invalidMarginThrows()
    {
        DocxDocument doc;
        // A negative margin is refused with a DocxException.
        QVERIFY_THROWS_EXCEPTION(DocxException,
                                 doc.DefaultSection()->SetPageMargin(DocxSide::Left, -1));
    }
};

QTEST_GUILESS_MAIN(TestWordDocument)
#include "test_word_document.moc"
