// A workbook read back after it was written: a whole one passes, and one
// that a disk filling up during the copy of its parts left cut short,
// spliced or damaged is told apart from it, in a writer's words.

#include "export/ExcelWorkbook.h"
#include "export/WorkbookReadBack.h"
#include "support/FileBytes.h"
#include "support/ZipReader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <functional>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;
using Change = std::function<void(Parts&)>;

const std::vector<WorkbookReadBack::ExpectedSheet> kSheets{{"Story Profile", 2}, {"Worlds", 3}};

// A small workbook of the program's own: a sheet of two rows and one of
// three, each row a header-like text and a long text.
QString WriteWorkbook(const QString& folder)
{
    const QString path = folder + "/whole.xlsx";
    ExcelWorkbook workbook(path, folder);
    for (const auto& sheet : kSheets) {
        lxw_worksheet* added = workbook.AddWorksheet(sheet.name);
        for (lxw_row_t row = 0; row < sheet.rows; ++row) {
            workbook.CellText(added, row, 0, QString("Row %1").arg(row));
            workbook.CellText(added, row, 1, QString("A long lore text. ").repeated(20));
        }
    }
    workbook.Close();
    return path;
}

Parts ReadParts(const QString& path)
{
    const ZipReader package(path);
    Parts parts;
    for (const QString& name : package.entryNames())
        parts.append({name, package.entry(name)});
    return parts;
}

// Writes `parts` as a package whose entries are stored as they are, so that
// a byte of one can be changed in the file.
void WritePackage(const QString& path, const Parts& parts)
{
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(archive);
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, 0);
        QVERIFY(index >= 0);
        QCOMPARE(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
    }
    QCOMPARE(zip_close(archive), 0);
}

QByteArray& Sheet(Parts& parts, int number)
{
    for (auto& [name, bytes] : parts)
        if (name == QString("xl/worksheets/sheet%1.xml").arg(number))
            return bytes;
    static QByteArray none;
    QTest::qFail("no such sheet", __FILE__, __LINE__);
    return none;
}

// The sheet's text up to the end of its `rows`th row, then from where its
// rows end: a stretch lost where a disk was full, between two rows.
QByteArray KeepRows(const QByteArray& sheet, int rows)
{
    qsizetype cut = 0;
    for (int row = 0; row < rows; ++row)
        cut = sheet.indexOf("</row>", cut) + 6;
    return sheet.left(cut) + sheet.mid(sheet.indexOf("</sheetData>"));
}

} // namespace

class TestWorkbookReadBack : public QObject {
    Q_OBJECT

    QTemporaryDir mFolder;

private slots:
    void faults_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("fault");
        QTest::newRow("whole") << Change([](Parts&) {}) << "";
        QTest::newRow("a sheet cut short") << Change([](Parts& parts) {
            QByteArray& sheet = Sheet(parts, 2);
            sheet.truncate(sheet.size() / 2);
        }) << "the sheet \"Worlds\" is cut short";
        QTest::newRow("rows lost between two rows")
            << Change([](Parts& parts) { Sheet(parts, 2) = KeepRows(Sheet(parts, 2), 2); })
            << "the sheet \"Worlds\" holds 2 of its 3 rows";
        QTest::newRow("the end of a row lost") << Change([](Parts& parts) {
            QByteArray& sheet = Sheet(parts, 2);
            const QByteArray lost = KeepRows(sheet, 3);
            sheet = lost.left(lost.lastIndexOf("</t>")) + sheet.mid(sheet.indexOf("</sheetData>"));
        }) << "the sheet \"Worlds\" is not well-formed";
        QTest::newRow("another part cut short") << Change([](Parts& parts) {
            for (auto& [name, bytes] : parts)
                if (name == "xl/styles.xml")
                    bytes.chop(20);
        }) << "the part xl/styles.xml is cut short";
        QTest::newRow("an empty part") << Change([](Parts& parts) { Sheet(parts, 1).clear(); })
                                       << "the sheet \"Story Profile\" is cut short";
        QTest::newRow("a sheet missing") << Change([](Parts& parts) {
            parts.removeIf([](const auto& part) { return part.first.contains("sheet2"); });
        }) << "the sheet \"Worlds\" is missing";
    }
    void faults()
    {
        QFETCH(Change, change);
        QFETCH(QString, fault);
        Parts parts = ReadParts(WriteWorkbook(mFolder.path()));
        QVERIFY(parts.size() > qsizetype(kSheets.size()));
        change(parts);
        const QString path = mFolder.filePath("changed.xlsx");
        WritePackage(path, parts);
        QCOMPARE(WorkbookReadBack::FindFault(path, kSheets), fault);
    }

    // A part whose bytes changed in the file fails its checksum, and a file
    // that is no package at all is named as such.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a byte of a part") << QByteArray("A long lore") << QByteArray("A lung lore")
                                          << "the sheet \"Story Profile\" is damaged: CRC error";
        QTest::newRow("no package") << QByteArray("PK") << QByteArray("XX")
                                    << "the workbook cannot be opened: Not a zip archive";
    }
    void damagedFile()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        const QString path = mFolder.filePath("damaged.xlsx");
        WritePackage(path, ReadParts(WriteWorkbook(mFolder.path())));
        WriteFile(path, ReadFile(path).replace(from, to));
        QCOMPARE(WorkbookReadBack::FindFault(path, kSheets), fault);
    }
};

QTEST_GUILESS_MAIN(TestWorkbookReadBack)
#include "test_workbook_read_back.moc"
