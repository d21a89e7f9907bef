#include "app/ExportCommand.h"
#include "app/ExportLibrary.h"
#include "app/ExportWorkFolder.h"
#include "data/FileTypeGroup1.h"
#include "support/FileBytes.h"
#include "support/KilledExport.h"
#include "support/MenuExport.h"
#include "support/ScopedTempFolder.h"
#include "support/TempMythfolio.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace {

// How the disk under test locks files.
enum class Locks {
    Local,   // as a local disk does
    Network, // as a network file system: a descriptor not open for writing takes no lock
    None,    // not at all
};
Locks gLocks = Locks::Local;
// Runs once, just before the next lock is taken: another export at its
// worst moment.
std::function<void()> gBeforeNextLock;

} // namespace

Q_DECLARE_METATYPE(Locks)

// Every lock the program takes goes through here, in this executable only.
extern "C" int flock(int descriptor, int operation) noexcept
{
    if (const auto step = std::exchange(gBeforeNextLock, nullptr))
        step();
    if (gLocks == Locks::None) {
        errno = ENOLCK;
        return -1;
    }
    if (gLocks == Locks::Network && (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, descriptor, operation));
}

namespace {

// The save dialog's question when the person keeps the suggested name.
const QString kReplaceQuestion =
    QStringLiteral("Tales.docx already exists.\nDo you want to replace it?");

ExportCommand WordCommand()
{
    return {QStringLiteral("Export Mythfolio to Word"), QStringLiteral(".docx"),
            FileTypeGroup1::Docx(), QStringLiteral("Exported to Word: ")};
}

// The refusal of an export to `target` where `folder` stands in its way.
QString InTheWay(const QString& target, const QString& folder)
{
    return "Export failed: " + QDir::toNativeSeparators(target) + ": " +
           QDir::toNativeSeparators(folder) +
           " is in the way: it was not made by an export. Move or rename it, then export again.";
}

} // namespace

// The protocol every export of the File menu shares: the old file is replaced
// only by a complete new one, and every outcome is shown once.
class TestExportCommand : public QObject {
    Q_OBJECT

    QTemporaryDir* mFolder = nullptr; // where the person saves
    QTemporaryDir* mTemp = nullptr;   // TMPDIR during the export
    QStringList mStatus;
    QStringList mWrittenTo;

    bool Export(SQLite::Database* db, const std::function<void(const QString&)>& write)
    {
        const ScopedTempFolder tempFolder(mTemp->path());
        return RunExport(
            db, "/stories/Tales.Mythfolio", WordCommand(),
            [&](const QString& path) {
                mWrittenTo << path;
                write(path);
            },
            [this](const QString& status) { mStatus << status; });
    }

