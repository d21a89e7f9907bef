// The program killed (SIGKILL) in the middle of a save must leave a mythfolio
// that passes SQLite's integrity check and holds every save that finished;
// killed in the middle of an export, it must leave the previous export whole.
//
// The test starts this same executable again as a child (see ChildProcess.h), lets it save or
// export over and over through the program's own code, kills it at a random moment and then
// inspects what is on disk. MYTHFOLIO_KILL_ROUNDS runs more rounds by hand.

#include "ChildProcess.h"
#include "FilledMythfolio.h"

#include "data/DatabaseSchema.h"
#include "support/DocxReader.h"
#include "support/MenuExport.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "support/XlsxReader.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/winStructuredEntryEditor.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

// Large enough that a save writes many pages, so a kill often lands inside one.
QString DetailsOfEntry(int n)
{
    return QStringLiteral("Entry %1 details \u00e9\u4e2d\U0001F600\n").arg(n).repeated(3000);
}

// Child: add goals through the editor window, one after another, and report
// each save once the window has returned from it.
int RunSaveLoop(const QString& path)
{
    MessageBox::setTestMode(true);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    DatabaseSchema::InitializeDatabaseSchema(&db);
    for (int n = 1;; ++n) {
        WhenShown([n](winStructuredEntryEditor* editor) {
            editor->txtTitle()->setText(QStringLiteral("Entry %1").arg(n));
            editor->txtDetails()->setPlainText(DetailsOfEntry(n));
            editor->btnSave()->click();
        });
        winStructuredEntryEditor editor;
        if (!editor.EditEntry(&db, 8, 0)) {
            ChildProcess::ReportLine(QStringLiteral("failed: ") + MessageBox::lastMessage());
            return 2;
        }
        ChildProcess::ReportLine(QStringLiteral("saved %1").arg(n));
    }
}

// The export target beside the data file.
QString ExportTarget(const QString& dataFile, const QString& kind)
{
    return QFileInfo(dataFile).dir().filePath(QStringLiteral("Export.") + kind);
}

// Child: export the mythfolio to the same file over and over, reporting each
// export once File > Export has returned from it.
int RunExportLoop(const QString& kind, const QString& path)
{
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    const MenuExportRun run = MenuExportOfKind(kind);
    for (int n = 1;; ++n) {
        const QString target = ExportTarget(path, kind);
        FileDialog::setNextFileName(target);
        if (QFileInfo::exists(target))
            MessageBox::setNextAnswer(true); // replace the last export
        if (!run(&db, path, [](const QString&) {})) {
            ChildProcess::ReportLine(QStringLiteral("failed: ") + MessageBox::lastMessage());
            return 2;
        }
        ChildProcess::ReportLine(QStringLiteral("exported %1").arg(n));
    }
}

int RunChild(const QString& loop, const QString& path)
{
    if (loop == QLatin1String("save"))
        return RunSaveLoop(path);
    if (MenuExportOfKind(loop))
        return RunExportLoop(loop, path);
    ChildProcess::ReportLine(QStringLiteral("failed: unknown loop ") + loop);
    return 2;
}

// The numbers the child reported after "<verb> ".
QList<int> ReportedNumbers(const QByteArray& output, const QByteArray& verb)
{
    QList<int> numbers;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(verb + ' '))
            numbers << line.mid(verb.size() + 1).toInt();
    }
    return numbers;
}

// Runs the child until it has reported `before` completed writes, however
// long that takes, then lets it go on for a random part of two writes' time
// and kills it. Returns everything it printed.
QByteArray RunAndKill(const QString& loop, const QString& path, const QByteArray& verb, int before,
                      quint32 seed)
{
    QProcess child;
    if (!ChildProcess::Start(child, loop, {path}))
        return "failed: child did not start";

    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (ReportedNumbers(output, verb).size() < before && child.state() == QProcess::Running) {
        child.waitForReadyRead(-1);
        output += child.readAllStandardOutput();
    }
    // Only where the kill lands depends on the machine's speed.
    const qint64 oneWrite = qMax<qint64>(20, clock.elapsed() / qMax(1, before));
    QRandomGenerator random(seed);
    QTest::qSleep(random.bounded(int(qMin<qint64>(oneWrite * 2, 5000))));

    child.kill();
    // What is on disk is looked at only once the child is gone.
    child.waitForFinished(-1);
    output += child.readAllStandardOutput();
    return output;
}

