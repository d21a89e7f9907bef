// A workbook read back after it was written: a whole one passes, and one
// that a disk filling up during the copy of its parts left cut short,
// spliced or damaged is told apart from it, in a writer's words, even where
// the stretch lost lies inside one cell's text.

#include "export/ExcelWorkbook.h"
#include "export/WorkbookReadBack.h"
#include "support/FileBytes.h"
#include "support/ZipReader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>
#include <zlib.h>

#include <functional>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;
using Change = std::function<void(Parts&)>;

using Expected = std::vector<WorkbookReadBack::ExpectedSheet>;

const Expected kSheets{{"Story Profile", 2}, {"Worlds", 3}};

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

// What the sheets of a whole workbook hold: their rows, and the bytes
// between the start and the end of each one's <sheetData>.
Expected ExpectedOf(Parts whole)
{
    Expected expected = kSheets;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const QByteArray& sheet = Sheet(whole, int(index) + 1);
        const qsizetype start = sheet.indexOf("<sheetData>") + 11;
        const QByteArray rows = sheet.mid(start, sheet.indexOf("</sheetData>") - start);
        expected[index].rowsSize = rows.size();
        expected[index].rowsCrc =
            crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.constData()),
                  uInt(rows.size()));
    }
    return expected;
}

// The sheet's text with `count` bytes left out where `row`'s text holds
// `at` (rows counted from 1): a stretch lost where a disk was full for one
// piece of the copy, in the middle of one cell's text.
QByteArray LoseInRow(const QByteArray& sheet, int row, const QByteArray& at, int count)
{
    const qsizetype start = sheet.indexOf(QString("<row r=\"%1\"").arg(row).toUtf8());
    const qsizetype lost = sheet.indexOf(at, start);
    return sheet.left(lost) + sheet.mid(lost + count);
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
        // Each repeat of the lore text is 18 bytes: the sheet stays
        // well-formed and keeps its rows, but misses a stretch of one text.
        QTest::newRow("a stretch lost inside one cell's text") << Change([](Parts& parts) {
            Sheet(parts, 2) = LoseInRow(Sheet(parts, 2), 2, "lore text. A long", 18);
        }) << "the sheet \"Worlds\" does not hold its rows as they were written";
        QTest::newRow("a stretch lost inside the last row's text") << Change([](Parts& parts) {
            Sheet(parts, 2) = LoseInRow(Sheet(parts, 2), 3, "lore text. A long", 18);
        }) << "the sheet \"Worlds\" does not hold its rows as they were written";
        QTest::newRow("a whole row's bytes with one changed") << Change([](Parts& parts) {
            QByteArray& sheet = Sheet(parts, 1);
            sheet[sheet.indexOf("A long lore") + 3] = 'u';
        }) << "the sheet \"Story Profile\" does not hold its rows as they were written";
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
        const Expected expected = ExpectedOf(parts);
        change(parts);
        const QString path = mFolder.filePath("changed.xlsx");
        WritePackage(path, parts);
        QCOMPARE(WorkbookReadBack::FindFault(path, expected), fault);
    }

    // The read-back inflates a part 256 KiB at a time. A sheet whose rows
    // end, and whose closing </sheetData> stands, across two such pieces,
    // at any byte of the tag, is whole all the same.
    void rowsEndingAcrossPieces()
    {
        constexpr qsizetype kPiece = 256 * 1024;
        const auto write = [this](qsizetype lastText) {
            const QString path = mFolder.filePath("across.xlsx");
            ExcelWorkbook workbook(path, mFolder.path());
            lxw_worksheet* sheet = workbook.AddWorksheet("Worlds");
            for (lxw_col_t column = 0; column < 8; ++column)
                workbook.CellText(sheet, 0, column, QString(30000, 'x'));
            workbook.CellText(sheet, 0, 8, QString(lastText, 'y'));
            workbook.Close(); // reads the workbook back
            return ReadParts(path);
        };
        const auto rowsEnd = [](Parts parts) { return Sheet(parts, 1).indexOf("</sheetData>"); };
        const qsizetype base = rowsEnd(write(1000));
        for (qsizetype before = 0; before <= 12; ++before) {
            try {
                const Parts parts = write(1000 + kPiece - before - base);
                QCOMPARE(rowsEnd(parts), kPiece - before);
            } catch (const std::exception& failure) {
                QFAIL(qPrintable(QString("with </sheetData> %1 bytes before the piece's end: %2")
                                     .arg(before)
                                     .arg(failure.what())));
            }
        }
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
        const Parts whole = ReadParts(WriteWorkbook(mFolder.path()));
        WritePackage(path, whole);
        WriteFile(path, ReadFile(path).replace(from, to));
        QCOMPARE(WorkbookReadBack::FindFault(path, ExpectedOf(whole)), fault);
    }
};

QTEST_GUILESS_MAIN(TestWorkbookReadBack)
#include "test_workbook_read_back.moc"
