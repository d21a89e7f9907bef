// The File menu's exports onto disks with too little room, from too small
// for anything to room enough, the way a writer's disk fills up: at every
// size an export either lands whole, holding all that the same export to a
// roomy disk holds, or fails and leaves the disk as it found it: the old
// file byte for byte, nothing beside it, no file of the export's still open
// and the disk's free room what it was.
//
// The exports run in a child: this same executable started again (see
// ChildProcess.h) in a private mount namespace, where it mounts one small
// disk after another.

#include "robustness/ChildProcess.h"
#include "support/ChildSteps.h"
#include "support/FileBytes.h"
#include "support/LongWorlds.h"
#include "support/MenuExport.h"
#include "support/OpenFiles.h"
#include "support/TempMythfolio.h"
#include "support/ToolRun.h"
#include "support/ZipReader.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <SQLiteCpp/Database.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace {

const QByteArray kOldDocument = "old document";

// Disk sizes in KiB, from `first` to `last` in steps of `step`.
QList<int> DiskSizes(int first, int last, int step)
{
    QList<int> sizes;
    for (int kib = first; kib <= last; kib += step)
        sizes << kib;
    return sizes;
}

// The disk's free room in bytes, or -1 where it cannot be read.
qint64 FreeRoom(const QString& folder)
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bfree) * qint64(disk.f_frsize);
}

// Child: for each "export-onto DISK KIB KIND MYTHFOLIO COPY" of its command
// line, mounts a tmpfs of KIB KiB at DISK, writes an old file at
// DISK/Tales.KIND, exports the mythfolio over it (answering Yes to
// replacing it), copies what stands at the target to COPY and unmounts the
// disk. Reports, a line each, prefixed with KIB and a tab: the status line,
// the messages, what stands beside the target, the files still open on the
// disk, its free room before and after the export and whether it could be
// unmounted.
int RunChild(QStringList steps)
{
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    while (steps.size() >= 6 && steps.first() == QLatin1String("export-onto")) {
        const QStringList step = steps.mid(0, 6);
        steps = steps.mid(6);
        const QString disk = step[1];
        const QString kib = step[2];
        const QString kind = step[3];
        const QString mythfolio = step[4];
        const QString target = disk + QStringLiteral("/Tales.") + kind;
        const auto report = [&kib](const QString& what, const QString& text) {
            ChildProcess::ReportLine(kib + QLatin1Char('\t') + what + QStringLiteral(": ") +
                                     QString(text).replace('\n', QLatin1String("\\n")));
        };
        if (!MountDisk(disk, QStringLiteral("size=%1k").arg(kib))) {
            ChildProcess::ReportLine(QStringLiteral("step failed: mount ") + disk + ": " +
                                     QString::fromLocal8Bit(strerror(errno)));
            return 3;
        }
        WriteFile(target, kOldDocument);
        report(QStringLiteral("free before"), QString::number(FreeRoom(disk)));

        MessageBox::clearShown();
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true);
        SQLite::Database db(mythfolio.toStdString(), SQLite::OPEN_READONLY);
        MenuExportOfKind(kind)(&db, mythfolio, [&](const QString& status) {
            report(QStringLiteral("status"), status);
        });

        report(QStringLiteral("free after"), QString::number(FreeRoom(disk)));
        for (const QString& message : MessageBox::shownMessages())
            report(QStringLiteral("message"), message);
        for (const QString& entry :
             QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            report(QStringLiteral("entry"), entry);
        for (const QString& file : OpenFilesUnder(disk))
            report(QStringLiteral("open"), file);
        QFile::remove(step[5]);
        QFile::copy(target, step[5]);
        const bool unmounted = ::umount2(QFile::encodeName(disk).constData(), 0) == 0;
        report(QStringLiteral("unmount"),
               unmounted ? QStringLiteral("done") : QString::fromLocal8Bit(strerror(errno)));
    }
    return steps.isEmpty() ? 0 : 3;
}

// What the child saw of the export onto one disk.
struct ExportOnto {
    QStringList statuses;
    QStringList messages;
    QStringList entries;
    QStringList openFiles;
    qint64 freeBefore = -1;
    qint64 freeAfter = -1;
    QString unmount;
};

