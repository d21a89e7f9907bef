// Saves that the system refuses: a file-size limit (ulimit -f) that a
// megabyte of lore runs past, and a mythfolio, itself writable, in a folder
// that takes no new files, where SQLite cannot make the journal every change
// needs. The program lives on, the window keeps what was typed, the message
// names the reason, the file stays whole, and the same save works once the
// limit or the folder allows it.
//
// Each write runs in a child: this same executable started again (see
// ChildProcess.h) with the program's own application object, which must
// keep a write past the limit from ending the program. The child sets the
// limit itself, or closes the folder once it has given up the
// administrator's power over every file, and lifts either again between the
// person's two tries.

#include "app/App.h"
#include "app/MainWindowHarness.h"
#include "robustness/ChildProcess.h"
#include "support/ChildSteps.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/winWorldEditor.h"
#include "ui/links/winLinkManager.h"
#include "ui/profile/winStoryProfileEditor.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

namespace {

constexpr rlim_t kFileSizeLimit = 512 * 1024;
constexpr int kLoreLength = 1024 * 1024;

// A megabyte of lore that wraps like prose, beginning with `opening`.
QString Lore(const QString& opening)
{
    QString text = opening;
    QRandomGenerator random(quint32(qHash(opening)));
    text.reserve(kLoreLength);
    while (text.size() < kLoreLength - 1)
        text += random.bounded(8) == 0 ? QChar(' ') : QChar('a' + random.bounded(26));
    return text + QChar('z');
}

const QString kOldLore = QStringLiteral("Old lore. ");
const QString kNewLore = QStringLiteral("New lore. ");

// Whether the file passes SQLite's check, and a digest of the rows the
// writes here touch.
QString FileState(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement check(db, "PRAGMA integrity_check");
    QStringList problems;
    while (check.executeStep())
        problems << QString::fromStdString(check.getColumn(0).getString());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const char* table : {"Worlds", "Entry_Links", "Story_Metadata"}) {
        SQLite::Statement rows(db, std::string("SELECT * FROM ") + table + " ORDER BY ID");
        while (rows.executeStep()) {
            for (int column = 0; column < rows.getColumnCount(); ++column) {
                const std::string value = rows.getColumn(column).getString();
                digest.addData(QByteArray::number(qsizetype(value.size())) + ':');
                digest.addData(QByteArray::fromStdString(value));
            }
        }
    }
    return problems.join(' ') + QStringLiteral(", ") + QString::fromLatin1(digest.result().toHex());
}

// --- the child ----------------------------------------------------------------

// The person's two tries at one write: the first meets the limit or the
// closed folder, the second comes once that is lifted. After each, the child
// reports the messages shown, what the window shows and the file's state.
class Tries {
public:
    Tries(const QString& mythfolio, std::function<bool()> lift)
        : mMythfolio(mythfolio), mLift(std::move(lift))
    {
    }

    void Report(const QString& shown)
    {
        for (const QString& message : MessageBox::shownMessages())
            ChildProcess::ReportLine(QStringLiteral("message: ") + message);
        MessageBox::clearShown();
        ChildProcess::ReportLine(QStringLiteral("shown: ") + shown);
        ChildProcess::ReportLine(QStringLiteral("file: ") + FileState(mMythfolio));
    }

    void Lift()
    {
        if (!mLift())
            ChildProcess::ReportLine(QStringLiteral("step failed: lift: ") +
                                     QString::fromLocal8Bit(strerror(errno)));
    }

private:
    QString mMythfolio;
    std::function<bool()> mLift;
};

int WorldRow(winMain& window, const QString& name)
{
    for (int row = 0; row < window.lstWorlds->topLevelItemCount(); ++row) {
        if (window.lstWorlds->CellTextAt(row, 0) == name)
            return row;
    }
    return -1;
}

void SelectWorld(winMain& window, const QString& name)
{
    ChooseSection(window, 0);
    SelectRow(window.lstWorlds, WorldRow(window, name));
}

QString EditorState(QWidget* editor, const QString& area, const QString& typed)
{
    if (!editor->isVisible())
        return QStringLiteral("closed");
    return InputText(editor, area) == typed ? QStringLiteral("open, text kept")
                                            : QStringLiteral("open, text lost");
}

// Saves the world editor twice, the limit lifted in between.
void SaveTwice(winWorldEditor* editor, const QString& lore, Tries& tries)
{
    SetInput(editor, "txtSummary", lore);
    Click(editor, "btnSave");
    tries.Report(EditorState(editor, "txtSummary", lore));
    tries.Lift();
    Click(editor, "btnSave");
    tries.Report(EditorState(editor, "txtSummary", lore));
}

