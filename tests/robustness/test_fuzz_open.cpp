// Damaged mythfolios: copies of a filled file with flipped bytes, zeroed
// pages or cut short must each either open through File > Load Mythfolio (its
// lists filled as far as they can be read), or be refused with a message that
// leaves the previous file current; none may crash the program, and neither
// may exporting one that opened.
//
// By hand: MYTHFOLIO_FUZZ_COPIES=20000 MYTHFOLIO_FUZZ_SEED=<n> runs longer.

#include "../app/MainWindowHarness.h"
#include "FilledMythfolio.h"

#include "support/TempMythfolio.h"

#include <QFile>
#include <QLabel>
#include <QRandomGenerator>

#include <functional>

namespace {

QByteArray DamagedCopy(const QByteArray& original, QRandomGenerator& random)
{
    QByteArray copy = original;
    const int size = int(copy.size());
    switch (random.bounded(5)) {
    case 0: // a few bytes anywhere
        for (int flips = 1 + random.bounded(16); flips > 0; --flips)
            copy[random.bounded(size)] ^= char(1 + random.bounded(255));
        break;
    case 1: // the file header, where the page size and format live
        for (int flips = 1 + random.bounded(4); flips > 0; --flips)
            copy[random.bounded(100)] ^= char(1 + random.bounded(255));
        break;
    case 2: // the header of one page
        for (int flips = 1 + random.bounded(4); flips > 0; --flips) {
            const int page = random.bounded(size / 4096) * 4096;
            copy[qMin(size - 1, page + random.bounded(12))] ^= char(1 + random.bounded(255));
        }
        break;
    case 3: // one page wiped
        copy.replace(random.bounded(size / 4096) * 4096, 4096, QByteArray(4096, '\0'));
        break;
    default: // cut short
        copy.truncate(random.bounded(size));
        break;
    }
    return copy;
}

// Runs the three exports of the File menu on the open file: each either
// finishes (its status line says so) or shows one message.
void ExportOpenFile(winMain& window, const QString& folder)
{
    const QList<std::function<void()>> exports = {[&] { window.ExportToWord(); },
                                                  [&] { window.ExportToExcel(); },
                                                  [&] { window.ExportToPDF(); }};
    for (const auto& runExport : exports) {
        MessageBox::clearShown();
        window.SetStatus(QString());
        FileDialog::setNextFileName(folder + QStringLiteral("/Export"));
        runExport();
        QVERIFY2(window.lblStatus->text().startsWith(QStringLiteral("Exported to ")) ||
                     MessageBox::shownMessages().size() == 1,
                 qPrintable(window.lblStatus->text()));
    }
}

QByteArray FilledFileBytes()
{
    TempMythfolio file;
    FillMythfolio(file.db(), 12);
    QFile bytes(file.path());
    bytes.open(QIODevice::ReadOnly);
    return bytes.readAll();
}

} // namespace

class TestFuzzOpen : public QObject {
    Q_OBJECT
private slots:
    void damagedCopiesOpenOrAreRefused()
    {
        const QByteArray original = FilledFileBytes();
        QVERIFY(original.size() >= 20 * 4096);

        const int copies = qEnvironmentVariableIsSet("MYTHFOLIO_FUZZ_COPIES")
                               ? qEnvironmentVariableIntValue("MYTHFOLIO_FUZZ_COPIES")
                               : 300;
        const quint32 seed = qEnvironmentVariableIsSet("MYTHFOLIO_FUZZ_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("MYTHFOLIO_FUZZ_SEED"))
                                 : 20261214u;
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        TempMythfolio first;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, first.path());
        int opened = 0;
        for (int copy = 0; copy < copies; ++copy) {
            const QString path = dir.filePath(QStringLiteral("Copy%1.Mythfolio").arg(copy));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(DamagedCopy(original, random));
            file.close();

            const QString where = QStringLiteral("seed %1 copy %2: ").arg(seed).arg(copy);
            const QString before = window->mDatabaseFile;
            MessageBox::clearShown();
            LoadThroughMenu(*window, path);
            if (window->mDatabaseFile == path) {
                QVERIFY2(MessageBox::shownMessages().isEmpty(),
                         qPrintable(where + MessageBox::lastMessage()));
                if (opened++ % 10 == 0)
                    ExportOpenFile(*window, dir.path());
                continue;
            }
            QCOMPARE(window->mDatabaseFile, before);
            QCOMPARE(MessageBox::shownMessages().size(), 1);
            const QString message = MessageBox::lastMessage();
            QVERIFY2(message == QStringLiteral("Unable to open the selected mythfolio.") ||
                         (message.startsWith(QStringLiteral("Database Error: ")) &&
                          message.size() > QStringLiteral("Database Error: ").size()),
                     qPrintable(where + message));
        }
        qInfo("%d of %d damaged copies opened (seed %u)", opened, copies, seed);
        // The damage must not be so mild that nothing is ever refused, nor so
        // severe that nothing ever opens: both paths are to be exercised.
        QVERIFY(opened > 0 && opened < copies);
    }
};

QTEST_MAIN(TestFuzzOpen)
#include "test_fuzz_open.moc"