// Runs the exports of `steps` in one child; their reports by disk size, or
// why the child could not set up its disks in `failure`.
QMap<int, ExportOnto> RunInChild(const QStringList& steps, QString& failure)
{
    QMap<int, ExportOnto> seen;
    QProcess child;
    if (!ChildProcess::Start(child, QStringLiteral("export-room"), steps, PrivateMounts())) {
        failure = QStringLiteral("unshare: ") + child.errorString();
        return seen;
    }
    child.waitForFinished(-1);
    for (const QString& line :
         QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("step failed: "))) {
            failure = line.mid(13);
            continue;
        }
        ExportOnto& onto = seen[line.section('\t', 0, 0).toInt()];
        const QString report = line.section('\t', 1);
        const QString what = report.section(QStringLiteral(": "), 0, 0);
        const QString text =
            report.section(QStringLiteral(": "), 1).replace(QLatin1String("\\n"), "\n");
        if (what == QLatin1String("status"))
            onto.statuses << text;
        else if (what == QLatin1String("message"))
            onto.messages << text;
        else if (what == QLatin1String("entry"))
            onto.entries << text;
        else if (what == QLatin1String("open"))
            onto.openFiles << text;
        else if (what == QLatin1String("free before"))
            onto.freeBefore = text.toLongLong();
        else if (what == QLatin1String("free after"))
            onto.freeAfter = text.toLongLong();
        else if (what == QLatin1String("unmount"))
            onto.unmount = text;
    }
    if (failure.isEmpty() && (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0))
        failure = QStringLiteral("the child ended with code %1").arg(child.exitCode());
    return seen;
}

// Why `xml` is not a well-formed XML document, or empty text.
QString XmlError(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// What a person reading `file` would find different from `reference`, the
// same export to a roomy disk; empty where nothing is. Every XML part of a
// package must be well-formed and hold what the reference's holds: every
// part but the one that stamps the time it was made, byte for byte. A PDF
// must hold the same text on the same pages.
QString ContentDifference(const QString& kind, const QString& file, const QString& reference)
{
    if (kind == QLatin1String("pdf")) {
        const ToolRun text = RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        if (text.exitCode != 0)
            return QStringLiteral("pdftotext cannot read it");
        if (text.output != RunTool(QStringLiteral("pdftotext"), {reference, "-"}).output)
            return QStringLiteral(
                "its text or pages differ from the same export's on a roomy disk");
        return QString();
    }
    const ZipReader package(file);
    const ZipReader roomy(reference);
    if (!package.isOpen())
        return QStringLiteral("it is no zip package");
    if (package.entryNames() != roomy.entryNames())
        return QStringLiteral("its parts are ") + package.entryNames().join(", ");
    for (const QString& part : roomy.entryNames()) {
        const QByteArray bytes = package.entry(part);
        if (part.endsWith(QLatin1String(".xml")) || part.endsWith(QLatin1String(".rels"))) {
            const QString error = XmlError(bytes);
            if (!error.isEmpty())
                return part + QStringLiteral(" is not well-formed: ") + error;
        }
        if (part != QLatin1String("docProps/core.xml") && bytes != roomy.entry(part))
            return part + QStringLiteral(" differs from the same export's on a roomy disk (%1 "
                                         "bytes, not %2)")
                              .arg(bytes.size())
                              .arg(roomy.entry(part).size());
    }
    return QString();
}

// A story with a little in most sections and worlds of long lore: `count`
// worlds of `length` characters each.
void AddStory(TempMythfolio& file, int length, int count)
{
    file.insert("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Fantasy', "
                "'Tone: Dark; Mood: Tense; Voice Styles: None selected; Pacing: Slow')");
    const qint64 ada =
        file.insert("INSERT INTO Characters (Name, Role) VALUES ('Ada', 'Cartographer')");
    file.insert("INSERT INTO Timeline (Event_Title, Event_Date, Order_Index) VALUES ('The map "
                "is stolen', 'Spring', 1)");
    AddLongWorlds(file.db(), length, count);
    file.insert("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
                "Target_Record_ID, Link_Label) VALUES (2, " +
                std::to_string(ada) + ", 0, 1, 'Born on')");
}

// What a person would find wrong after the export of `kind` onto a disk of
// `kib` KiB; empty where nothing is. An export that landed must hold what
// `reference` holds; one that failed must say so, in `failure` where that
// is given, and leave the disk as it found it.
QStringList WrongAfter(const ExportOnto& onto, const QString& kind, const QString& folder,
                       const QString& copy, const QString& reference, const QString& failure)
{
    const QString name = "Tales." + kind;
    const QString question = name + " already exists.\nDo you want to replace it?";
    QStringList wrong;
    if (!onto.openFiles.isEmpty())
        wrong << QString("%1 files of the export still open, such as %2")
                     .arg(onto.openFiles.size())
                     .arg(onto.openFiles.first());
    if (onto.unmount != QLatin1String("done"))
        wrong << "the disk could not be unmounted (" + onto.unmount + ")";
    if (onto.entries != QStringList{name})
        wrong << "beside the target: " + onto.entries.join(", ");
    if (!onto.statuses.isEmpty()) {
        const QString difference = ContentDifference(kind, copy, reference);
        if (onto.statuses.size() != 1 || onto.messages != QStringList{question})
            wrong << "shown: " + (onto.statuses + onto.messages).join(" / ");
        else if (!difference.isEmpty())
            wrong << "\"" + onto.statuses.first() + "\", but " + difference;
        return wrong;
    }
    const QString failed = "Export failed: " + folder + "/" + name + ": ";
    if (onto.messages.size() != 2 || onto.messages.first() != question ||
        !onto.messages.last().startsWith(failed) ||
        (!failure.isEmpty() && onto.messages.last() != failed + failure))
        wrong << "shown: " + onto.messages.join(" / ");
    if (ReadFile(copy) != kOldDocument)
        wrong << "the old file did not stay as it was";
    if (onto.freeAfter != onto.freeBefore)
        wrong << QString("the disk's free room went from %1 to %2 bytes")
                     .arg(onto.freeBefore)
                     .arg(onto.freeAfter);
    return wrong;
}

const QString kDiskFull =
    QStringLiteral("the disk is full. Free some space on it, then export again.");

} // namespace

