// The File menu's exports on the disks a writer meets: a full one, a
// read-only one, one where a killed export's leftover cannot be removed, and
// the moment "Exported" is shown, which must come after the new file is on
// the disk.
//
// Each export runs in a child: this same executable started again (see
// ChildProcess.h), either in a private mount namespace, where it mounts the
// small disks it needs and nothing outside it sees them, or under strace.

#include "robustness/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/KilledExport.h"
#include "support/MenuExport.h"
#include "support/TempMythfolio.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Child: carries out the steps of its command line in order, the export
// last, and reports what a person would see:
//   mount DIR OPTIONS               a tmpfs at DIR, with mount(8)'s options
//   readonly DIR                    the tmpfs at DIR made read-only
//   write PATH TEXT                 a file
//   export KIND MYTHFOLIO TARGET    File > Export to TARGET, answering Yes
//                                   where it asks to replace a file
int RunChild(QStringList steps)
{
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    const auto stepFailed = [](const QStringList& step) {
        ChildProcess::ReportLine(QStringLiteral("step failed: ") + step.join(' ') +
                                 QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return 3;
    };
    while (!steps.isEmpty()) {
        const QString verb = steps.takeFirst();
        if (verb == QLatin1String("mount")) {
            const QStringList step{verb, steps.takeFirst(), steps.takeFirst()};
            QDir().mkpath(step[1]);
            if (::mount("tmpfs", QFile::encodeName(step[1]).constData(), "tmpfs", 0,
                        step[2].toUtf8().constData()) != 0)
                return stepFailed(step);
        } else if (verb == QLatin1String("readonly")) {
            const QStringList step{verb, steps.takeFirst()};
            if (::mount("tmpfs", QFile::encodeName(step[1]).constData(), "tmpfs",
                        MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return stepFailed(step);
        } else if (verb == QLatin1String("write")) {
            const QString path = steps.takeFirst();
            WriteFile(path, steps.takeFirst().toUtf8());
        } else if (verb == QLatin1String("export")) {
            const MenuExportRun run = MenuExportOfKind(steps.takeFirst());
            const QString mythfolio = steps.takeFirst();
            const QString target = steps.takeFirst();
            SQLite::Database db(mythfolio.toStdString(), SQLite::OPEN_READONLY);
            FileDialog::setNextFileName(target);
            MessageBox::setNextAnswer(true); // replace the old file
            run(&db, mythfolio, [](const QString& status) {
                ChildProcess::ReportLine(QStringLiteral("status: ") + status);
            });
            for (const QString& message : MessageBox::shownMessages())
                ChildProcess::ReportLine(QStringLiteral("message: ") +
                                         QString(message).replace('\n', QLatin1String("\\n")));
            const QDir folder = QFileInfo(target).dir();
            for (const QString& entry :
                 folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                ChildProcess::ReportLine(QStringLiteral("entry: ") + entry);
            ChildProcess::ReportLine(QStringLiteral("target: ") +
                                     QString::fromUtf8(ReadFile(target).left(100)));
        } else {
            return stepFailed({verb});
        }
    }
    return 0;
}

// What the child reported.
struct ChildExport {
    QString failure; // why it could not set up its disks, if it could not
    QStringList statuses;
    QStringList messages;
    QStringList entries;
    QString target;
};

ChildExport RunInChild(const QStringList& steps, const QStringList& wrapper)
{
    ChildExport result;
    QProcess child;
    if (!ChildProcess::Start(child, QStringLiteral("export"), steps, wrapper)) {
        result.failure = wrapper.value(0) + QStringLiteral(": ") + child.errorString();
        return result;
    }
    child.waitForFinished(-1);
    const QStringList lines =
        QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QString kind = line.section(QStringLiteral(": "), 0, 0);
        const QString text = line.section(QStringLiteral(": "), 1);
        if (kind == QLatin1String("status"))
            result.statuses << text;
        else if (kind == QLatin1String("message"))
            result.messages << QString(text).replace(QLatin1String("\\n"), QLatin1String("\n"));
        else if (kind == QLatin1String("entry"))
            result.entries << text;
        else if (kind == QLatin1String("target"))
            result.target = text;
        else if (kind == QLatin1String("step failed"))
            result.failure = text;
    }
    if (result.failure.isEmpty() &&
        (child.exitStatus() != QProcess::NormalExit || (child.exitCode() != 0 && lines.isEmpty())))
        result.failure = wrapper.join(' ') + QStringLiteral(" ended with code ") +
                         QString::number(child.exitCode());
    return result;
}

// A private mount namespace for the child: the administrator's own, or,
// for anyone else, one inside a user namespace.
QStringList PrivateMounts()
{
    QStringList unshare{QStringLiteral("unshare")};
    if (::geteuid() != 0)
        unshare << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    return unshare << QStringLiteral("--mount") << QStringLiteral("--propagation")
                   << QStringLiteral("private");
}

// Words of random letters: text that wraps like prose and that no zip
// squeezes much.
std::string RandomWords(int length)
{
    std::string text;
    QRandomGenerator random(length);
    while (int(text.size()) < length)
        text += random.bounded(8) == 0 ? ' ' : char('a' + random.bounded(26));
    return text;
}

const QString kReplaceQuestion = QStringLiteral("%1 already exists.\nDo you want to replace it?");

} // namespace

class TestExportDisk : public QObject {
    Q_OBJECT

    QTemporaryDir mFolder;

private slots:
    // An export that fills the disk names its file and says the disk is
    // full, whatever its writer's own words were; the old export stays whole
    // and nothing is left beside it.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Word") << "docx";
        QTest::newRow("Excel") << "xlsx";
        QTest::newRow("PDF") << "pdf";
    }
    void fullDisk()
    {
        QFETCH(QString, kind);
        TempMythfolio file;
        SQLite::Statement insert(file.db(),
                                 "INSERT INTO Worlds (Name, Lore_Summary) VALUES (?, ?)");
        for (int n = 0; n < 48; ++n) {
            insert.bind(1, "World " + std::to_string(n));
            insert.bind(2, RandomWords(16000 + n));
            insert.exec();
            insert.reset();
        }
        const QString disk = mFolder.filePath("small-disk-" + kind);
        const QString target = disk + "/Tales." + kind;
        const ChildExport child = RunInChild({"mount", disk, "size=256k", "write", target,
                                              "old document", "export", kind, file.path(), target},
                                             PrivateMounts());
        if (!child.failure.isEmpty())
            QSKIP(qPrintable("no private disk can be mounted here: " + child.failure));
        QCOMPARE(
            child.messages,
            QStringList({kReplaceQuestion.arg("Tales." + kind),
                         "Export failed: " + target +
                             ": the disk is full. Free some space on it, then export again."}));
        QCOMPARE(child.statuses, QStringList());
        QCOMPARE(child.target, QString("old document"));
        QCOMPARE(child.entries, QStringList({"Tales." + kind}));
    }

    // A folder that takes no new file cannot take the export either, which
    // builds its document beside its file.
    void readOnlyFolder()
    {
        TempMythfolio file;
        const QString disk = mFolder.filePath("read-only-disk");
        const QString target = disk + "/Tales.docx";
        const ChildExport child = RunInChild(
            {"mount", disk, "size=256k", "readonly", disk, "export", "docx", file.path(), target},
            PrivateMounts());
        if (!child.failure.isEmpty())
            QSKIP(qPrintable("no private disk can be mounted here: " + child.failure));
        QCOMPARE(child.messages,
                 QStringList({"Export failed: " + target + ": the folder " + disk +
                              " does not allow new files, and an export writes its document in a "
                              "new folder beside its file first"}));
        QCOMPARE(child.statuses, QStringList());
        QCOMPARE(child.entries, QStringList());
    }

    // A killed export's leftover that cannot be removed is named, and the
    // old export stays as it was.
    void leftoverThatCannotBeRemoved()
    {
        TempMythfolio file;
        const QString target = mFolder.filePath("Busy.docx");
        WriteFile(target, "old document");
        QVERIFY(LeaveKilledExport(target));
        const QString left = target + ".unfinished";
        // A disk mounted on a folder inside it keeps that folder in use.
        const ChildExport child = RunInChild(
            {"mount", left + "/inner", "size=64k", "export", "docx", file.path(), target},
            PrivateMounts());
        if (!child.failure.isEmpty())
            QSKIP(qPrintable("no private disk can be mounted here: " + child.failure));
        QCOMPARE(child.messages,
                 QStringList({kReplaceQuestion.arg("Busy.docx"),
                              "Export failed: " + target + ": " + left +
                                  ", left by an export that did not finish, could not be removed "
                                  "(Device or resource busy). Remove it, then export again."}));
        QCOMPARE(child.statuses, QStringList());
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        // Still marked as an export's: once nothing holds it, the next
        // export removes it.
        FileDialog::setTestMode(true);
        MessageBox::setTestMode(true);
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true);
        QVERIFY2(WordExport::Run(file.ptr(), file.path(), [](const QString&) {}),
                 qPrintable(MessageBox::lastMessage()));
        QVERIFY(!QFileInfo::exists(left));
    }

    // "Exported" is shown only once the folder that holds the new file is
    // flushed to the disk, after the file took the old one's place: a power
    // cut cannot bring the old export back after the writer was told of the
    // new one.
    void exportedOnlyOnceOnTheDisk()
    {
        TempMythfolio file;
        const QString target = mFolder.filePath("Flushed.docx");
        WriteFile(target, "old document");
        const QString trace = mFolder.filePath("export.strace");
        // LeakSanitizer, where the tests are built with it, cannot run in a
        // traced process.
        const QString sanitizer =
            "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0";
        const ChildExport child =
            RunInChild({"export", "docx", file.path(), target},
                       {"env", sanitizer, "strace", "-f", "-qq", "-o", trace, "-e",
                        "trace=rename,renameat,renameat2,open,openat,fsync,fdatasync,write"});
        QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
        QCOMPARE(child.statuses, QStringList({"Exported to Word: " + target}));

        // The system calls from the rename on, as strace wrote them.
        const QString calls = QString::fromUtf8(ReadFile(trace));
        const qsizetype renamed = calls.indexOf(
            QRegularExpression("rename\\w*\\([^\\n]*\"Flushed.docx\", [^\\n]*\"" +
                               QRegularExpression::escape(target) + "\"[^\\n]*\\) = 0"));
        QVERIFY2(renamed >= 0, "no rename of the complete document over the target");
        const QString after = calls.mid(renamed);
        const QRegularExpressionMatch opened =
            QRegularExpression("open\\w*\\([^\\n]*\"" + QRegularExpression::escape(mFolder.path()) +
                               "\", O_RDONLY[^\\n]*O_DIRECTORY[^\\n]*\\) = (\\d+)")
                .match(after);
        QVERIFY2(opened.hasMatch(), "the target's folder is not opened after the rename");
        const qsizetype synced = after.indexOf(
            QRegularExpression("fsync\\(" + opened.captured(1) + "\\) *= 0"), opened.capturedEnd());
        QVERIFY2(synced >= 0, "the target's folder is not flushed after the rename");
        const qsizetype shown = after.indexOf("write(1, \"status: Exported to Word");
        QVERIFY2(shown > synced, "\"Exported\" is shown before the folder is flushed");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!ChildProcess::Role().isEmpty())
        return RunChild(QCoreApplication::arguments().mid(1));
    TestExportDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_export_disk.moc"
