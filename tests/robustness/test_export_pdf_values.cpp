// The PDF export carries hostile text (see HostileText.h) into a document
// that opens; the visible ASCII texts are found in it again.

#include "ExportValueFixtures.h"

#include "export/PdfExporter.h"

#include <QProcess>

class TestExportPdfValues : public QObject {
    Q_OBJECT
private slots:
    void pdfDocumentOpens_data() { AddRows(); }

    // The PDF lays text out in lines of its own, so only the visible ASCII
    // texts are compared, without their white space.
    void pdfDocumentOpens()
    {
        QFETCH(QString, value);
        QFETCH(bool, wholeFile);
        TempMythfolio file;
        FillWith(file, value, wholeFile);
        const QString path = file.dir() + QStringLiteral("/out.pdf");
        PdfExporter(file.db(), QStringLiteral("Tales.Mythfolio")).Write(path);

        QProcess check;
        check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        QVERIFY(check.waitForFinished(-1));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());

        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(-1));
        QCOMPARE(text.exitCode(), 0);
        const QString extracted =
            WithoutWhiteSpace(QString::fromUtf8(text.readAllStandardOutput()));
        bool printable = true;
        for (const QChar c : value)
            printable = printable && (c.unicode() < 0x7f && (c.isPrint() || c.isSpace()));
        if (printable)
            QVERIFY2(extracted.contains(WithoutWhiteSpace(value)), qPrintable(value));
    }
};

QTEST_MAIN(TestExportPdfValues)
#include "test_export_pdf_values.moc"