class TestExportRoom : public QObject {
    Q_OBJECT

    QTemporaryDir mFolder;

    // Exports `file` as `kind` onto a disk of each of `sizes`, in a child,
    // and checks what a person finds after each export (WrongAfter).
    void ExportOntoDisks(TempMythfolio& file, const QString& kind, const QList<int>& sizes,
                         const QString& failure = QString())
    {
        // Each test's own files.
        const QString folder = mFolder.filePath(QTest::currentTestFunction() + kind);
        QVERIFY(QDir().mkpath(folder));
        const QString reference = folder + "/roomy." + kind;
        FileDialog::setTestMode(true);
        MessageBox::setTestMode(true);
        FileDialog::setNextFileName(reference);
        QVERIFY2(MenuExportOfKind(kind)(file.ptr(), file.path(), [](const QString&) {}),
                 qPrintable(MessageBox::lastMessage()));

        const auto disk = [&](int kib) { return QString("%1/disk-%2").arg(folder).arg(kib); };
        const auto copy = [&](int kib) {
            return QString("%1/%2.%3").arg(folder).arg(kib).arg(kind);
        };
        QStringList steps;
        for (const int kib : sizes)
            steps << "export-onto" << disk(kib) << QString::number(kib) << kind << file.path()
                  << copy(kib);
        QString setUp;
        const QMap<int, ExportOnto> seen = RunInChild(steps, setUp);
        if (setUp.startsWith("mount ") || setUp.startsWith("unshare"))
            QSKIP(qPrintable("no private disk can be mounted here: " + setUp));
        QVERIFY2(setUp.isEmpty(), qPrintable(setUp));

        QStringList faults;
        int landed = 0;
        for (const int kib : sizes) {
            const ExportOnto onto = seen.value(kib);
            landed += onto.statuses.isEmpty() ? 0 : 1;
            const QStringList wrong =
                WrongAfter(onto, kind, disk(kib), copy(kib), reference, failure);
            if (!wrong.isEmpty())
                faults << QString("%1 KiB: %2").arg(kib).arg(wrong.join("; "));
        }
        // A line for each size, as a test's own message is cut short.
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("wrong at %1 of %2 disk sizes, as above")
                                                  .arg(faults.size())
                                                  .arg(sizes.size())));
        // Not a table of nothing but failures, and the roomiest disk takes it.
        QVERIFY2(landed > 0 && landed < sizes.size(),
                 qPrintable(QString("%1 of %2 exports landed").arg(landed).arg(sizes.size())));
        QVERIFY(!seen.value(sizes.last()).statuses.isEmpty());
    }

private slots:
    // A story whose worlds hold some 190 kB of lore, onto disks from too
    // small for anything to room enough, in steps small enough that several
    // fall between the size of the worlds sheet's rows and twice that.
    void smallDisks_data() { AddMenuExportKinds(); }
    void smallDisks()
    {
        QFETCH(QString, kind);
        TempMythfolio file;
        AddStory(file, 4000, 48);
        ExportOntoDisks(file, kind, DiskSizes(16, 512, 16));
    }

    // A workbook far larger than the room a failed export leaves on the
    // disk: the room is back by the time the export has failed, but the
    // message still says that the disk is full.
    void largeWorkbookOnANearlyFullDisk()
    {
        TempMythfolio file;
        AddStory(file, 16000, 400);
        ExportOntoDisks(file, "xlsx", DiskSizes(6656, 13312, 512), kDiskFull);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!ChildProcess::Role().isEmpty())
        return RunChild(QCoreApplication::arguments().mid(1));
    TestExportRoom test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_export_room.moc"
