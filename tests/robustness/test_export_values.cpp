// Every export carries hostile text (see HostileText.h) into a file that its
// reader opens, with the text unchanged but for what the format cannot hold:
// the characters XML forbids are left out of the .docx and the .xlsx, and an
// Excel cell keeps its first 32,767 characters. The PDF has a test of its
// own, test_export_pdf_values.cpp.

#include "ExportValueFixtures.h"

#include "export/ExcelExporter.h"
#include "export/WordExporter.h"
#include "support/DocxReader.h"
#include "support/XlsxReader.h"

class TestExportValues : public QObject {
    Q_OBJECT
private slots:
    void wordDocumentKeepsTheText_data() { AddRows(); }

    void wordDocumentKeepsTheText()
    {
        QFETCH(QString, value);
        QFETCH(bool, wholeFile);
        TempMythfolio file;
        FillWith(file, value, wholeFile);
        const QString path = file.dir() + QStringLiteral("/out.docx");
        WordExporter(file.db(), QStringLiteral("Tales.Mythfolio")).ExportToWord(path);

        const QString badPart = BadXmlPart(path);
        QVERIFY2(badPart.isEmpty(), qPrintable(badPart));
        const DocxReader document(path);
        QVERIFY2(document.error.isEmpty(), qPrintable(document.error));
        const QString expected = InWord(value);
        int found = 0;
        for (const DocxReadParagraph& paragraph : document.paragraphs)
            found += paragraph.text().count(expected);
        const int columns = wholeFile ? int(TextColumns(file.db()).size()) : 1;
        // Each stored text once, and the names of the linked entries again.
        QVERIFY2(found >= columns, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(columns)));
    }

    void excelWorkbookKeepsTheText_data() { AddRows(); }

    void excelWorkbookKeepsTheText()
    {
        QFETCH(QString, value);
        QFETCH(bool, wholeFile);
        TempMythfolio file;
        FillWith(file, value, wholeFile);
        const QString path = file.dir() + QStringLiteral("/out.xlsx");
        ExcelExporter(file.db()).Write(path);

        const QString badPart = BadXmlPart(path);
        QVERIFY2(badPart.isEmpty(), qPrintable(badPart));
        const XlsxReader workbook(path);
        QVERIFY(workbook.isValid());
        const QString expected = InExcel(value);
        int found = 0;
        for (const QString& sheet : workbook.sheetNames()) {
            for (int row = 0; row <= workbook.lastRow(sheet); ++row) {
                for (int column = 0; column < 8; ++column)
                    found += AsExcelReadsIt(workbook.cell(sheet, row, column).value) == expected;
            }
        }
        const int columns = wholeFile ? int(TextColumns(file.db()).size()) : 1;
        QVERIFY2(found >= columns, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(columns)));
    }

    // Each literal "_x0041_" costs the cell more characters in the file than
    // it shows; a cell full of them still fits and reads back as typed.
    void excelCellFullOfLiteralEscapes()
    {
        const QString value = QStringLiteral("_x0041_").repeated(6000);
        TempMythfolio file;
        FillWith(file, value, false);
        const QString path = file.dir() + QStringLiteral("/out.xlsx");
        ExcelExporter(file.db()).Write(path);

        const XlsxReader workbook(path);
        QVERIFY(workbook.isValid());
        const QString shown = AsExcelReadsIt(workbook.cell(QStringLiteral("Worlds"), 1, 2).value);
        QVERIFY(shown.size() > 1000 && shown.size() <= kExcelCellLimit);
        QVERIFY(value.startsWith(shown));
    }
};

QTEST_MAIN(TestExportValues)
#include "test_export_values.moc"