    // Tales.docx holds an old document, which the person chooses and agrees
    // to replace.
    QString ReplaceAnOldDocument()
    {
        const QString target = mFolder->filePath("Tales.docx");
        WriteFile(target, "old document");
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true);
        return target;
    }

    // The disks whose locks an export relies on, as table rows.
    static void AddDisksThatLock()
    {
        QTest::addColumn<Locks>("locks");
        QTest::newRow("local disk") << Locks::Local;
        QTest::newRow("network disk") << Locks::Network;
    }

    QStringList Leftovers() const
    {
        return QDir(mTemp->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // What the person sees in the folder of the target.
    QStringList Folder() const
    {
        return QDir(mFolder->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        FileTypeGroup1::Build();
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }
    void init()
    {
        mFolder = new QTemporaryDir;
        mTemp = new QTemporaryDir;
        mStatus.clear();
        mWrittenTo.clear();
        MessageBox::clearShown();
        FileDialog::clear();
        gLocks = Locks::Local;
        gBeforeNextLock = nullptr;
    }
    void cleanup()
    {
        delete mFolder;
        delete mTemp;
    }

    void refusedWithoutAMythfolio()
    {
        QVERIFY(!Export(nullptr, [](const QString&) {}));
        QCOMPARE(MessageBox::shownMessages(), QStringList({"No mythfolio is currently loaded."}));
        QVERIFY(FileDialog::requests().isEmpty());
        QVERIFY(mWrittenTo.isEmpty());
        QVERIFY(mStatus.isEmpty());
    }

    void cancelChangesNothing()
    {
        TempMythfolio file;
        const QString target = mFolder->filePath("Tales.docx");
        WriteFile(target, "old");
        FileDialog::setNextFileName(QString());
        QVERIFY(!Export(file.ptr(), [](const QString&) {}));

        QCOMPARE(FileDialog::requests().size(), 1);
        const FileDialog::Request request = FileDialog::requests().first();
        QVERIFY(request.save);
        QCOMPARE(request.title, QString("Export Mythfolio to Word"));
        QCOMPARE(request.suggestedName, QString("Tales.docx"));
        QCOMPARE(request.filter, FileTypeGroup1::Docx()->DialogFilter());
        QVERIFY(mWrittenTo.isEmpty());
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(ReadFile(target), QByteArray("old"));
    }

    void successReplacesTheOldFile_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("new file") << false;
        QTest::newRow("over an old file") << true;
    }
    void successReplacesTheOldFile()
    {
        QFETCH(bool, oldFile);
        TempMythfolio file;
        const QString target = mFolder->filePath("Tales.docx");
        const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner;
        if (oldFile) {
            WriteFile(target, "old document");
            QVERIFY(QFile::setPermissions(target, kept));
            MessageBox::setNextAnswer(true); // replace it
        }
        FileDialog::setNextFileName(target);
        QStringList folderWhileWriting;
        QByteArray targetWhileWriting;
        QVERIFY(Export(file.ptr(), [&](const QString& path) {
            WriteFile(path, "new");
            folderWhileWriting = Folder();
            targetWhileWriting = ReadFile(target);
        }));

        // The document is built beside the target, under a name that says
        // it is unfinished, while the old one stays whole.
        QCOMPARE(folderWhileWriting, oldFile ? QStringList({"Tales.docx", "Tales.docx.unfinished"})
                                             : QStringList({"Tales.docx.unfinished"}));
        QCOMPARE(targetWhileWriting,
                 oldFile ? QByteArray("old document") : QByteArray("<missing>"));
        QCOMPARE(ReadFile(target), QByteArray("new"));
        if (oldFile)
            QCOMPARE(QFile::permissions(target) & QFile::Permissions(0x7077), kept);
        QCOMPARE(mStatus, QStringList({"Exported to Word: " + QDir::toNativeSeparators(target)}));
        QCOMPARE(MessageBox::shownMessages(),
                 oldFile ? QStringList{kReplaceQuestion} : QStringList());
        QCOMPARE(Leftovers(), QStringList());
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // A link at the target is kept: the file it points to gets the export.
    void linkedTargetKeepsItsLink()
    {
        TempMythfolio file;
        const QString real = mTemp->filePath("Tales.docx");
        WriteFile(real, "old document");
        const QString target = mFolder->filePath("Tales.docx");
        QVERIFY(QFile::link(real, target));
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true); // replace it
        QVERIFY(Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QCOMPARE(QFileInfo(target).symLinkTarget(), real);
        QCOMPARE(ReadFile(real), QByteArray("new"));
        QCOMPARE(Leftovers(), QStringList({"Tales.docx"}));
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // What an export that was killed left beside its target goes with the
    // next export to it, on any disk.
    void killedExportsLeftoversAreRemoved_data() { AddDisksThatLock(); }
    void killedExportsLeftoversAreRemoved()
    {
        QFETCH(Locks, locks);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        QVERIFY(LeaveKilledExport(target));
        QCOMPARE(Folder(), QStringList({"Tales.docx", "Tales.docx.unfinished"}));
        gLocks = locks;
        QVERIFY2(Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(ReadFile(target), QByteArray("new"));
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // A second window exporting to the same file while the first one writes
    // is refused, and the first export lands whole, on any disk.
    void secondExportToTheSameFileIsRefused_data() { AddDisksThatLock(); }
    void secondExportToTheSameFileIsRefused()
    {
        QFETCH(Locks, locks);
        gLocks = locks;
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        bool secondDone = true;
        QByteArray firstWhileSecond;
        QVERIFY2(Export(file.ptr(),
                        [&](const QString& path) {
                            WriteFile(path, "first, half");
                            FileDialog::setNextFileName(target);
                            MessageBox::setNextAnswer(true); // replace it
                            secondDone = Export(file.ptr(), [](const QString& second) {
                                WriteFile(second, "second");
                            });
                            firstWhileSecond = ReadFile(path);
                            WriteFile(path, "first, whole");
                        }),
                 qPrintable(MessageBox::lastMessage()));
        QVERIFY(!secondDone);
        QCOMPARE(MessageBox::shownMessages().at(2),
                 "Export failed: " + QDir::toNativeSeparators(target) +
                     ": another export to this file is under way");
        QCOMPARE(firstWhileSecond, QByteArray("first, half"));
        QCOMPARE(ReadFile(target), QByteArray("first, whole"));
        QCOMPARE(mStatus, QStringList({"Exported to Word: " + QDir::toNativeSeparators(target)}));
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // Where the disk takes no lock at all, an export still runs, but a
    // folder left by another export is not removed: nothing tells whether
    // that export still runs.
    void diskWithoutLocks()
    {
        gLocks = Locks::None;
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        QVERIFY2(Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(ReadFile(target), QByteArray("new"));
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));

        const QString left = target + ".unfinished";
        QVERIFY(LeaveKilledExport(target));
        const auto before = FilesUnder(left);
        MessageBox::setNextAnswer(true); // replace it
        FileDialog::setNextFileName(target);
        QVERIFY(!Export(file.ptr(), [](const QString& path) { WriteFile(path, "newer"); }));
        QCOMPARE(MessageBox::lastMessage(),
                 "Export failed: " + QDir::toNativeSeparators(target) + ": " +
                     QDir::toNativeSeparators(left) +
                     " was left by an export, and this disk can not tell whether that export "
                     "still runs (No locks available). If no window of the program is exporting "
                     "to this file, remove that folder, then export again.");
        QCOMPARE(FilesUnder(left), before);
        QCOMPARE(ReadFile(target), QByteArray("new"));
    }

    // Whatever stands under the work folder's name without being an
    // export's is the writer's: it is left as it is, with everything in it,
    // and the message says what is in the way.
    void workNameTakenByTheWriter_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("a folder of notes") << "folder";
        QTest::newRow("an empty folder") << "empty folder";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a folder") << "link";
    }
    void workNameTakenByTheWriter()
    {
        QFETCH(QString, taken);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        const QString name = mFolder->filePath("Tales.docx.unfinished");
        WriteFile(mTemp->filePath("ch1.txt"), "notes");
        if (taken == "folder") {
            QVERIFY(QDir().mkpath(name + "/notes"));
            WriteFile(name + "/notes/ch1.txt", "Chapter one");
            WriteFile(name + "/Tales.docx", "a draft");
        } else if (taken == "empty folder") {
            QVERIFY(QDir().mkpath(name));
        } else if (taken == "link") {
            QVERIFY(QFile::link(mTemp->path(), name));
        } else {
            WriteFile(name, "notes");
        }
        const auto before = FilesUnder(taken == "link" ? mTemp->path() : mFolder->path());
        QVERIFY(!Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QCOMPARE(MessageBox::lastMessage(), InTheWay(target, name));
        QCOMPARE(FilesUnder(taken == "link" ? mTemp->path() : mFolder->path()), before);
        QCOMPARE(QFileInfo(name).isSymLink(), taken == "link");
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        QVERIFY(mWrittenTo.isEmpty());
        QVERIFY(mStatus.isEmpty());
    }

    // An export stopped after it made its folder and before it marked it,
    // or after it removed the mark and before the folder, leaves the folder
    // empty, without the mark, with the permissions it was made with: the
    // next export removes it and lands. The same folder holding a file is
    // not what an export leaves there, and is left alone.
    void folderOfAnExportStoppedBeforeItsMark_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty") << true;
        QTest::newRow("holding a file") << false;
    }
    void folderOfAnExportStoppedBeforeItsMark()
    {
        QFETCH(bool, empty);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        const QString name = target + ".unfinished";
        QCOMPARE(::mkdir(QFile::encodeName(name).constData(), S_ISVTX | S_IRWXU), 0);
        if (!empty)
            WriteFile(name + "/ch1.txt", "Chapter one");
        QCOMPARE(Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }), empty);
        if (empty) {
            QCOMPARE(ReadFile(target), QByteArray("new"));
            QCOMPARE(Folder(), QStringList({"Tales.docx"}));
        } else {
            QCOMPARE(MessageBox::lastMessage(), InTheWay(target, name));
            QCOMPARE(ReadFile(name + "/ch1.txt"), QByteArray("Chapter one"));
            QCOMPARE(ReadFile(target), QByteArray("old document"));
        }
    }

    // A leftover swapped for a folder of the writer's between the moment an
    // export looks at it and the moment it holds its lock is not taken for
    // the leftover: neither is removed.
    void folderSwappedUnderTheLockIsLeftAlone()
    {
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        const QString name = target + ".unfinished";
        QVERIFY(LeaveKilledExport(target));
        const QString moved = mFolder->filePath("moved");
        gBeforeNextLock = [&] {
            QVERIFY(QDir().rename(name, moved));
            QVERIFY(QDir().mkpath(name + "/notes"));
            WriteFile(name + "/notes/ch1.txt", "Chapter one");
        };
        const auto left = FilesUnder(target + ".unfinished");
        QVERIFY(!Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QCOMPARE(MessageBox::lastMessage(), InTheWay(target, name));
        QCOMPARE(ReadFile(name + "/notes/ch1.txt"), QByteArray("Chapter one"));
        QCOMPARE(FilesUnder(moved), left);
        QCOMPARE(ReadFile(target), QByteArray("old document"));
    }

    // Two exports to one file that start at the same moment: the second
    // takes the folder the first has just made for a leftover before the
    // first holds it. Only one of them writes, and the file holds its
    // document.
    void exportsStartingTogether()
    {
        const QString target = mFolder->filePath("Tales.docx");
        std::unique_ptr<ExportWorkFolder> second;
        gBeforeNextLock = [&] {
            second = std::make_unique<ExportWorkFolder>(target);
            WriteFile(second->DocumentPath(), "second");
        };
        try {
            ExportWorkFolder first(target);
            QFAIL("the first export went on in a folder the second holds");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     target + ": another export to this file is under way");
        }
        QVERIFY(second);
        QCOMPARE(ReadFile(second->DocumentPath()), QByteArray("second"));
        second->Commit();
        second.reset();
        QCOMPARE(ReadFile(target), QByteArray("second"));
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // A file name that the disk takes, but not with ".unfinished" after it,
    // still exports with every writer: its work folder's name is cut to fit
    // and is still known for an export's by the next export. Two such names
    // that differ only past the cut get a folder each.
    void longFileName_data() { AddMenuExportKinds(); }
    void longFileName()
    {
        QFETCH(QString, kind);
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        // 250 bytes, where the cut falls inside a two-byte character.
        const QString stem = "Ta" + QString(121, QChar(0xE9));
        const QString name = stem + QString(5 - kind.size(), QChar('x')) + "." + kind;
        QCOMPARE(QFile::encodeName(name).size(), 250);
        const QString target = mFolder->filePath(name);
        const QString other = mFolder->filePath(stem + "y." + kind);
        QVERIFY(LeaveKilledExport(target));
        QVERIFY(LeaveKilledExport(other));
        const QStringList leftovers = Folder();
        QCOMPARE(leftovers.size(), 2);
        for (const QString& leftover : leftovers) {
            QVERIFY2(leftover.endsWith(".unfinished"), qPrintable(leftover));
            QVERIFY(QFile::encodeName(leftover).size() <= 255);
        }

        FileDialog::setNextFileName(target);
        const ScopedTempFolder tempFolder(mTemp->path());
        QVERIFY2(MenuExportOfKind(kind)(file.ptr(), file.path(),
                                        [this](const QString& status) { mStatus << status; }),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(mStatus, QStringList({QString("Exported to %1: ").arg(QTest::currentDataTag()) +
                                       QDir::toNativeSeparators(target)}));
        QVERIFY(ReadFile(target).startsWith(kind == "pdf" ? "%PDF" : "PK"));
        // The other file's leftover is not this export's to remove.
        QStringList after = Folder();
        QVERIFY(after.removeOne(name));
        QCOMPARE(after.size(), 1);
        QVERIFY(leftovers.contains(after.first()));
        QCOMPARE(Leftovers(), QStringList());
    }

    // Whatever goes wrong while the document is built, the old file stays as
    // it was, nothing is left behind and the status line is not touched.
    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("writer fails") << 0 << "the disk has gone away";
        QTest::newRow("refused") << 1 << "Unable to create the Word document.";
        QTest::newRow("not a std::exception") << 2 << "unknown error";
        QTest::newRow("fails after writing part") << 3 << "half done";
    }
    void failureKeepsTheOldFile()
    {
        QFETCH(int, failure);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        QVERIFY(!Export(file.ptr(), [failure](const QString& path) {
            switch (failure) {
            case 0:
                throw std::runtime_error("the disk has gone away");
            case 1:
                throw ExportRefused("Unable to create the Word document.");
            case 2:
                throw 42;
            default:
                WriteFile(path, "partial");
                throw std::runtime_error("half done");
            }
        }));
        QFETCH(QString, message);
        // A writer's failure is named after the file it was writing.
        QCOMPARE(MessageBox::lastMessage(),
                 failure == 1
                     ? message
                     : "Export failed: " + QDir::toNativeSeparators(target) + ": " + message);
        QCOMPARE(MessageBox::shownMessages().size(), 2); // the question, then the failure
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(Leftovers(), QStringList());
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    void writerThatWritesNothingIsAFailure()
    {
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        QVERIFY(!Export(file.ptr(), [](const QString&) {}));
        QVERIFY(MessageBox::lastMessage().startsWith("Export failed: "));
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // The writers live in a library loaded on the first export: one that is
    // missing or not the writers' fails the export as its writer would.
    void writersThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "/nowhere/libmythfolio_export.so"
                                 << "/nowhere/libmythfolio_export.so: cannot open shared object "
                                    "file";
        QTest::newRow("of another build")
            << FOREIGN_EXPORT_OTHER
            << QString(FOREIGN_EXPORT_OTHER) +
                   " is not the export library of this build of the program";
    }
    void writersThatCannotBeLoaded()
    {
        QFETCH(QString, library);
        QFETCH(QString, reason);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        QVERIFY(!Export(file.ptr(), [&](const QString& path) {
            ExportLibrary::Load(library).word(*file.ptr(), "Tales.Mythfolio", path);
        }));
        QVERIFY2(MessageBox::lastMessage().startsWith("Export failed: ") &&
                     MessageBox::lastMessage().contains(reason),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(Leftovers(), QStringList());
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    void targetThatCannotBeOverwritten()
    {
        TempMythfolio file;
        // A file that can be neither replaced nor written, even by root,
        // behind the name the person types and agrees to replace.
        const QString target = mFolder->filePath("Tales.docx");
        QVERIFY(QFile::link("/proc/version", target));
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true); // replace it
        QVERIFY(!Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QCOMPARE(MessageBox::shownMessages().size(), 2); // the question, then the failure
        QVERIFY2(MessageBox::lastMessage().startsWith("Error: Can not overwrite the file. "),
                 qPrintable(MessageBox::lastMessage()));
        QVERIFY(MessageBox::lastMessage().size() >
                QString("Error: Can not overwrite the file. ").size());
        QCOMPARE(QFileInfo(target).symLinkTarget(), QString("/proc/version"));
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(Leftovers(), QStringList());
    }

    void openMythfolioIsNeverTheTarget()
    {
        // Only a mythfolio whose name ends in the export's extension can be
        // typed as its target.
        TempMythfolio file("Tales.docx");
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        FileDialog::setNextFileName(file.path());
        MessageBox::setNextAnswer(true); // replace it
        QVERIFY(!RunExport(
            file.ptr(), file.path(), WordCommand(),
            [](const QString& path) { WriteFile(path, "new"); },
            [this](const QString& status) { mStatus << status; }));
        QCOMPARE(MessageBox::lastMessage(),
                 "Export failed: " + QDir::toNativeSeparators(file.path()) +
                     ": the open mythfolio can not be replaced by its own export.");
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(file.count("Worlds"), 1);
        file.insert("INSERT INTO Worlds (Name) VALUES ('Brannoc')");
        QCOMPARE(file.count("Worlds"), 2);
    }

    void targetInAMissingFolder()
    {
        TempMythfolio file;
        const QString target = mFolder->filePath("gone/Tales.docx");
        FileDialog::setNextFileName(target);
        QVERIFY(!Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QCOMPARE(MessageBox::lastMessage(),
                 "Export failed: " + QDir::toNativeSeparators(target) + ": the folder " +
                     QDir::toNativeSeparators(mFolder->filePath("gone")) + " does not exist");
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(Leftovers(), QStringList());
    }
};

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
