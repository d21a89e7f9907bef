// The File menu's exports on the disks a writer meets: a full one, a
// read-only one, one that reports no sizes, one mounted inside the folder an
// export works in, a folder that can be written but not read, one where a
// killed export's leftover cannot be removed, on a kernel that cannot tell
// a disk's top, and the moment "Exported" is shown, which must come after
// the new file is on the disk; and exports of one file at the same moment.
//
// Most exports run in a child: this same executable started again (see
// ChildProcess.h), in a private mount namespace, where it mounts the small
// disks it needs and nothing outside it sees them, without the
// administrator's power over every file, or under strace.

#include "app/ExportCommand.h"
#include "app/ExportLibrary.h"
#include "app/ExportWorkFolder.h"
#include "app/FileSizeLimit.h"
#include "data/CurrentFile.h"
#include "data/FileTypeGroup1.h"
#include "robustness/ChildProcess.h"
#include "support/ChildSteps.h"
#include "support/FileBytes.h"
#include "support/KilledExport.h"
#include "support/LongWorlds.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// What the system answers, in this executable only: as a kernel before
// Linux 5.8, whose statx does not tell whether a folder is the top of a
// disk, and as a disk that makes no file handles (/proc, SMB shares), whose
// name_to_handle_at is refused. Set by the child's steps.
bool gOldKernel = false;
bool gNoHandles = false;
// Runs before each lock the program takes, while set: other exports at
// their worst moment.
std::function<void()> gBeforeEachLock;

} // namespace

extern "C" int statx(int at, const char* path, int flags, unsigned int wanted,
                     struct statx* about) noexcept
{
    if (::syscall(SYS_statx, at, path, flags, wanted, about) != 0)
        return -1;
    if (gOldKernel) {
        about->stx_attributes_mask &= ~__u64(STATX_ATTR_MOUNT_ROOT);
        about->stx_mask &= ~STATX_MNT_ID;
    }
    return 0;
}

extern "C" int name_to_handle_at(int at, const char* path, struct file_handle* handle, int* mount,
                                 int flags) noexcept
{
    if (gNoHandles) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_name_to_handle_at, at, path, handle, mount, flags));
}

extern "C" int flock(int descriptor, int operation) noexcept
{
    if (gBeforeEachLock) {
        // Cleared while it runs, so that what it does locks as usual.
        const auto step = std::exchange(gBeforeEachLock, nullptr);
        step();
        gBeforeEachLock = step;
    }
    return static_cast<int>(::syscall(SYS_flock, descriptor, operation));
}

