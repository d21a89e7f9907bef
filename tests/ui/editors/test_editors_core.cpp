// The behaviour that the world, location and character editors share, run
// as one table of cases over the three of them.

#include "EditorHarness.h"
#include "EditorKinds.h"
#include "support/TempMythfolio.h"

#include <SQLiteCpp/Database.h>

namespace {

// Adds one data row per editor kind, named "<kind> <caseName>" or just by the kind when no case
// name is given. The caller must have added the "kind" column first.
void AddKindRows(const char* caseName = nullptr)
{
    for (const QByteArray& key : KindKeys())
        QTest::newRow(caseName ? (key + " " + caseName).constData() : key.constData()) << key;
}

// Returns count copies of text, used to build the expected value of every input at once.
QStringList Repeated(const QString& text, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << text;
    return texts;
}

} // namespace

// Runs each shared behaviour over the three editors: insert and update with trimming, the required
// name, the ways to cancel, Return, missing records, failing loads and saves, a missing
// connection, and how long or special text is kept.
class TestEditorsCore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MessageBox::setTestMode(true); }
    // Each case starts with no recorded messages, so shownMessages compares only what that case
    // caused.
    void init() { MessageBox::clearShown(); }

    // Only leading and trailing whitespace, tabs included, is expected to be removed; inner runs
    // such as the double space in "Aether  Prime" stay. An optional input made only of blanks is
    // stored as empty text and not as NULL, because Cell would return "<NULL>" for NULL.
    void insertsTrimmedTexts_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedOther");
        for (const QByteArray& key : KindKeys()) {
            QTest::newRow(key + " padded") << key << "  Aether  Prime \t"
                                           << " \tNorth  wind "
                                           << "Aether  Prime"
                                           << "North  wind";
            QTest::newRow(key + " name only") << key << "Solo"
                                              << ""
                                              << "Solo"
                                              << "";
            QTest::newRow(key + " blank optionals") << key << "Solo"
                                                    << "   "
                                                    << "Solo"
                                                    << "";
        }
    }
    void insertsTrimmedTexts()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, name);
        QFETCH(QString, other);
        QFETCH(QString, storedName);
        QFETCH(QString, storedOther);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        auto editor = k.make();
        QString title;
        QStringList shownAtOpen;
        QString nameAfterSave;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                                      [&](QDialog* dialog) {
                                          title = dialog->windowTitle();
                                          for (const QString& input : k.inputs)
                                              shownAtOpen << InputText(dialog, input);
                                          // The name goes to the first input, and the same other
                                          // text goes to every remaining input, so one storedOther
                                          // value covers them all.
                                          SetInput(dialog, k.inputs[0], name);
                                          for (int i = 1; i < k.inputs.size(); ++i)
                                              SetInput(dialog, k.inputs[i], other);
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.opened);
        QVERIFY(!run.leftOpen);
        QVERIFY(run.result);
        QVERIFY(editor->mSaved);
        QCOMPARE(title, "New " + k.title);
        // A new record must open with no text in any input.
        QCOMPARE(shownAtOpen, Repeated(QString(), k.inputs.size()));
        QCOMPARE(file.count(k.table), 1);
        // The editor must report the ID of the row it inserted, which must be the table's largest
        // ID.
        const qint64 id = editor->mRecordID;
        QCOMPARE(QString::number(id), file.scalar("SELECT MAX(ID) FROM " + k.table));
        QCOMPARE(Cell(file.db(), k.table, "Name", id), storedName);
        for (size_t i = 1; i < k.columns.size(); ++i)
            QCOMPARE(Cell(file.db(), k.table, k.columns[i], id), storedOther);
        // Locations and characters must store NULL as the world of a new row when the popup is
        // left alone.
        if (!k.worldColumn.empty())
            QCOMPARE(Cell(file.db(), k.table, k.worldColumn, id), QStringLiteral("<NULL>"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void updatesLoadedRecord_data()
    {
        QTest::addColumn<QByteArray>("kind");
        AddKindRows();
    }
    void updatesLoadedRecord()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        // Stored blanks are shown as stored; NULL (a column added to an older
        // file) shows empty and is saved as empty text.
        QStringList stored = Repeated(QStringLiteral(" kept "), k.inputs.size());
        stored[0] = QStringLiteral(" Old Name ");
        stored[1] = QString();
        // A second row is inserted first to show that the update changes only the edited ID.
        const qint64 other = InsertRecord(file.db(), k, {QStringLiteral("Other")});
        // The padded values " Old Name " and " kept " must be shown exactly as stored, without
        // trimming.
        const qint64 id = InsertRecord(file.db(), k, stored);
        auto editor = k.make();
        QString title;
        QStringList shown;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          title = dialog->windowTitle();
                                          for (const QString& input : k.inputs)
                                              shown << InputText(dialog, input);
                                          // Only the name is changed. The untouched inputs are
                                          // still saved from what they show, so each " kept " is
                                          // stored trimmed as "kept".
                                          SetInput(dialog, k.inputs[0], "  New Name  ");
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.opened && !run.leftOpen);
        QVERIFY(run.result);
        QCOMPARE(title, "Edit " + k.title);
        QStringList expectedShown = stored;
        expectedShown[1] = QString();
        QCOMPARE(shown, expectedShown);
        QCOMPARE(editor->mRecordID, id);
        QCOMPARE(file.count(k.table), 2);
        QCOMPARE(Cell(file.db(), k.table, "Name", id), QStringLiteral("New Name"));
        QCOMPARE(Cell(file.db(), k.table, k.columns[1], id), QString());
        for (size_t i = 2; i < k.columns.size(); ++i)
            QCOMPARE(Cell(file.db(), k.table, k.columns[i], id), QStringLiteral("kept"));
        QCOMPARE(Cell(file.db(), k.table, "Name", other), QStringLiteral("Other"));
    }

    // Both an empty name and a name of only blanks must be refused.
    void requiresName_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("name");
        for (const QByteArray& key : KindKeys()) {
            QTest::newRow(key + " empty") << key << "";
            QTest::newRow(key + " blanks") << key << "   ";
        }
    }
    void requiresName()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, name);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        auto editor = k.make();
        QStringList messages;
        QString focus, nameAfter;
        bool openAfterFailure = false;
        qint64 rowsAfterFailure = -1;
        const ModalRun run =
            RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                     [&](QDialog* dialog) {
                         SetInput(dialog, k.inputs[0], name);
                         SetInput(dialog, k.inputs[1], "Kept");
                         Click(dialog, "btnSave");
                         // All of these are read while the dialog stays open after the refused
                         // save. A real name is then set and Save is pressed again, which must
                         // close the window.
                         messages = MessageBox::shownMessages();
                         focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : "";
                         nameAfter = InputText(dialog, k.inputs[0]);
                         openAfterFailure = dialog->isVisible();
                         rowsAfterFailure = file.count(k.table);
                         SetInput(dialog, k.inputs[0], "Named");
                         Click(dialog, "btnSave");
                     });
        // The message uses the title form, for example "Location name is required.". The focus
        // moves to the name input, and the name keeps exactly what was typed, blanks included.
        QCOMPARE(messages, QStringList{k.title + " name is required."});
        QCOMPARE(focus, k.inputs[0]);
        QCOMPARE(nameAfter, name);
        QVERIFY(openAfterFailure);
        QCOMPARE(rowsAfterFailure, 0);
        // A failed save followed by a good one saves.
        QVERIFY(run.result && !run.leftOpen);
        QCOMPARE(file.count(k.table), 1);
        // The second input's text, typed before the refusal, survives it and is written by the
        // second Save.
        QCOMPARE(file.scalar("SELECT " + k.columns[1] + " FROM " + k.table),
                 QStringLiteral("Kept"));
    }

    // Each kind is cancelled in three ways: the Cancel button, Escape pressed in the name input,
    // and closing the window.
    void cancelWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("how");
        for (const QByteArray& key : KindKeys())
            for (const char* how : {"button", "escape", "window close"})
                QTest::newRow(key + " " + how) << key << QString(how);
    }
    void cancelWritesNothing()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, how);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const qint64 id = InsertRecord(file.db(), k, {QStringLiteral("Stored")});
        auto editor = k.make();
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          SetInput(dialog, k.inputs[0], "Changed");
                                          if (how == "button")
                                              Click(dialog, "btnCancel");
                                          else if (how == "escape")
                                              PressKey(dialog, k.inputs[0], Qt::Key_Escape);
                                          else
                                              dialog->close();
                                      });
        QVERIFY(run.opened);
        QVERIFY(!run.leftOpen);
        // Every way must return false, leave mSaved unset and keep the stored name "Stored",
        // although a change was typed.
        QVERIFY(!run.result);
        QVERIFY(!editor->mSaved);
        QCOMPARE(Cell(file.db(), k.table, "Name", id), QStringLiteral("Stored"));
        QCOMPARE(file.count(k.table), 1);
    }

    void returnInNamePressesSave_data()
    {
        QTest::addColumn<QByteArray>("kind");
        AddKindRows();
    }
    // Characters are typed into the name field, then Return is expected to press Save, the default
    // button.
    void returnInNamePressesSave()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        auto editor = k.make();
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                                      [&](QDialog* dialog) {
                                          QWidget* field = dialog->findChild<QWidget*>(k.inputs[0]);
                                          QTest::keyClicks(field, "Typed");
                                          QTest::keyClick(field, Qt::Key_Return);
                                      });
        QVERIFY(run.result && !run.leftOpen);
        QCOMPARE(file.scalar("SELECT Name FROM " + k.table), QStringLiteral("Typed"));
        QCOMPARE(file.count(k.table), 1);
    }

    // Either the ID matches no row (-5), or the row is deleted while the editor is open. In both
    // cases the save must fail with the same message and insert nothing.
    void missingRecordIsNotSaved_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("deletedMeanwhile");
        for (const QByteArray& key : KindKeys()) {
            QTest::newRow(key + " negative ID") << key << false;
            QTest::newRow(key + " deleted meanwhile") << key << true;
        }
    }
    void missingRecordIsNotSaved()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, deletedMeanwhile);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const qint64 id =
            deletedMeanwhile ? InsertRecord(file.db(), k, {QStringLiteral("Doomed")}) : -5;
        auto editor = k.make();
        QString title, nameAtOpen;
        QStringList messages;
        bool openAfterSave = false;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          // A negative ID still opens in edit mode, and its name
                                          // starts empty because no row is found.
                                          title = dialog->windowTitle();
                                          nameAtOpen = InputText(dialog, k.inputs[0]);
                                          if (deletedMeanwhile)
                                              file.db().exec("DELETE FROM " + k.table);
                                          SetInput(dialog, k.inputs[0], "Renamed");
                                          Click(dialog, "btnSave");
                                          messages = MessageBox::shownMessages();
                                          openAfterSave = dialog->isVisible();
                                          Click(dialog, "btnCancel");
                                      });
        QCOMPARE(title, "Edit " + k.title);
        QCOMPARE(nameAtOpen, deletedMeanwhile ? QStringLiteral("Doomed") : QString());
        QCOMPARE(messages,
                 QStringList{"Unable to save " + k.noun + ": the record no longer exists."});
        QVERIFY(openAfterSave);
        QVERIFY(!run.result && !run.leftOpen);
        // No row remains afterwards, which shows the failed update did not fall back to an insert.
        QCOMPARE(file.count(k.table), 0);
    }

    void failingLoadKeepsWindowClosed_data()
    {
        QTest::addColumn<QByteArray>("kind");
        AddKindRows();
    }
    // Renaming brokenColumn, a column the load reads, makes the load's query fail with SQLite's
    // "no such column" error.
    void failingLoadKeepsWindowClosed()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        const qint64 id = InsertRecord(file.db(), k, {QStringLiteral("Stored")});
        file.db().exec("ALTER TABLE " + k.table + " RENAME COLUMN " + k.brokenColumn +
                       " TO Renamed_Column");
        auto editor = k.make();
        const ModalRun run =
            RunModal([&] { return k.edit(*editor, file.ptr(), id); }, [](QDialog*) {});
        // The window is never shown and the edit returns false. The message combines the noun with
        // SQLite's text, and the stored row stays as it was.
        QVERIFY(!run.opened);
        QVERIFY(!run.result);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{QString("Unable to load %1: no such column: %2")
                                 .arg(k.noun, QString::fromStdString(k.brokenColumn))});
        QCOMPARE(Cell(file.db(), k.table, "Name", id), QStringLiteral("Stored"));
    }

    void failingSaveKeepsWindowOpen_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("existing");
        for (const QByteArray& key : KindKeys()) {
            QTest::newRow(key + " insert") << key << false;
            QTest::newRow(key + " update") << key << true;
        }
    }
    void failingSaveKeepsWindowOpen()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, existing);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        // ID 0 starts a new record; otherwise the editor updates the row named "Before".
        const qint64 id = existing ? InsertRecord(file.db(), k, {QStringLiteral("Before")}) : 0;
        auto editor = k.make();
        QStringList messages;
        bool openAfterFailure = false;
        qint64 idAfterFailure = -1;
        QString nameAfterFailure;
        const ModalRun run = RunModal(
            [&] { return k.edit(*editor, file.ptr(), id); },
            [&](QDialog* dialog) {
                SetInput(dialog, k.inputs[0], " After ");
                {
                    // Another program holds the file's write lock.
                    SQLite::Database locker(file.path().toStdString(), SQLite::OPEN_READWRITE);
                    // BEGIN EXCLUSIVE on a second connection takes the write lock, so the editor's
                    // save fails with "database is locked". ROLLBACK then releases the lock before
                    // the second Save.
                    locker.exec("BEGIN EXCLUSIVE");
                    Click(dialog, "btnSave");
                    locker.exec("ROLLBACK");
                }
                messages = MessageBox::shownMessages();
                openAfterFailure = dialog->isVisible();
                // After a failed insert the ID stays 0, so the retry inserts instead of updating.
                idAfterFailure = editor->mRecordID;
                // In the empty table the first inserted row would get ID 1, so "<no row>" there
                // shows that nothing was written.
                nameAfterFailure = Cell(file.db(), k.table, "Name", existing ? id : 1);
                Click(dialog, "btnSave");
            });
        QCOMPARE(messages, QStringList{"Unable to save " + k.noun + ": database is locked"});
        QVERIFY(openAfterFailure);
        QCOMPARE(idAfterFailure, id);
        QCOMPARE(nameAfterFailure,
                 existing ? QStringLiteral("Before") : QStringLiteral("<no row>"));
        QVERIFY(run.result && !run.leftOpen);
        QCOMPARE(file.count(k.table), 1);
        // The retry stores the name trimmed to "After", and exactly one row exists.
        QCOMPARE(file.scalar("SELECT Name FROM " + k.table), QStringLiteral("After"));
    }

    void withoutConnectionSaveDoesNothing_data()
    {
        QTest::addColumn<QByteArray>("kind");
        AddKindRows();
    }
    void withoutConnectionSaveDoesNothing()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        auto editor = k.make();
        bool openAfterSave = false;
        QStringList rows;
        // With a null connection and ID 0, the popup of a location or character holds only
        // "Unassigned". Save must leave the window open and record no message.
        const ModalRun run = RunModal([&] { return k.edit(*editor, nullptr, 0); },
                                      [&](QDialog* dialog) {
                                          if (!k.popup.isEmpty())
                                              rows = PopupRows(dialog, k.popup);
                                          SetInput(dialog, k.inputs[0], "Nowhere");
                                          Click(dialog, "btnSave");
                                          openAfterSave = dialog->isVisible();
                                          Click(dialog, "btnCancel");
                                      });
        QVERIFY(openAfterSave);
        QVERIFY(!run.result && !run.leftOpen);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        if (!k.popup.isEmpty())
            QCOMPARE(rows, QStringList{"Unassigned"});
    }

    void keepsTextWhole_data()
    {
        QTest::addColumn<QByteArray>("kind");
        AddKindRows();
    }
    void keepsTextWhole()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        // Longer than QLineEdit's default limit; no-break spaces, tabs and
        // inner line breaks are the writer's own text.
        const QString longName = QString(40000, QLatin1Char('n')) + QStringLiteral("end");
        // The special text has no outer whitespace to trim. It goes into the last input, which is
        // a text area for every kind, and must be saved unchanged.
        const QString special = QStringLiteral("a\u00a0b\tc\nd \u00e9\u4e16");
        auto editor = k.make();
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), 0); },
                                      [&](QDialog* dialog) {
                                          SetInput(dialog, k.inputs[0], longName);
                                          SetInput(dialog, k.inputs.last(), special);
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.result);
        QCOMPARE(file.scalar("SELECT Name FROM " + k.table), longName);
        QCOMPARE(file.scalar("SELECT " + k.columns.back() + " FROM " + k.table), special);
    }

    void storedLineBreaksStaySingle_data()
    {
        QTest::addColumn<QByteArray>("kind");
        AddKindRows();
    }
    void storedLineBreaksStaySingle()
    {
        QFETCH(QByteArray, kind);
        const EditorKind& k = KindNamed(kind);
        TempMythfolio file;
        // The middle inputs are null strings, so InsertRecord binds them as NULL. The last input
        // holds a CRLF, a lone CR and a lone LF break.
        QStringList stored{QStringLiteral("Windows file")};
        while (stored.size() < k.inputs.size())
            stored << QString();
        stored.last() = QStringLiteral("one\r\ntwo\rthree\nfour");
        const qint64 id = InsertRecord(file.db(), k, stored);
        auto editor = k.make();
        int lines = 0;
        const ModalRun run = RunModal([&] { return k.edit(*editor, file.ptr(), id); },
                                      [&](QDialog* dialog) {
                                          auto* area =
                                              dialog->findChild<QPlainTextEdit*>(k.inputs.last());
                                          lines = area ? area->blockCount() : -1;
                                          Click(dialog, "btnSave");
                                      });
        QVERIFY(run.result);
        // Each of the three kinds of break starts one new block, which gives 4 blocks. Saving
        // writes all of them back as LF.
        QCOMPARE(lines, 4);
        QCOMPARE(Cell(file.db(), k.table, k.columns.back(), id),
                 QStringLiteral("one\ntwo\nthree\nfour"));
    }
};

QTEST_MAIN(TestEditorsCore)
#include "test_editors_core.moc"
