// The world choice list of the location and character editors: its rows,
// their order, the preselected world and what a save stores.

#include "EditorHarness.h"
#include "EditorKinds.h"
#include "support/TempMythfolio.h"

namespace {

// A snapshot of the world popup: its row texts, its item data read as IDs, and its current index.
// selected stays -2 when no popup is found, which keeps it apart from -1, the index of a combo box
// with no current item.
struct Choice {
    QStringList rows;
    QList<qint64> tags;
    int selected = -2;
};

Choice ReadChoice(QDialog* dialog, const QString& popupName)
{
    Choice choice;
    // A missing popup leaves rows empty and selected at -2, so the later comparisons fail instead
    // of dereferencing null.
    if (auto* popup = dialog->findChild<QComboBox*>(popupName)) {
        for (int i = 0; i < popup->count(); ++i) {
            choice.rows << popup->itemText(i);
            // Rows without item data give 0, which is the tag the tests expect for "Unassigned".
            choice.tags << popup->itemData(i).toLongLong();
        }
        choice.selected = popup->currentIndex();
    }
    return choice;
}

qint64 AddWorld(TempMythfolio& file, const char* name)
{
    // The name is spliced into the SQL literal unescaped; every name used here is free of quotes.
    return file.insert(std::string("INSERT INTO Worlds (Name) VALUES ('") + name + "')");
}

// A record of the kind whose world column holds worldID (0 = NULL); foreign
// keys are off for the insert so that a dangling ID can be stored.
qint64 AddRecordInWorld(TempMythfolio& file, const EditorKind& kind, qint64 worldID)
{
    // When worldID is 0, the world column keeps whatever InsertRecord left in it.
    const qint64 id = InsertRecord(file.db(), kind, {QStringLiteral("Dweller")});
    if (worldID != 0) {
        // Foreign keys are switched off only around the update, so that 999 can be stored, and are
        // switched back on straight after.
        file.db().exec("PRAGMA foreign_keys = OFF");
        file.db().exec("UPDATE " + kind.table + " SET " + kind.worldColumn + " = " +
                       std::to_string(worldID) + " WHERE ID = " + std::to_string(id));
        file.db().exec("PRAGMA foreign_keys = ON");
    }
    return id;
}

// The kinds that carry a world popup; each test runs once per kind.
const QList<QByteArray> kWorldKinds = {"location", "character"};

} // namespace

class TestWorldChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::clearShown(); }

    void listsWorldsInStoredOrder_data()
    {
        QTest::addColumn<QByteArray>("kind");
        for (const QByteArray& key : kWorldKinds)
            QTest::newRow(key) << key;
    }
    void listsWorldsInStoredOrder()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const qint64 alpha = AddWorld(file, "alpha");
        const qint64 zeta = AddWorld(file, "Zeta");
        // A world with an empty name, to show that it still gets its own row.
        const qint64 empty = AddWorld(file, "");
        const qint64 mid = AddWorld(file, "Mid");
        auto editor = k.make();
        Choice choice;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                                      [&](QDialog* dialog) {
                                          choice = ReadChoice(dialog, k.popup);
                                          Click(dialog, "btnCancel");
                                      });
        // Opened, then closed by Cancel.
        QVERIFY(run.opened && !run.leftOpen);
        // SQLite's byte order: capitals before small letters.
        QCOMPARE(choice.rows, QStringList({"Unassigned", "", "Mid", "Zeta", "alpha"}));
        // Each tag is the world's ID, with 0 for "Unassigned", which always comes first ahead of
        // the sorted names; the empty name sorts first among the worlds.
        QCOMPARE(choice.tags, QList<qint64>({0, empty, mid, zeta, alpha}));
        // A new record preselects "Unassigned".
        QCOMPARE(choice.selected, 0);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void preselectsStoredWorld_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("stored"); // which world the record names
        QTest::addColumn<QString>("shown");
        for (const QByteArray& key : kWorldKinds) {
            QTest::newRow(key + " third by name") << key << "Twin 2"
                                                  << "Twin 2";
            QTest::newRow(key + " first twin") << key << "Twin 1"
                                               << "Twin 1";
            QTest::newRow(key + " none") << key << ""
                                         << "Unassigned";
            QTest::newRow(key + " dangling") << key << "gone"
                                             << "Unassigned";
        }
    }
    void preselectsStoredWorld()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        // Two worlds of the same name, told apart by their ID alone.
        QMap<QString, qint64> worlds;
        worlds["Twin 1"] = AddWorld(file, "Twin");
        worlds["Twin 2"] = AddWorld(file, "Twin");
        AddWorld(file, "Aurora");
        // 999 names no world, and "" maps to 0, which leaves the world column as inserted.
        worlds["gone"] = 999;
        worlds[""] = 0;
        const qint64 id = AddRecordInWorld(file, k, worlds[stored]);
        auto editor = k.make();
        Choice choice;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          choice = ReadChoice(dialog, k.popup);
                                          Click(dialog, "btnSave");
                                      });
        // Saving without touching the choice must succeed and close the window.
        QVERIFY(run.result && !run.leftOpen);
        QVERIFY(choice.selected >= 0);
        // Both twins read "Twin", so only the tag can tell which one is preselected.
        QCOMPARE(choice.rows.value(choice.selected),
                 shown.startsWith("Twin") ? QStringLiteral("Twin") : shown);
        // Both the none and the dangling cases show "Unassigned" with tag 0; a stored twin must
        // show its own ID.
        const qint64 expectedTag = shown == "Unassigned" ? 0 : worlds[stored];
        QCOMPARE(choice.tags.value(choice.selected), expectedTag);
        // Saving without a new choice keeps a real world and drops a dangling one.
        QCOMPARE(Cell(file.db(), k.table, k.worldColumn, id),
                 expectedTag ? QString::number(expectedTag) : QStringLiteral("<NULL>"));
    }

    void storesTheChosenRow_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("pick");
        for (const QByteArray& key : kWorldKinds) {
            QTest::newRow(key + " new, a world") << key << false << "Zeta";
            QTest::newRow(key + " existing, another world") << key << true << "Zeta";
            QTest::newRow(key + " existing, Unassigned") << key << true << "Unassigned";
        }
    }
    void storesTheChosenRow()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, existing);
        QFETCH(QString, pick);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const qint64 alpha = AddWorld(file, "alpha");
        const qint64 zeta = AddWorld(file, "Zeta");
        // ID 0 makes a new record.
        const qint64 id = existing ? AddRecordInWorld(file, k, alpha) : 0;
        auto editor = k.make();
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          SetInput(dialog, k.inputs[0], "Dweller");
                                          auto* popup = dialog->findChild<QComboBox*>(k.popup);
                                          QVERIFY(popup);
                                          // findText returns the first row with that text; the
                                          // names here are unique.
                                          popup->setCurrentIndex(popup->findText(pick));
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.result && !run.leftOpen);
        // mRecordID holds the ID of the new or edited row. Picking Zeta stores its ID, and picking
        // "Unassigned" writes NULL over alpha.
        QCOMPARE(Cell(file.db(), k.table, k.worldColumn, editor->mRecordID),
                 pick == "Zeta" ? QString::number(zeta) : QStringLiteral("<NULL>"));
    }

    void unreadableWorldsKeepStoredWorld_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("existing");
        for (const QByteArray& key : kWorldKinds) {
            QTest::newRow(key + " existing") << key << true;
            QTest::newRow(key + " new") << key << false;
        }
    }
    void unreadableWorldsKeepStoredWorld()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, existing);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const qint64 home = AddWorld(file, "Home");
        const qint64 id = existing ? AddRecordInWorld(file, k, home) : 0;
        // Renaming the Name column makes the world query fail, while the record keeps its link to
        // Home.
        file.db().exec("ALTER TABLE Worlds RENAME COLUMN Name TO Title");
        auto editor = k.make();
        Choice choice;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          choice = ReadChoice(dialog, k.popup);
                                          SetInput(dialog, k.inputs[0], "Dweller");
                                          Click(dialog, "btnSave");
                                      });
        // The failure costs one message only: the window still opens and Save still succeeds.
        QVERIFY(run.opened && run.result && !run.leftOpen);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Unable to load worlds: no such column: Name"});
        // The list falls back to "Unassigned" alone, preselected.
        QCOMPARE(choice.rows, QStringList{"Unassigned"});
        QCOMPARE(choice.selected, 0);
        // The window could not show the world; saving must not unlink it.
        QCOMPARE(Cell(file.db(), k.table, k.worldColumn, editor->mRecordID),
                 existing ? QString::number(home) : QStringLiteral("<NULL>"));
    }
};

QTEST_MAIN(TestWorldChoice)
#include "test_world_choice.moc"