QString IntegrityCheck(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement check(db, "PRAGMA integrity_check");
    QStringList problems;
    while (check.executeStep())
        problems << QString::fromStdString(check.getColumn(0).getString());
    return problems.join(QLatin1Char('\n'));
}

// Whether `path` holds a whole export that the program's readers accept.
QString ExportProblem(const QString& path, const QString& kind)
{
    if (kind == QLatin1String("docx")) {
        const DocxReader document(path);
        if (!document.error.isEmpty())
            return document.error;
        return document.indexOf(QStringLiteral("Worlds")) >= 0 ? QString()
                                                               : QStringLiteral("no Worlds");
    }
    if (kind == QLatin1String("xlsx")) {
        const XlsxReader workbook(path);
        if (!workbook.isValid())
            return QStringLiteral("not a workbook");
        return workbook.lastRow(QStringLiteral("Worlds")) >= 1 ? QString()
                                                               : QStringLiteral("no worlds");
    }
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    check.waitForFinished(-1);
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    return QString();
}

int KillRounds() { return qMax(1, qEnvironmentVariableIntValue("MYTHFOLIO_KILL_ROUNDS")); }

} // namespace

class TestKillDuringWrite : public QObject {
    Q_OBJECT
private slots:
    void killDuringSave_data()
    {
        QTest::addColumn<quint32>("seed");
        const int rounds = 4 * KillRounds();
        for (int round = 0; round < rounds; ++round) {
            const quint32 seed = QRandomGenerator::global()->generate();
            QTest::addRow("round %d seed %u", round, seed) << seed;
        }
    }

    void killDuringSave()
    {
        QFETCH(quint32, seed);
        TempMythfolio file;
        const QString path = file.path();

        const QByteArray output = RunAndKill(QStringLiteral("save"), path, "saved", 2, seed);
        QVERIFY2(!output.contains("failed"), output.constData());
        const QList<int> saved = ReportedNumbers(output, "saved");
        QVERIFY2(saved.size() >= 2, output.constData());

        QCOMPARE(IntegrityCheck(path), QStringLiteral("ok"));
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(db, "SELECT Title, Details FROM Goals ORDER BY ID");
        QStringList titles;
        while (rows.executeStep()) {
            const QString title = QString::fromStdString(rows.getColumn(0).getString());
            const int n = title.section(QLatin1Char(' '), 1).toInt();
            // A row is either all there or not there at all.
            QCOMPARE(QString::fromStdString(rows.getColumn(1).getString()),
                     DetailsOfEntry(n).trimmed());
            titles << title;
        }
        for (int n : saved)
            QVERIFY2(titles.contains(QStringLiteral("Entry %1").arg(n)),
                     qPrintable(QStringLiteral("completed save %1 is missing").arg(n)));
        // The child may have been killed between a commit and its report.
        QVERIFY(titles.size() <= saved.size() + 1);
    }

    void killDuringExport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint32>("seed");
        for (const char* kind : {"docx", "xlsx", "pdf"}) {
            for (int round = 0; round < 2 * KillRounds(); ++round) {
                const quint32 seed = QRandomGenerator::global()->generate();
                QTest::addRow("%s round %d seed %u", kind, round, seed)
                    << QString::fromLatin1(kind) << seed;
            }
        }
    }

    void killDuringExport()
    {
        QFETCH(QString, kind);
        QFETCH(quint32, seed);
        TempMythfolio file;
        FillMythfolio(file.db(), 40);

        const QByteArray output = RunAndKill(kind, file.path(), "exported", 1, seed);
        QVERIFY2(!output.contains("failed"), output.constData());
        QVERIFY2(!ReportedNumbers(output, "exported").isEmpty(), output.constData());
        const QString target = ExportTarget(file.path(), kind);
        const QString problem = ExportProblem(target, kind);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // What the killed export left beside its target goes with the next
        // export to it.
        const QStringList left =
            QDir(file.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        qInfo("Left by the killed export: %s", qPrintable(left.join(QStringLiteral(", "))));
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true); // replace the last export
        QVERIFY2(MenuExportOfKind(kind)(file.ptr(), file.path(), [](const QString&) {}),
                 qPrintable(MessageBox::lastMessage()));
        QCOMPARE(ExportProblem(target, kind), QString());
        QCOMPARE(QDir(file.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QFileInfo(target).fileName(), QFileInfo(file.path()).fileName()}));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!ChildProcess::Role().isEmpty())
        return RunChild(ChildProcess::Role(), QCoreApplication::arguments().value(1));
    TestKillDuringWrite test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_kill_during_write.moc"
