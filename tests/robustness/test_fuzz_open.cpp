// Damaged mythfolios: copies of a filled file with flipped bytes, zeroed
// pages or cut short must each either open and be read, or be refused with a
// message; none may crash the program.
//
// By hand: MYTHFOLIO_FUZZ_COPIES=20000 MYTHFOLIO_FUZZ_SEED=<n> runs longer.

#include "FilledMythfolio.h"

#include "data/CurrentFile.h"
#include "data/DatabaseSchema.h"
#include "data/MythfolioSupport.h"
#include "support/TempMythfolio.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

using namespace MythfolioSupport;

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

// What opening a file does, and everything that then reads it: the schema
// step, every section's rows, the display names of linked entries and the
// story profile. Returns the message the writer would see, or empty text
// when the file opened.
QString OpenAndRead(const QString& path)
{
    try {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        DatabaseSchema::InitializeDatabaseSchema(&db);
        db.exec("PRAGMA foreign_keys = ON");
        for (qint64 section = 0; section < kSectionCount; ++section) {
            try {
                SQLite::Statement rows(db, "SELECT * FROM " +
                                               TableNameForSection(section).toStdString());
                while (rows.executeStep()) {
                    for (int column = 0; column < rows.getColumnCount(); ++column)
                        rows.getColumn(column).getString();
                }
            } catch (const SQLite::Exception&) {
                // A section that cannot be read is reported on the status line.
            }
        }
        try {
            SQLite::Statement links(db, "SELECT Source_Section, Source_Record_ID, "
                                        "Target_Section, Target_Record_ID FROM Entry_Links");
            while (links.executeStep()) {
                DisplayNameForRecord(&db, links.getColumn(0).getInt64(),
                                     links.getColumn(1).getInt64());
                DisplayNameForRecord(&db, links.getColumn(2).getInt64(),
                                     links.getColumn(3).getInt64());
            }
        } catch (const SQLite::Exception&) {
        }
        CurrentFile::StoryMetadataValue(&db, QStringLiteral("Genre"));
        CurrentFile::StoryMetadataValue(&db, QStringLiteral("Tone_Voice"));
        return QString();
    } catch (const SQLite::Exception& e) {
        return QStringLiteral("Database Error: ") + QString::fromUtf8(e.what());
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
        int opened = 0;
        for (int copy = 0; copy < copies; ++copy) {
            const QString path = dir.filePath(QStringLiteral("Copy%1.Mythfolio").arg(copy));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(DamagedCopy(original, random));
            file.close();

            const QString message = OpenAndRead(path);
            if (message.isEmpty())
                ++opened;
            else
                QVERIFY2(message.size() > QStringLiteral("Database Error: ").size(),
                         qPrintable(QStringLiteral("seed %1 copy %2: a message without its "
                                                   "reason")
                                        .arg(seed)
                                        .arg(copy)));
        }
        qInfo("%d of %d damaged copies opened (seed %u)", opened, copies, seed);
        // The damage must not be so mild that nothing is ever refused, nor so
        // severe that nothing ever opens: both paths are to be exercised.
        QVERIFY(opened > 0 && opened < copies);
    }
};

QTEST_MAIN(TestFuzzOpen)
#include "test_fuzz_open.moc"