namespace {

// Files by their path under a folder, with their bytes.
using Files = QMap<QString, QByteArray>;

// What a writer keeps on a disk of its own: the only copy of its work.
const Files kPrecious{{"precious.txt", "The only copy of chapter one."},
                      {"notes/n1.txt", "What the dragon knows."}};

void WriteFiles(const QString& folder, const Files& files)
{
    for (auto file = files.begin(); file != files.end(); ++file) {
        const QString path = QDir(folder).filePath(file.key());
        QDir().mkpath(QFileInfo(path).path());
        WriteFile(path, file.value());
    }
}

// The files of `kept` that are missing from `found` or changed there,
// named, so that a failure says which were lost.
QString Lost(const Files& kept, const Files& found)
{
    QStringList lost;
    for (auto file = kept.begin(); file != kept.end(); ++file) {
        if (found.value(file.key()) != file.value())
            lost << file.key();
    }
    return lost.join(QLatin1String(", "));
}

// File > Export To Word with the program's own writer, which, once its
// document is written, mounts a disk at "inner" in the folder it works in
// and leaves kPrecious on it: a disk someone mounts there while the export
// runs. Empty text, or why the disk could not be mounted.
QString ExportMountingADisk(SQLite::Database& db, const QString& mythfolio,
                            const StatusSink& setStatus)
{
    const ExportCommand word{QStringLiteral("Export Mythfolio to Word"), QStringLiteral(".docx"),
                             FileTypeGroup1::Docx(), QStringLiteral("Exported to Word: ")};
    QString failure;
    RunExport(
        &db, mythfolio, word,
        [&](const QString& workPath) {
            const ExportReport report =
                ExportLibrary::Writers().word(db, CurrentFile::DisplayName(mythfolio), workPath);
            if (report.outcome != ExportReport::Outcome::Written)
                throw std::runtime_error(report.message.toStdString());
            const QString inner = QFileInfo(workPath).dir().filePath("inner");
            if (!MountDisk(inner, "size=64k"))
                failure = "mount " + inner + ": " + QString::fromLocal8Bit(strerror(errno));
            else
                WriteFiles(inner, kPrecious);
        },
        setStatus);
    return failure;
}

// What a person sees after an export to `target`, besides the status line:
// the messages, what stands beside the target and how the target begins.
void ReportExport(const QString& target)
{
    for (const QString& message : MessageBox::shownMessages())
        ChildProcess::ReportLine(QStringLiteral("message: ") +
                                 QString(message).replace('\n', QLatin1String("\\n")));
    const QDir folder = QFileInfo(target).dir();
    for (const QString& entry :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        ChildProcess::ReportLine(QStringLiteral("entry: ") + entry);
    // In base64, as a document's bytes may hold line ends and zeros.
    ChildProcess::ReportLine(QStringLiteral("target: ") +
                             QString::fromLatin1(ReadFile(target).left(100).toBase64()));
}

// Child: carries out the steps of its command line in order and reports
// what a person would see:
//   mount DIR OPTIONS               a tmpfs at DIR, with mount(8)'s options
//   readonly DIR                    the tmpfs at DIR made read-only
//   bind PATH AT                    the folder or file PATH shown at AT too
//   write PATH TEXT                 a file
//   precious DIR                    kPrecious written under DIR
//   list DIR                        every file under DIR, with its bytes
//   no-override                     root's power over every file given up
//   old-kernel                      statx answers as before Linux 5.8
//   no-handles                      name_to_handle_at refused
//   file-size BYTES                 no file larger than BYTES
//   file-size-watched BYTES         the same, with the program's own watch
//                                   on the limit instead of its signal
//                                   ignored
//   export KIND MYTHFOLIO TARGET    File > Export to TARGET, answering Yes
//                                   where it asks to replace a file
//   export-mounting MYTHFOLIO TARGET
//                                   File > Export To Word, mounting a disk
//                                   in its work folder (ExportMountingADisk)
int RunChild(QStringList steps)
{
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    const auto stepFailed = [](const QStringList& step) {
        ChildProcess::ReportLine(QStringLiteral("step failed: ") + step.join(' ') +
                                 QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return 3;
    };
    const auto reportStatus = [](const QString& status) {
        ChildProcess::ReportLine(QStringLiteral("status: ") + status);
    };
    while (!steps.isEmpty()) {
        const QString verb = steps.takeFirst();
        if (verb == QLatin1String("mount")) {
            const QStringList step{verb, steps.takeFirst(), steps.takeFirst()};
            if (!MountDisk(step[1], step[2]))
                return stepFailed(step);
        } else if (verb == QLatin1String("readonly")) {
            const QStringList step{verb, steps.takeFirst()};
            if (::mount("tmpfs", QFile::encodeName(step[1]).constData(), "tmpfs",
                        MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return stepFailed(step);
        } else if (verb == QLatin1String("bind")) {
            const QStringList step{verb, steps.takeFirst(), steps.takeFirst()};
            if (!QFileInfo::exists(step[2]))
                QDir().mkpath(step[2]);
            if (::mount(QFile::encodeName(step[1]).constData(),
                        QFile::encodeName(step[2]).constData(), nullptr, MS_BIND, nullptr) != 0)
                return stepFailed(step);
        } else if (verb == QLatin1String("write")) {
            const QString path = steps.takeFirst();
            WriteFile(path, steps.takeFirst().toUtf8());
        } else if (verb == QLatin1String("precious")) {
            WriteFiles(steps.takeFirst(), kPrecious);
        } else if (verb == QLatin1String("list")) {
            const Files files = FilesUnder(steps.takeFirst());
            for (auto file = files.begin(); file != files.end(); ++file)
                ChildProcess::ReportLine(QStringLiteral("file: ") + file.key() + '\t' +
                                         QString::fromLatin1(file.value().toBase64()));
        } else if (verb == QLatin1String("no-override")) {
            if (!GiveUpFileOverride())
                return stepFailed({verb});
        } else if (verb == QLatin1String("old-kernel")) {
            gOldKernel = true;
        } else if (verb == QLatin1String("no-handles")) {
            gNoHandles = true;
        } else if (verb == QLatin1String("file-size")) {
            const QStringList step{verb, steps.takeFirst()};
            if (!LimitFileSize(step[1].toULongLong()))
                return stepFailed(step);
        } else if (verb == QLatin1String("file-size-watched")) {
            const QStringList step{verb, steps.takeFirst()};
            FileSizeLimit::Watch();
            if (!LimitFileSizeForNow(step[1].toULongLong()))
                return stepFailed(step);
        } else if (verb == QLatin1String("export")) {
            const MenuExportRun run = MenuExportOfKind(steps.takeFirst());
            const QString mythfolio = steps.takeFirst();
            const QString target = steps.takeFirst();
            SQLite::Database db(mythfolio.toStdString(), SQLite::OPEN_READONLY);
            FileDialog::setNextFileName(target);
            MessageBox::setNextAnswer(true); // replace the old file
            run(&db, mythfolio, reportStatus);
            ReportExport(target);
        } else if (verb == QLatin1String("export-mounting")) {
            const QString mythfolio = steps.takeFirst();
            const QString target = steps.takeFirst();
            SQLite::Database db(mythfolio.toStdString(), SQLite::OPEN_READONLY);
            FileDialog::setNextFileName(target);
            MessageBox::setNextAnswer(true); // replace the old file
            const QString failure = ExportMountingADisk(db, mythfolio, reportStatus);
            if (!failure.isEmpty()) {
                ChildProcess::ReportLine(QStringLiteral("step failed: ") + failure);
                return 3;
            }
            ReportExport(target);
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
    Files listed;
};

ChildExport RunInChild(const QStringList& steps, const QStringList& wrapper = {})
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
            result.target = QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
        else if (kind == QLatin1String("file"))
            result.listed.insert(text.section('\t', 0, 0),
                                 QByteArray::fromBase64(text.section('\t', 1).toLatin1()));
        else if (kind == QLatin1String("step failed"))
            result.failure = text;
    }
    if (result.failure.isEmpty() &&
        (child.exitStatus() != QProcess::NormalExit || (child.exitCode() != 0 && lines.isEmpty())))
        result.failure = wrapper.join(' ') + QStringLiteral(" ended with code ") +
                         QString::number(child.exitCode());
    return result;
}

// File > Export To Word in this process, answering Yes to replacing the
// file; the message shown where it failed.
QString ExportHere(TempMythfolio& file, const QString& target)
{
    FileDialog::setTestMode(true);
    MessageBox::setTestMode(true);
    FileDialog::setNextFileName(target);
    MessageBox::setNextAnswer(true);
    if (WordExport::Run(file.ptr(), file.path(), [](const QString&) {}))
        return QString();
    return MessageBox::lastMessage();
}

const QString kReplaceQuestion = QStringLiteral("%1 already exists.\nDo you want to replace it?");

// Why an export did not start, after the work folder's name.
const QString kKeptChanging =
    QStringLiteral(" was made and removed again by other exports to this file each time this one "
                   "looked at it. Wait until they have finished, then export again.");

} // namespace

class TestExportDisk : public QObject {
    Q_OBJECT

    QTemporaryDir mFolder;

private slots:
    // An export that fills the disk names its file and says the disk is
    // full, whatever its writer's own words were; the old export stays whole
    // and nothing is left beside it.
    void fullDisk_data() { AddMenuExportKinds(); }
    void fullDisk()
    {
        QFETCH(QString, kind);
        TempMythfolio file;
        AddLongWorlds(file.db());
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
    // old export stays as it was. Removing it never leaves the leftover's
    // own disk: a disk mounted inside it and a folder of the writer's shown
    // inside it keep every byte, on a kernel that says which folder is a
    // disk's top and on one that does not.
    void leftoverThatCannotBeRemoved_data()
    {
        QTest::addColumn<QStringList>("kernel");
        QTest::newRow("kernel that tells a disk's top") << QStringList();
        QTest::newRow("kernel before Linux 5.8") << QStringList{"old-kernel"};
        QTest::newRow("kernel before Linux 5.8, disk without file handles")
            << QStringList{"old-kernel", "no-handles"};
    }
    void leftoverThatCannotBeRemoved()
    {
        QFETCH(QStringList, kernel);
        TempMythfolio file;
        const QString folder = mFolder.filePath("busy");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Busy.docx";
        WriteFile(target, "old document");
        QVERIFY(LeaveKilledExport(target));
        const QString left = target + ".unfinished";
        // On the leftover's disk, so that only the mount tells it apart.
        const QString writer = mFolder.filePath("writer");
        WriteFiles(writer, {{"outline.txt", "Act one: the map is stolen."},
                            {"drafts/draft1.txt", "It was a dark and stormy night."}});
        const Files writersFiles = FilesUnder(writer);
        // A disk mounted on a folder inside it keeps that folder in use.
        const ChildExport child = RunInChild(
            QStringList{"mount", left + "/inner", "size=64k", "precious", left + "/inner", "bind",
                        writer, left + "/bound"} +
                kernel +
                QStringList{"export", "docx", file.path(), target, "list", left + "/inner"},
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
        const QString lostOnDisk = Lost(kPrecious, child.listed);
        const QString lostOfWriter = Lost(writersFiles, FilesUnder(writer));
        QVERIFY2(lostOnDisk.isEmpty() && lostOfWriter.isEmpty(),
                 qPrintable("removing the leftover went beyond its own disk: lost from the disk "
                            "mounted inside it: [" +
                            lostOnDisk + "], lost from the writer's folder shown inside it: [" +
                            lostOfWriter + "]"));
        // Still marked as an export's: once nothing holds it, the next
        // export removes it.
        const QString failure = ExportHere(file, target);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"Busy.docx"}));
    }

    // A disk someone mounts in the folder an export works in, while it runs,
    // keeps its files, and the export still lands. The folder it cannot
    // remove keeps its mark, so that the next export, once the disk is gone,
    // knows it for an export's and removes it.
    void diskMountedInTheWorkFolder()
    {
        TempMythfolio file;
        const QString folder = mFolder.filePath("mounted");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Tales.docx";
        const QString work = target + ".unfinished";
        const ChildExport child = RunInChild(
            {"export-mounting", file.path(), target, "list", work + "/inner"}, PrivateMounts());
        if (!child.failure.isEmpty())
            QSKIP(qPrintable("no private disk can be mounted here: " + child.failure));
        QCOMPARE(child.messages, QStringList());
        QCOMPARE(child.statuses, QStringList({"Exported to Word: " + target}));
        QVERIFY(child.target.startsWith("PK"));
        const QString lostOnDisk = Lost(kPrecious, child.listed);
        QVERIFY2(lostOnDisk.isEmpty(),
                 qPrintable("cleaning up after the export removed files of the disk mounted in "
                            "its work folder: " +
                            lostOnDisk));
        // The disk went with the child; the folder it was mounted in stays.
        QVERIFY2(QFileInfo(work + "/.mythfolio-export").isFile(),
                 "the work folder that could not be removed lost its mark, so no later export "
                 "can tell it from a folder of the writer's");
        const QString failure = ExportHere(file, target);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"Tales.docx"}));
    }