void AddWorld(winMain& window, Tries& tries)
{
    ChooseSection(window, 0);
    WhenShown([&](winWorldEditor* editor) {
        SetInput(editor, "txtName", "Dusk");
        SaveTwice(editor, Lore(kNewLore), tries);
    });
    window.HandleAddAction();
}

void EditWorld(winMain& window, Tries& tries)
{
    SelectWorld(window, "Brume");
    WhenShown([&](winWorldEditor* editor) { SaveTwice(editor, Lore(kNewLore), tries); });
    window.HandleEditAction();
}

void SaveStoryProfile(winMain& window, Tries& tries)
{
    WhenShown([&](winStoryProfileEditor* profile) {
        const auto choose = [](QComboBox* popup, const QString& value) {
            popup->setCurrentIndex(popup->findData(value));
        };
        choose(profile->pmPrimaryTone(), "Epic/Grand");
        choose(profile->pmEnvironmentalMood(), "Occult");
        choose(profile->pmNarrativePacing(), "Languid");
        profile->cmbGenre()->setEditText("Mythic Western");
        const auto state = [profile] {
            if (!profile->isVisible())
                return QStringLiteral("closed");
            return profile->cmbGenre()->currentText() == "Mythic Western" &&
                           profile->pmPrimaryTone()->currentData().toString() == "Epic/Grand"
                       ? QStringLiteral("open, choices kept")
                       : QStringLiteral("open, choices lost");
        };
        profile->btnSave()->click();
        tries.Report(state());
        tries.Lift();
        profile->btnSave()->click();
        tries.Report(state());
    });
    window.HandleStoryProfileAction();
}

QString LinkState(winLinkManager* links)
{
    return QStringLiteral("typed '%1', %2 listed")
        .arg(links->txtRelationship()->text())
        .arg(links->lstLinks()->topLevelItemCount());
}

void AddLink(winMain& window, Tries& tries)
{
    SelectWorld(window, "Aether");
    WhenShown([&](winLinkManager* links) {
        QComboBox* records = links->popupTargetRecord();
        records->setCurrentIndex(records->findText("Corvan"));
        links->txtRelationship()->setText("Twin world");
        links->btnAddLink()->click();
        tries.Report(LinkState(links));
        tries.Lift();
        links->btnAddLink()->click();
        tries.Report(LinkState(links));
    });
    window.HandleLinksAction();
}

void DeleteLink(winMain& window, Tries& tries)
{
    SelectWorld(window, "Aether");
    WhenShown([&](winLinkManager* links) {
        links->lstLinks()->setCurrentItem(links->lstLinks()->topLevelItem(0));
        links->btnDeleteLink()->click();
        tries.Report(LinkState(links));
        tries.Lift();
        links->btnDeleteLink()->click();
        tries.Report(LinkState(links));
    });
    window.HandleLinksAction();
}

void DeleteWorld(winMain& window, Tries& tries)
{
    const auto state = [&] {
        return WorldRow(window, "Brume") >= 0 ? QStringLiteral("Brume listed")
                                              : QStringLiteral("Brume gone");
    };
    SelectWorld(window, "Brume");
    MessageBox::setNextAnswer(true);
    window.HandleDeleteAction();
    tries.Report(state());
    tries.Lift();
    SelectWorld(window, "Brume");
    MessageBox::setNextAnswer(true);
    window.HandleDeleteAction();
    tries.Report(state());
}

// Child: OBSTACLE WRITE MYTHFOLIO. The obstacle is "file-size" (no file
// larger than kFileSizeLimit, the signal left as the program sets it) or
// "closed-folder" (the mythfolio's folder takes no new files, and root's
// power over every file is given up).
int RunChild(const QStringList& arguments)
{
    const QString obstacle = arguments.value(0);
    const QString write = arguments.value(1);
    const QString mythfolio = arguments.value(2);
    const QByteArray folder = QFile::encodeName(QFileInfo(mythfolio).absolutePath());
    const auto stepFailed = [](const QString& step) {
        ChildProcess::ReportLine(QStringLiteral("step failed: ") + step + QStringLiteral(": ") +
                                 QString::fromLocal8Bit(strerror(errno)));
        return 3;
    };
    std::function<bool()> lift;
    if (obstacle == QLatin1String("file-size")) {
        if (!LimitFileSizeForNow(kFileSizeLimit))
            return stepFailed(obstacle);
        lift = [] { return LimitFileSizeForNow(RLIM_INFINITY); };
    } else if (obstacle == QLatin1String("closed-folder")) {
        if (!GiveUpFileOverride())
            return stepFailed(QStringLiteral("no-override"));
        if (::chmod(folder.constData(), 0500) != 0)
            return stepFailed(obstacle);
        lift = [folder] { return ::chmod(folder.constData(), 0700) == 0; };
    } else {
        return stepFailed(obstacle);
    }

    const std::map<QString, void (*)(winMain&, Tries&)> writes{
        {"add-world", AddWorld}, {"edit-world", EditWorld},   {"story-profile", SaveStoryProfile},
        {"add-link", AddLink},   {"delete-link", DeleteLink}, {"delete-world", DeleteWorld}};
    const auto run = writes.find(write);
    if (run == writes.end())
        return stepFailed(write);
    auto window = NewMainWindow();
    LoadThroughMenu(*window, mythfolio);
    if (!window->mDB) {
        ChildProcess::ReportLine(QStringLiteral("step failed: open: ") +
                                 MessageBox::shownMessages().join(' '));
        return 3;
    }
    Tries tries(mythfolio, lift);
    run->second(*window, tries);
    return 0;
}

