// The information fields of an exported PDF as PDF tools read them, the
// documents whose fields can not be set safely, and a failed write.

#include "export/PdfExporter.h"
#include "export/PdfInfo.h"
#include "support/FileBytes.h"
#include "support/TempMythfolio.h"
#include "support/ToolRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// pdfinfo's fields of the document, by name.
QMap<QString, QString> InfoFields(const QString& path)
{
    QMap<QString, QString> fields;
    for (const QString& line : RunTool("pdfinfo", {path}).output.split('\n')) {
        // Each line pdfinfo prints is split at its first colon: the part before is the key and the
        // trimmed rest is the value, so a value that itself holds colons stays whole. Lines with
        // no colon, or with one in the very first place, are skipped.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// Checks the information fields that both the exporter and PdfInfo::SetDocumentInformation are
// expected to produce: the fixed Author, a Subject only when one was given, and none of Title,
// Creator or Keywords, even where the document had them before.
void VerifyOurFields(const QMap<QString, QString>& fields, const QString& subject)
{
    QCOMPARE(fields.value("Author"), QString("Zelkaro Mythfolio"));
    // An empty subject must leave no Subject key at all, rather than an empty one.
    QCOMPARE(fields.contains("Subject"), !subject.isEmpty());
    if (!subject.isEmpty())
        QCOMPARE(fields.value("Subject"), subject);
    for (const char* key : {"Title", "Creator", "Keywords"})
        QVERIFY2(!fields.contains(key), key);
}

void VerifyQpdfCheck(const QString& path)
{
    // qpdf --check exits with 0 only when it finds no structural errors; its report becomes the
    // failure message when it does find one.
    const ToolRun check = RunTool("qpdf", {"--check", path});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

// Used for both halves of the trailer's /ID. keepsTheRestOfTheTrailer expects the same pair back
// after the update.
const QByteArray kId = "0123456789abcdef0123456789abcdef";

// A one-page PDF of three objects with an /ID and `trailerInfo` in its
// trailer, so no /Info at all when that is empty.
QByteArray SmallPdf(const QByteArray& trailerInfo)
{
    const QList<QByteArray> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                       "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"};
    // The header is 9 bytes long, so object 1 starts at offset 9.
    QByteArray pdf = "%PDF-1.4\n";
    // The table covers objects 0 to 3, with object 0 as the usual free head entry. Every entry is
    // exactly 20 bytes: a 10-digit offset, a 5-digit generation, n or f, and CR LF.
    QByteArray table = "xref\n0 4\n0000000000 65535 f\r\n";
    for (qsizetype index = 0; index < objects.size(); ++index) {
        // The offset is taken before the object is appended, so each entry points at its own "N 0
        // obj" line; the first entry is 0000000009, right after the header.
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n\r\n";
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    // startxref names the offset where the table will begin, which is the size of the objects
    // written so far.
    const QByteArray start = QByteArray::number(pdf.size());
    // /Size 4 counts objects 0 to 3, so an appended /Info has to become object 4 and the new
    // trailer /Size 5.
    return pdf + table + "trailer\n<< /Size 4 /Root 1 0 R " + trailerInfo + " /ID [<" + kId +
           "> <" + kId + ">] >>\nstartxref\n" + start + "\n%%EOF\n";
}

} // namespace

class TestPdfInfo : public QObject {
    Q_OBJECT

private slots:
    void displayNameBecomesSubject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Saga.Mythfolio";
        QTest::newRow("empty") << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Sága Кремль 東京 \U0001F600.Mythfolio");
        // Unbalanced parentheses and backslashes are the characters a PDF literal string has to
        // escape.
        QTest::newRow("parentheses and backslash") << "a) (b \\ c\\(.Mythfolio";
        // 200 copies of a 28-character phrase, 5,599 characters once the final blank is trimmed.
        QTest::newRow("long") << QString("Chronicle of the Long Night ").repeated(200).trimmed();
    }

    void displayNameBecomesSubject()
    {
        QFETCH(QString, name);
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name, Lore_Summary) VALUES ('Aether', 'Old lore')");
        const QString path = file.dir() + "/out.pdf";
        PdfExporter(file.db(), name).Write(path);

        const QMap<QString, QString> fields = InfoFields(path);
        VerifyOurFields(fields, name);
        // What Qt wrote beside the fields we set stays.
        QVERIFY2(fields.value("Producer").startsWith("Qt "), qPrintable(fields.value("Producer")));
        QVERIFY(fields.contains("CreationDate"));
        VerifyQpdfCheck(path);
        // With "-" pdftotext prints the page text to its output, so the record's name and lore
        // must survive the information update.
        const ToolRun text = RunTool("pdftotext", {path, "-"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.output.contains("Aether") && text.output.contains("Old lore"),
                 qPrintable(text.output));
    }

    void keepsTheRestOfTheTrailer_data()
    {
        QTest::addColumn<QByteArray>("trailerInfo");
        QTest::addColumn<QString>("producer");
        // Without /Info there is no Producer either, so the expected value is the empty string
        // QMap::value returns for a missing key.
        QTest::newRow("no information dictionary") << QByteArray() << QString();
        // The old dictionary's Title and Keywords must go, while its Producer stays.
        QTest::newRow("direct dictionary")
            << QByteArray("/Info << /Title (Old) /Keywords (k) /Producer (Fixture) >>")
            << "Fixture";
    }

    void keepsTheRestOfTheTrailer()
    {
        QFETCH(QByteArray, trailerInfo);
        QFETCH(QString, producer);
        QTemporaryDir dir;
        const QString path = dir.filePath("small.pdf");
        const QByteArray original = SmallPdf(trailerInfo);
        WriteFile(path, original);
        // Updates the file in place. The Author and Subject given here are the ones
        // VerifyOurFields expects.
        PdfInfo::SetDocumentInformation(path, "Zelkaro Mythfolio", "Saga");

        const QMap<QString, QString> fields = InfoFields(path);
        VerifyOurFields(fields, "Saga");
        QCOMPARE(fields.value("Producer"), producer);
        VerifyQpdfCheck(path);
        // Appended: the document as it was, then the update chained to it.
        QVERIFY(ReadFile(path).startsWith(original));
        // qpdf prints the new trailer. The checks below expect the new /Info as object 4, the same
        // root and /ID, /Size 5, and /Prev naming the original table.
        const QString trailer = RunTool("qpdf", {"--show-object=trailer", path}).output;
        // The original table's offset, which is the same number SmallPdf wrote after startxref.
        const QString previous = QString::number(original.indexOf("xref\n"));
        for (const QString& entry :
             {QString("/Info 4 0 R"), QString("/Root 1 0 R"), QString("/Size 5"),
              "/Prev " + previous, QString("/ID [ <%1> <%1> ]").arg(QString::fromLatin1(kId))})
            QVERIFY2(trailer.contains(entry), qPrintable(entry + " in " + trailer));
    }

    void refusesDocumentsItCannotUpdate_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        TempMythfolio file;
        const QString exported = file.dir() + "/out.pdf";
        PdfExporter(file.db(), "Saga.Mythfolio").Write(exported);
        const QByteArray pdf = ReadFile(exported);
        // Position of the last startxref keyword, used below to forge a trailer that points
        // elsewhere.
        const qsizetype start = pdf.lastIndexOf("startxref");
        QVERIFY(!pdf.isEmpty() && start > 0);

        const QString streams = file.dir() + "/streams.pdf";
        // Rewriting with generated object streams gives a valid PDF whose cross-references are a
        // stream, not a table.
        QCOMPARE(RunTool("qpdf", {"--object-streams=generate", exported, streams}).exitCode, 0);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("This is not a PDF at all.\n").repeated(100);
        // Cut in half, the document has neither its table nor its trailer.
        QTest::newRow("truncated") << pdf.left(pdf.size() / 2);
        QTest::newRow("no %%EOF") << pdf.left(pdf.lastIndexOf("%%EOF"));
        QTest::newRow("startxref off the table")
            << pdf.left(start) + "startxref\n" + QByteArray::number(start - 7) + "\n%%EOF\n";
        QTest::newRow("cross-reference stream") << ReadFile(streams);
    }

    // Nothing is appended to a document the update would not fit: the
    // export fails instead of reporting a broken file as written.
    void refusesDocumentsItCannotUpdate()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.pdf");
        WriteFile(path, bytes);
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            PdfInfo::SetDocumentInformation(path, "Zelkaro Mythfolio", "Saga.Mythfolio"));
        // The file must be byte for byte as it was, so the update is refused before anything is
        // appended.
        QCOMPARE(ReadFile(path), bytes);
    }

    void failedWriteThrows()
    {
        TempMythfolio file;
        // Every write to /dev/full fails, as on a full disk.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 PdfExporter(file.db(), "Saga.Mythfolio").Write("/dev/full"));
    }
};

QTEST_MAIN(TestPdfInfo)
#include "test_pdf_info.moc"