    // A folder that takes new files but cannot be listed takes the export
    // too: once the new file is in place, the export has landed and says so.
    void folderThatCannotBeRead()
    {
        TempMythfolio file;
        const QString folder = mFolder.filePath("write-only");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Tales.docx";
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
        // The administrator reads any folder; a writer does not.
        const ChildExport child =
            RunInChild({"no-override", "export", "docx", file.path(), target});
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
        QVERIFY2(child.messages.isEmpty(),
                 qPrintable("a landed export is shown as failed: " + child.messages.join('\n')));
        QCOMPARE(child.statuses, QStringList({"Exported to Word: " + target}));
        QVERIFY(ReadFile(target).startsWith("PK"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"Tales.docx"}));
    }

    // A disk that reports no sizes (FUSE and some network disks; here a
    // tmpfs with size=0) is not full: a writer's failure there is shown in
    // the writer's own words, as the same failure is on a disk that reports
    // its sizes.
    void diskWithoutSizes_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QStringList>("failure");
        // The writers' words for it are no more than "Unknown error", as
        // for a full disk.
        QTest::newRow("document larger than a file may be")
            << "disk-with-a-file-limit" << QStringList{"file-size", "65536"};
        const QString notALibrary = mFolder.filePath("not-a-library.so");
        WriteFile(notALibrary, "not the export library");
        QTest::newRow("writers' library broken")
            << "disk-beside-a-broken-library"
            << QStringList{"bind", notALibrary,
                           QCoreApplication::applicationDirPath() + "/libmythfolio_export.so"};
    }
    void diskWithoutSizes()
    {
        QFETCH(QString, disk);
        QFETCH(QStringList, failure);
        TempMythfolio file;
        AddLongWorlds(file.db());
        // Each disk at the same place in a child of its own, so that both
        // messages name the same target.
        const QString target = mFolder.filePath(disk + "/Tales.docx");
        const auto exportOnDisk = [&](const QString& size) {
            return RunInChild(QStringList{"mount", mFolder.filePath(disk), size} + failure +
                                  QStringList{"export", "docx", file.path(), target},
                              PrivateMounts());
        };
        const ChildExport sized = exportOnDisk("size=64m");
        if (!sized.failure.isEmpty())
            QSKIP(qPrintable("no private disk can be mounted here: " + sized.failure));
        QCOMPARE(sized.messages.size(), 1);
        const QString writersOwn = sized.messages.first();
        QVERIFY2(writersOwn.startsWith("Export failed: " + target + ": ") &&
                     !writersOwn.contains("disk is full"),
                 qPrintable("not a writer's own failure: " + writersOwn));

        const ChildExport sizeless = exportOnDisk("size=0");
        QVERIFY2(sizeless.failure.isEmpty(), qPrintable(sizeless.failure));
        QCOMPARE(sizeless.messages, QStringList({writersOwn}));
        QCOMPARE(sizeless.statuses, QStringList());
        QCOMPARE(sizeless.entries, QStringList());
    }

    // A document that the system lets grow no larger than a size (a
    // file-size limit whose signal is ignored) fails its export with every
    // writer, however little of it the writer's own temporary files kept:
    // the old file stays and no export claims to have landed.
    void documentLargerThanAFileMayBe_data() { AddMenuExportKinds(); }
    void documentLargerThanAFileMayBe()
    {
        QFETCH(QString, kind);
        TempMythfolio file;
        AddLongWorlds(file.db());
        const QString folder = mFolder.filePath("limited-" + kind);
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Tales." + kind;
        WriteFile(target, "old document");
        const ChildExport child =
            RunInChild({"file-size", "65536", "export", kind, file.path(), target});
        QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
        QCOMPARE(child.statuses, QStringList());
        QCOMPARE(child.messages.size(), 2); // the question, then the failure
        QVERIFY2(child.messages.at(1).startsWith("Export failed: " + target + ": "),
                 qPrintable(child.messages.at(1)));
        QCOMPARE(child.target, QString("old document"));
        QCOMPARE(child.entries, QStringList({"Tales." + kind}));
    }

    // The program watches the file-size limit as it runs: an export whose
    // document grows past it says so, whatever its writer's own words.
    void documentLargerThanAFileMaySaysWhy_data() { AddMenuExportKinds(); }
    void documentLargerThanAFileMaySaysWhy()
    {
        QFETCH(QString, kind);
        TempMythfolio file;
        AddLongWorlds(file.db());
        const QString folder = mFolder.filePath("watched-" + kind);
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Tales." + kind;
        WriteFile(target, "old document");
        const ChildExport child =
            RunInChild({"file-size-watched", "65536", "export", kind, file.path(), target});
        QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
        QCOMPARE(child.statuses, QStringList());
        QCOMPARE(child.messages, QStringList({kReplaceQuestion.arg("Tales." + kind),
                                              "Export failed: " + target + ": File too large"}));
        QCOMPARE(child.target, QString("old document"));
        QCOMPARE(child.entries, QStringList({"Tales." + kind}));
    }

    // "Exported" is shown only once the folder that holds the new file is
    // flushed to the disk, after the file took the old one's place: a power
    // cut cannot bring the old export back after the writer was told of the
    // new one. A folder that may not be read cannot be flushed by itself:
    // its whole disk is.
    void exportedOnlyOnceOnTheDisk_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("folder that can be read") << true;
        QTest::newRow("folder that cannot be read") << false;
    }
    void exportedOnlyOnceOnTheDisk()
    {
        QFETCH(bool, readable);
        TempMythfolio file;
        const QString folder = mFolder.filePath(readable ? "flushed" : "flushed-write-only");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Flushed.docx";
        WriteFile(target, "old document");
        const QString trace = mFolder.filePath("export.strace");
        // LeakSanitizer, where the tests are built with it, cannot run in a
        // traced process.
        const QString sanitizer =
            "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0";
        // The administrator reads any folder; a writer does not.
        if (!readable)
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
        const ChildExport child = RunInChild(
            (readable ? QStringList() : QStringList{"no-override"}) +
                QStringList{"export", "docx", file.path(), target},
            {"env", sanitizer, "strace", "-f", "-qq", "-o", trace, "-e",
             "trace=rename,renameat,renameat2,open,openat,close,fsync,fdatasync,syncfs,write"});
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
        QCOMPARE(child.statuses, QStringList({"Exported to Word: " + target}));

        // The system calls as strace wrote them, one a line.
        const QString calls = QString::fromUtf8(ReadFile(trace));
        const qsizetype renamed = calls.indexOf(
            QRegularExpression("rename\\w*\\([^\\n]*\"Flushed.docx\", [^\\n]*\"" +
                               QRegularExpression::escape(target) + "\"[^\\n]*\\) = 0"));
        QVERIFY2(renamed >= 0, "no rename of the complete document over the target");
        const qsizetype shown = calls.indexOf("write(1, \"status: Exported to Word");
        QVERIFY2(shown > renamed, "\"Exported\" is shown before the new file is in place");
        // The folder may be opened before the rename or after it; what
        // counts is that a descriptor of it, or of anything on its disk for
        // the whole disk, is flushed in between.
        const QString escapedFolder = QRegularExpression::escape(folder);
        const QRegularExpression openedFolder(
            "open\\w*\\([^\\n]*\"" + escapedFolder +
            "\", O_RDONLY[^\\n]*O_DIRECTORY[^\\n]*\\) = (?<descriptor>\\d+)");
        const QRegularExpression openedOnItsDisk("open\\w*\\([^\\n]*\"" + escapedFolder +
                                                 "(/[^\"]*)?\", [^\\n]*\\) = (?<descriptor>\\d+)");
        // Whether `descriptor`, at offset `at` of the trace, is one that an
        // open matching `opened` returned and that was not closed since.
        const auto holds = [&](const QRegularExpression& opened, const QString& descriptor,
                               qsizetype at) {
            qsizetype since = -1;
            for (auto open = opened.globalMatch(calls.left(at)); open.hasNext();) {
                const QRegularExpressionMatch match = open.next();
                if (match.captured("descriptor") == descriptor)
                    since = match.capturedEnd();
            }
            return since >= 0 &&
                   !calls.mid(since, at - since)
                        .contains(QRegularExpression("close\\(" + descriptor + "\\) *= 0"));
        };
        const QString beforeShown = calls.left(shown);
        bool flushed = false;
        for (auto sync = QRegularExpression("(fsync|syncfs)\\((\\d+)\\) *= 0")
                             .globalMatch(beforeShown, renamed);
             sync.hasNext() && !flushed;) {
            const QRegularExpressionMatch match = sync.next();
            flushed = holds(match.captured(1) == "fsync" ? openedFolder : openedOnItsDisk,
                            match.captured(2), match.capturedStart());
        }
        QVERIFY2(flushed, "the target's folder is not flushed between the rename and \"Exported\"");
    }

    // Two exports of one file at the same moment, again and again, each of
    // which fails once it has written its document, so that its folder
    // comes and goes as often as can be. Each is told, if anything, that the
    // other is under way or kept making and removing the folder; none takes
    // the folder that the other is making or removing for one of the
    // writer's, and nothing is left behind.
    void exportsOfOneFileAtTheSameMoment()
    {
        const QString folder = mFolder.filePath("together");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Tales.docx";
        const std::set<std::string> otherExport{
            (target + ": another export to this file is under way").toStdString(),
            (target + ": " + target + ".unfinished" + kKeptChanging).toStdString()};
        // Any other messages, each with how often it was shown.
        using Told = QMap<QString, int>;
        const auto exportAgainAndAgain = [&](Told& told) {
            for (int attempt = 0; attempt < 3000; ++attempt) {
                try {
                    const ExportWorkFolder work(target);
                    QFile document(work.DocumentPath());
                    if (!document.open(QIODevice::WriteOnly) || document.write("half") < 0)
                        ++told["not written: " + document.errorString()];
                } catch (const std::exception& e) {
                    if (!otherExport.count(e.what()))
                        ++told[QString::fromUtf8(e.what())];
                }
            }
        };
        Told toldFirst;
        Told toldSecond;
        std::thread second(exportAgainAndAgain, std::ref(toldSecond));
        exportAgainAndAgain(toldFirst);
        second.join();
        QCOMPARE(toldFirst, Told());
        QCOMPARE(toldSecond, Told());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // Other exports that make and remove the work folder again each time
    // this one has looked at it use up its rounds: it says so, and leaves
    // their folders alone.
    void workFolderKeptChanging()
    {
        TempMythfolio file;
        const QString folder = mFolder.filePath("changing");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/Tales.docx";
        const QString name = target + ".unfinished";
        QVERIFY(LeaveKilledExport(target));
        const Files left = FilesUnder(name);
        // Just as the export locks a killed export's folder, that folder is
        // taken away and another killed export's stands in its place.
        int taken = 0;
        gBeforeEachLock = [&] {
            QVERIFY(QDir().rename(name, folder + "/taken-" + QString::number(++taken)));
            QVERIFY(LeaveKilledExport(target));
        };
        const QString failure = ExportHere(file, target);
        gBeforeEachLock = nullptr;
        QCOMPARE(failure, "Export failed: " + target + ": " + name + kKeptChanging);
        QVERIFY(taken > 0);
        for (int n = 1; n <= taken; ++n)
            QCOMPARE(FilesUnder(folder + "/taken-" + QString::number(n)), left);
        QCOMPARE(FilesUnder(name), left);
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