// --- the test -----------------------------------------------------------------

// What the person saw after one try.
struct Try {
    QStringList messages;
    QString shown;
    QString file;
};

struct ChildRun {
    QString failure; // why the child could not set up, if it could not
    QString ending;  // how it ended, when not normally
    QList<Try> tries;
};

ChildRun RunInChild(const QStringList& arguments)
{
    ChildRun result;
    QProcess child;
    if (!ChildProcess::Start(child, QStringLiteral("save"), arguments)) {
        result.failure = child.errorString();
        return result;
    }
    child.waitForFinished(-1);
    Try current;
    for (const QString& line :
         QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QString kind = line.section(QStringLiteral(": "), 0, 0);
        const QString text = line.section(QStringLiteral(": "), 1);
        if (kind == QLatin1String("message")) {
            current.messages << text;
        } else if (kind == QLatin1String("shown")) {
            current.shown = text;
        } else if (kind == QLatin1String("file")) {
            current.file = text;
            result.tries << current;
            current = Try();
        } else if (kind == QLatin1String("step failed")) {
            result.failure = text;
        }
    }
    if (child.exitStatus() == QProcess::CrashExit)
        result.ending = QStringLiteral("ended by signal %1").arg(child.exitCode());
    else if (child.exitCode() != 0)
        result.ending = QStringLiteral("ended with code %1").arg(child.exitCode());
    return result;
}

// Three worlds, Brume's with a megabyte of lore where an edit is to replace
// it, and a link from Aether to Brume.
void FillMythfolio(TempMythfolio& file, bool longLore)
{
    file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
    SQLite::Statement brume(file.db(), "INSERT INTO Worlds (Name, Lore_Summary) VALUES (?, ?)");
    brume.bind(1, "Brume");
    brume.bind(2, longLore ? Lore(kOldLore).toStdString() : std::string("Fog."));
    brume.exec();
    file.insert("INSERT INTO Worlds (Name) VALUES ('Corvan')");
    file.insert("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
                "Target_Record_ID, Link_Label) SELECT 0, a.ID, 0, b.ID, 'Neighbour' FROM Worlds a, "
                "Worlds b WHERE a.Name = 'Aether' AND b.Name = 'Brume'");
}

const QString kNoNewFiles =
    QStringLiteral("the folder %1 does not allow new files, and a change to the mythfolio writes "
                   "a journal in a new file beside it first");
const QString kFileTooLarge = QStringLiteral("disk I/O error (File too large)");

} // namespace

class TestSaveLimits : public QObject {
    Q_OBJECT

private slots:
    void writeThatTheSystemRefuses_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QStringList>("asked"); // before each try
        QTest::addColumn<QString>("message");   // %1: the mythfolio's folder
        QTest::addColumn<QString>("refused");   // what the window shows then
        QTest::addColumn<QString>("done");      // and once the write went through
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("stored");

        const QString newWorld = "SELECT COUNT(*) || ' ' || MAX(length(Lore_Summary)) || ' ' || "
                                 "MAX(substr(Lore_Summary, 1, 9)) FROM Worlds WHERE Name = 'Dusk'";
        const QString newWorldStored = QString("1 %1 New lore.").arg(kLoreLength);
        // Past the limit as the change is committed (the file's own writes),
        // and as the old lore goes to the journal (while the statement runs).
        QTest::newRow("file size: a new world")
            << "file-size"
            << "add-world" << QStringList() << "Unable to save world: " + kFileTooLarge
            << "open, text kept"
            << "closed" << newWorld << newWorldStored;
        QTest::newRow("file size: a world's long lore replaced")
            << "file-size"
            << "edit-world" << QStringList() << "Unable to save world: " + kFileTooLarge
            << "open, text kept"
            << "closed"
            << "SELECT COUNT(*) || ' ' || MAX(length(Lore_Summary)) || ' ' || "
               "MAX(substr(Lore_Summary, 1, 9)) FROM Worlds WHERE Name = 'Brume'"
            << QString("1 %1 New lore.").arg(kLoreLength);

