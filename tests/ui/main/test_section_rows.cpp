#include "ui/main/SectionRow.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// A UTF-8 text of `bytes` bytes that differs from row to row.
QByteArray Text(int row, int bytes)
{
    QByteArray text;
    text.reserve(bytes);
    while (text.size() < bytes)
        text += QByteArray::number(row) + ' ';
    text.truncate(bytes);
    return text;
}

} // namespace

class TestSectionRows : public QObject {
    Q_OBJECT
private slots:
    // Rows filled one after another share stored blocks; every cell reads
    // back as given, whether it fits the current block, starts a new one or
    // is large enough for a block of its own, and after the filler let go
    // of the store.
    void cellsReadBackAcrossBlocks()
    {
        const std::vector<int> sizes = {0, 1, 300, 17000, 70000, 40000, 300, 0, 65536, 5};
        std::vector<std::unique_ptr<SectionRow>> rows;
        std::vector<QByteArray> texts;
        auto store = std::make_shared<SectionRowText>();
        for (int row = 0; row < 300; ++row) {
            const int bytes = sizes[std::size_t(row) % sizes.size()];
            texts.push_back(Text(row, bytes));
            const QByteArray number = QByteArray::number(row * 7);
            const SectionRow::CellText cells[] = {{texts.back().constData(), int(bytes)},
                                                  {number.constData(), int(number.size())},
                                                  {"", 0}};
            rows.push_back(std::make_unique<SectionRow>(row, cells, 3, store));
        }
        store.reset();
        for (int row = 0; row < 300; ++row) {
            const SectionRow& item = *rows[std::size_t(row)];
            QCOMPARE(item.text(0), QString::fromUtf8(texts[std::size_t(row)]));
            QCOMPARE(item.text(1), QString::number(row * 7));
            QVERIFY(!item.text(2).isNull());
            QVERIFY(item.text(2).isEmpty());
            QCOMPARE(item.data(0, Qt::UserRole).toLongLong(), qint64(row));
        }
    }

    void cellsBeyondTheRowAreEmpty()
    {
        const SectionRow::CellText cells[] = {{"Mira", 4}};
        const SectionRow row(3, cells, 1, std::make_shared<SectionRowText>());
        QCOMPARE(row.text(0), QString("Mira"));
        QVERIFY(row.text(1).isEmpty());
        QVERIFY(row.text(-1).isEmpty());
    }
};

QTEST_MAIN(TestSectionRows)
#include "test_section_rows.moc"
