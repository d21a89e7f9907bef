// Choice lists whose reading fails partway: the rows read before the failure
// stay, the stored record stays selected when it was among them, and a save
// that leaves the list alone keeps the stored record either way.

#include "EditorHarness.h"
#include "EditorKinds.h"
#include "support/TempMythfolio.h"
#include "ui/editors/winInteractionEditor.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>

namespace {

// Makes every run of one statement on a connection fail after it has given
// a number of rows, as a read cut off by the database would. SQLite checks
// its progress handler between the steps of a statement's program; the
// handler counts those checks while the statement runs, and the count that
// the rows take is measured first on the same statement and data.
class StatementInterrupter {
public:
    StatementInterrupter(SQLite::Database& db, const char* sql, int rowsBeforeFailure)
        : mHandle(db.getHandle()), mSql(sql)
    {
        sqlite3_progress_handler(mHandle, 1, &StatementInterrupter::OnProgress, this);
        {
            SQLite::Statement query(db, sql);
            for (int row = 0; row < rowsBeforeFailure; ++row)
                query.executeStep();
        }
        mLimit = mTicks + 1;
        mTicks = 0;
    }
    ~StatementInterrupter() { sqlite3_progress_handler(mHandle, 0, nullptr, nullptr); }
    StatementInterrupter(const StatementInterrupter&) = delete;
    StatementInterrupter& operator=(const StatementInterrupter&) = delete;

private:
    static int OnProgress(void* self)
    {
        auto* interrupter = static_cast<StatementInterrupter*>(self);
        if (!interrupter->IsRunning())
            return 0;
        if (++interrupter->mTicks < interrupter->mLimit)
            return 0;
        // The next run fails at the same row.
        interrupter->mTicks = 0;
        return 1;
    }

    bool IsRunning() const
    {
        for (sqlite3_stmt* statement = sqlite3_next_stmt(mHandle, nullptr); statement;
             statement = sqlite3_next_stmt(mHandle, statement)) {
            if (sqlite3_stmt_busy(statement) && std::strcmp(sqlite3_sql(statement), mSql) == 0)
                return true;
        }
        return false;
    }

    sqlite3* mHandle;
    const char* mSql;
    long mTicks = 0;
    long mLimit = LONG_MAX;
};

struct Shown {
    QStringList rows;
    QString selected;
};

Shown ReadShown(QDialog* dialog, const QString& popupName)
{
    Shown shown{PopupRows(dialog, popupName), QString()};
    if (auto* popup = dialog->findChild<QComboBox*>(popupName))
        shown.selected = popup->currentText();
    return shown;
}

// Five records of the table whose names sort otherwise than they were added;
// the first two by name are read before the failure.
QMap<QString, qint64> AddNamedRecords(TempMythfolio& file, const std::string& table)
{
    QMap<QString, qint64> ids;
    for (const char* name : {"Cobalt", "Amber", "Emerald", "Birch", "Dune"})
        ids[name] = file.insert("INSERT INTO " + table + " (Name) VALUES ('" + name + "')");
    return ids;
}

const QStringList kRowsRead = {"Unassigned", "Amber", "Birch"};
constexpr int kRowsBeforeFailure = 2;

} // namespace

class TestChoiceLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::clearShown(); }

    void worldsCutOffKeepTheRowsRead_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("storedWorld");
        QTest::addColumn<QString>("selected");
        for (const QByteArray& kind : {QByteArray("location"), QByteArray("character")}) {
            QTest::newRow(kind + ", stored world read") << kind << "Birch"
                                                        << "Birch";
            QTest::newRow(kind + ", stored world not read") << kind << "Dune"
                                                            << "Unassigned";
        }
    }
    void worldsCutOffKeepTheRowsRead()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, storedWorld);
        QFETCH(QString, selected);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const QMap<QString, qint64> worlds = AddNamedRecords(file, "Worlds");
        const qint64 id = InsertRecord(file.db(), k, {QStringLiteral("Dweller")});
        file.db().exec("UPDATE " + k.table + " SET " + k.worldColumn + " = " +
                       std::to_string(worlds[storedWorld]) + " WHERE ID = " + std::to_string(id));
        StatementInterrupter cutOff(file.db(), "SELECT ID, Name FROM Worlds ORDER BY Name",
                                    kRowsBeforeFailure);
        auto editor = k.make();
        Shown shown;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          shown = ReadShown(dialog, k.popup);
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.opened && run.result && !run.leftOpen);
        QCOMPARE(MessageBox::shownMessages(), QStringList{"Unable to load worlds: interrupted"});
        QCOMPARE(shown.rows, kRowsRead);
        QCOMPARE(shown.selected, selected);
        QCOMPARE(Cell(file.db(), k.table, k.worldColumn, id), QString::number(worlds[storedWorld]));
    }

    void charactersCutOffKeepTheRowsRead()
    {
        TempMythfolio file;
        const QMap<QString, qint64> cast = AddNamedRecords(file, "Characters");
        const qint64 id = file.insert(
            "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type) VALUES (" +
            std::to_string(cast["Birch"]) + ", " + std::to_string(cast["Dune"]) + ", 'Allies')");
        StatementInterrupter cutOff(file.db(), "SELECT ID, Name FROM Characters ORDER BY Name",
                                    kRowsBeforeFailure);
        winInteractionEditor editor;
        Shown shownA;
        Shown shownB;
        const ModalRun run = RunModal([&] { return editor.EditInteraction(file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          shownA = ReadShown(dialog, "popupCharacterA");
                                          shownB = ReadShown(dialog, "popupCharacterB");
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.opened && run.result && !run.leftOpen);
        const QString failure = QStringLiteral("Unable to load characters: interrupted");
        QCOMPARE(MessageBox::shownMessages(), (QStringList{failure, failure}));
        QCOMPARE(shownA.rows, kRowsRead);
        QCOMPARE(shownB.rows, kRowsRead);
        QCOMPARE(shownA.selected, QStringLiteral("Birch"));
        QCOMPARE(shownB.selected, QStringLiteral("Unassigned"));
        QCOMPARE(Cell(file.db(), "Interactions", "Char1_ID", id), QString::number(cast["Birch"]));
        QCOMPARE(Cell(file.db(), "Interactions", "Char2_ID", id), QString::number(cast["Dune"]));
    }
};

QTEST_MAIN(TestChoiceLists)
#include "test_choice_lists.moc"