        QTest::newRow("closed folder: a new world")
            << "closed-folder"
            << "add-world" << QStringList() << "Unable to save world: " + kNoNewFiles
            << "open, text kept"
            << "closed" << newWorld << newWorldStored;
        QTest::newRow("closed folder: the story profile")
            << "closed-folder"
            << "story-profile" << QStringList() << "Unable to save story profile: " + kNoNewFiles
            << "open, choices kept"
            << "closed"
            << "SELECT Genre || ' / ' || Tone_Voice FROM Story_Metadata WHERE ID = 1"
            << "Mythic Western / Tone: Epic/Grand; Mood: Occult; Voice Styles: None selected; "
               "Pacing: Languid";
        QTest::newRow("closed folder: a link added")
            << "closed-folder"
            << "add-link" << QStringList() << "Unable to add link: " + kNoNewFiles
            << "typed 'Twin world', 1 listed"
            << "typed '', 2 listed"
            << "SELECT COUNT(*) FROM Entry_Links WHERE Link_Label = 'Twin world'"
            << "1";
        QTest::newRow("closed folder: a link removed")
            << "closed-folder"
            << "delete-link" << QStringList() << "Unable to delete link: " + kNoNewFiles
            << "typed '', 1 listed"
            << "typed '', 0 listed"
            << "SELECT COUNT(*) FROM Entry_Links"
            << "0";
        QTest::newRow("closed folder: a world deleted")
            << "closed-folder"
            << "delete-world" << QStringList{"Delete World?"}
            << "Unable to delete record: " + kNoNewFiles << "Brume listed"
            << "Brume gone"
            << "SELECT COUNT(*) FROM Worlds WHERE Name = 'Brume'"
            << "0";
    }

    void writeThatTheSystemRefuses()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, write);
        QFETCH(QStringList, asked);
        QFETCH(QString, message);
        QFETCH(QString, refused);
        QFETCH(QString, done);
        QFETCH(QString, query);
        QFETCH(QString, stored);

        TempMythfolio file;
        FillMythfolio(file, write == QLatin1String("edit-world"));
        const QString before = FileState(file.path());
        const ChildRun child = RunInChild({obstacle, write, file.path()});
        // A child that died with the folder closed leaves it so.
        QFile::setPermissions(file.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (child.failure.startsWith(QLatin1String("no-override")))
            QSKIP(qPrintable("root's power over every file cannot be given up here: " +
                             child.failure));
        QVERIFY2(child.failure.isEmpty(), qPrintable(child.failure));
        QVERIFY2(child.ending.isEmpty(), qPrintable("the program " + child.ending));
        QCOMPARE(child.tries.size(), 2);

        const Try refusedTry = child.tries.at(0);
        QCOMPARE(refusedTry.messages,
                 asked + QStringList{QString(message).replace(
                             QLatin1String("%1"), QDir::toNativeSeparators(file.dir()))});
        QCOMPARE(refusedTry.shown, refused);
        QCOMPARE(refusedTry.file, before);

        const Try doneTry = child.tries.at(1);
        QCOMPARE(doneTry.messages, asked);
        QCOMPARE(doneTry.shown, done);
        QVERIFY(doneTry.file.startsWith(QLatin1String("ok, ")));
        QCOMPARE(file.scalar(query.toStdString()), stored);
    }

    // SQLite says "attempt to write a readonly database" for a folder that
    // takes no journal; a connection that cannot write at all keeps those
    // words.
    void aReadOnlyConnectionKeepsTheDatabasesWords()
    {
        TempMythfolio file;
        SQLite::Database db(file.path().toStdString(), SQLite::OPEN_READONLY);
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
        winWorldEditor editor;
        const ModalRun run = RunModal([&] { return editor.EditWorld(&db, 0); },
                                      [](winWorldEditor* shown) {
                                          SetInput(shown, "txtName", "Dusk");
                                          Click(shown, "btnSave");
                                      });
        QVERIFY(run.leftOpen);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Unable to save world: attempt to write a readonly database"});
    }
};

int main(int argc, char** argv)
{
    if (!ChildProcess::Role().isEmpty()) {
        // Started as the program starts.
        FileTypeGroup1::Build();
        App app(argc, argv);
        return RunChild(QCoreApplication::arguments().mid(1));
    }
    QApplication app(argc, argv);
    TestSaveLimits test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_save_limits.moc"
