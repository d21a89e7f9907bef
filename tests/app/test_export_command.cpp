#include "app/ExportCommand.h"
#include "app/ExportLibrary.h"
#include "data/FileTypeGroup1.h"
#include "support/FileBytes.h"
#include "support/ScopedTempFolder.h"
#include "support/TempMythfolio.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// The save dialog's question when the person keeps the suggested name.
const QString kReplaceQuestion =
    QStringLiteral("Tales.docx already exists.\nDo you want to replace it?");

ExportCommand WordCommand()
{
    return {QStringLiteral("Export Mythfolio to Word"), QStringLiteral(".docx"),
            FileTypeGroup1::Docx(), QStringLiteral("Exported to Word: ")};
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
    // next export to it.
    void killedExportsLeftoversAreRemoved()
    {
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        const QString left = mFolder->filePath("Tales.docx.unfinished");
        QVERIFY(QDir().mkpath(left + "/inner"));
        WriteFile(left + "/Tales.docx", "half a document");
        WriteFile(left + "/Tales.docx.Ab12Cd", "half a zip");
        WriteFile(left + "/inner/part", "part");
        QVERIFY(Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QCOMPARE(ReadFile(target), QByteArray("new"));
        QCOMPARE(Folder(), QStringList({"Tales.docx"}));
    }

    // An export to the same file that is still running, in another window
    // of the program, keeps its work; this one is refused.
    void runningExportIsLeftAlone()
    {
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        const QString running = mFolder->filePath("Tales.docx.unfinished");
        QVERIFY(QDir().mkdir(running));
        WriteFile(running + "/Tales.docx", "being written");
        const int lock = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        const bool done = Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); });
        ::close(lock);
        QVERIFY(!done);
        QCOMPARE(MessageBox::lastMessage(), "Export failed: " + QDir::toNativeSeparators(target) +
                                                ": another export to this file is under way");
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        QCOMPARE(ReadFile(running + "/Tales.docx"), QByteArray("being written"));
        QVERIFY(mWrittenTo.isEmpty());
    }

    // A file or a link under the work folder's name is not the export's to
    // remove.
    void workNameTakenByAnotherFile_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file") << false;
        QTest::newRow("a link to a folder") << true;
    }
    void workNameTakenByAnotherFile()
    {
        QFETCH(bool, link);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        const QString taken = mFolder->filePath("Tales.docx.unfinished");
        WriteFile(mTemp->filePath("notes.txt"), "notes");
        if (link)
            QVERIFY(QFile::link(mTemp->path(), taken));
        else
            WriteFile(taken, "notes");
        QVERIFY(!Export(file.ptr(), [](const QString& path) { WriteFile(path, "new"); }));
        QVERIFY2(MessageBox::lastMessage().startsWith("Error: Can not overwrite the file. " +
                                                      QDir::toNativeSeparators(target) + ": "),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(ReadFile(target), QByteArray("old document"));
        QCOMPARE(ReadFile(mTemp->filePath("notes.txt")), QByteArray("notes"));
        QVERIFY(QFileInfo(taken).isSymLink() == link);
        QVERIFY(mWrittenTo.isEmpty());
    }

    // Whatever goes wrong while the document is built, the old file stays as
    // it was, nothing is left behind and the status line is not touched.
    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("writer fails") << 0 << "Export failed: disk full";
        QTest::newRow("refused") << 1 << "Unable to create the Word document.";
        QTest::newRow("not a std::exception") << 2 << "Export failed: unknown error";
        QTest::newRow("fails after writing part") << 3 << "Export failed: half done";
    }
    void failureKeepsTheOldFile()
    {
        QFETCH(int, failure);
        TempMythfolio file;
        const QString target = ReplaceAnOldDocument();
        QVERIFY(!Export(file.ptr(), [failure](const QString& path) {
            switch (failure) {
            case 0:
                throw std::runtime_error("disk full");
            case 1:
                throw ExportRefused("Unable to create the Word document.");
            case 2:
                throw 42;
            default:
                WriteFile(path, "partial");
                throw std::runtime_error("half done");
            }
        }));
        QTEST(MessageBox::lastMessage(), "message");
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
        QVERIFY(MessageBox::lastMessage().startsWith("Export failed: "));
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
        QCOMPARE(MessageBox::lastMessage(), "Export failed: " + QDir::toNativeSeparators(target) +
                                                ": No such file or directory");
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(mStatus.isEmpty());
        QCOMPARE(Leftovers(), QStringList());
    }
};

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
