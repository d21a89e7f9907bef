/*
 * Tests the two character lists of the interaction editor against a temporary mythfolio. They
 * check what the lists hold and in what order, which entry each list starts on, which IDs a save
 * writes, and what happens when the characters cannot be read. Each test queues a WhenShown
 * callback that inspects or drives the dialog while EditInteraction runs it, then checks the
 * call's result and the database afterwards. The lists are found by the object names
 * popupCharacterA and popupCharacterB. Each entry is read as its text plus its item data: the
 * character ID, or 0 for Unassigned.
 */
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/winInteractionEditor.h"

#include <QComboBox>
#include <QtTest>

namespace {

// One list entry as the tests see it: the shown text and the item data read as an integer.
// Equality compares both, so QCOMPARE can match whole lists of rows.
struct ListRow {
    QString text;
    qint64 tag;
    bool operator==(const ListRow& other) const { return text == other.text && tag == other.tag; }
};

// Reads every entry of the named combo box in display order. An entry without item data reads as
// 0, which is the tag expected for Unassigned. The dialog must contain a combo box with that
// object name.
QList<ListRow> Rows(QDialog* dialog, const char* popupName)
{
    auto* popup = dialog->findChild<QComboBox*>(QString::fromLatin1(popupName));
    QList<ListRow> rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << ListRow{popup->itemText(i), popup->itemData(i).toLongLong()};
    return rows;
}

// Gives the text of the entry the named list currently shows, which is how the tests check the
// starting selection.
QString Selected(QDialog* dialog, const char* popupName)
{
    return dialog->findChild<QComboBox*>(QString::fromLatin1(popupName))->currentText();
}

// Selects the entry whose text matches exactly. findText compares case-sensitively by default, so
// "Alpha" and "alpha" pick different characters. A text with no entry gives index -1, which leaves
// the list with no selection.
void Choose(QDialog* dialog, const char* popupName, const QString& text)
{
    auto* popup = dialog->findChild<QComboBox*>(QString::fromLatin1(popupName));
    popup->setCurrentIndex(popup->findText(text));
}

// Fills in the relationship before saving, because the editor needs it for a save; this way every
// save in these tests reaches the database.
void SaveWithRelationship(QDialog* dialog)
{
    SetInput(dialog, "txtRelationship", QStringLiteral("Rivals"));
    Click(dialog, "btnSave");
}

// A mythfolio with four characters whose names sort byte by byte.
struct Cast {
    // Field initialisers run in declaration order, so the file exists before the four inserts, and
    // each member keeps the ID its insert returned.
    TempMythfolio file;
    qint64 beta = file.insert("INSERT INTO Characters (Name) VALUES ('beta')");
    qint64 upperAlpha = file.insert("INSERT INTO Characters (Name) VALUES ('Alpha')");
    qint64 lowerAlpha = file.insert("INSERT INTO Characters (Name) VALUES ('alpha')");
    qint64 zed = file.insert("INSERT INTO Characters (Name) VALUES ('Zed')");

    // Maps a shown name back to its inserted ID. Any other text, Unassigned included, gives 0.
    qint64 idOf(const QString& name) const
    {
        if (name == QLatin1String("beta"))
            return beta;
        if (name == QLatin1String("Alpha"))
            return upperAlpha;
        if (name == QLatin1String("alpha"))
            return lowerAlpha;
        if (name == QLatin1String("Zed"))
            return zed;
        return 0;
    }
    // Turns a shown name into the text scalar() gives for the stored column: the ID in decimal, or
    // "<NULL>" when idOf gives 0, e.g. for "Unassigned".
    QString stored(const QString& name) const
    {
        const qint64 id = idOf(name);
        return id == 0 ? QStringLiteral("<NULL>") : QString::number(id);
    }
};

} // namespace

class TestInteractionLists : public WindowTest {
    Q_OBJECT
private slots:
    // Test mode is switched on once for the whole class. init clears the recorded messages before
    // each test, so shownMessages holds only what that test produced.
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::clearShown(); }

    // A new interaction (record ID 0) opens with Unassigned first, then the characters in byte
    // order: "Alpha" (0x41) and "Zed" (0x5A) come before "alpha" (0x61) and "beta" (0x62), though
    // beta was inserted first. The callback never saves, so EditInteraction returns false.
    void bothListsHoldTheCharactersByName()
    {
        Cast cast;
        QList<ListRow> rowsA;
        QList<ListRow> rowsB;
        QString selectedA;
        QString selectedB;
        WhenShown([&](QDialog* dialog) {
            rowsA = Rows(dialog, "popupCharacterA");
            rowsB = Rows(dialog, "popupCharacterB");
            selectedA = Selected(dialog, "popupCharacterA");
            selectedB = Selected(dialog, "popupCharacterB");
        });
        winInteractionEditor editor;
        QVERIFY(!editor.EditInteraction(cast.file.ptr(), 0));
        const QList<ListRow> expected{{QStringLiteral("Unassigned"), 0},
                                      {QStringLiteral("Alpha"), cast.upperAlpha},
                                      {QStringLiteral("Zed"), cast.zed},
                                      {QStringLiteral("alpha"), cast.lowerAlpha},
                                      {QStringLiteral("beta"), cast.beta}};
        QCOMPARE(rowsA, expected);
        QCOMPARE(rowsB, expected);
        QCOMPARE(selectedA, QStringLiteral("Unassigned"));
        QCOMPARE(selectedB, QStringLiteral("Unassigned"));
    }

    // Each row names the entry to choose in each list. The last row checks that the same character
    // may be chosen on both sides.
    void chosenCharactersAreStored_data()
    {
        QTest::addColumn<QString>("characterA");
        QTest::addColumn<QString>("characterB");
        QTest::newRow("both unassigned") << "Unassigned"
                                         << "Unassigned";
        QTest::newRow("two characters") << "alpha"
                                        << "Zed";
        QTest::newRow("only the second") << "Unassigned"
                                         << "beta";
        QTest::newRow("the same character twice") << "Alpha"
                                                  << "Alpha";
    }
    // After Save, each Char*_ID column holds the chosen character's ID, or NULL for Unassigned.
    // mRecordID holds the ID of the newly stored row.
    void chosenCharactersAreStored()
    {
        QFETCH(QString, characterA);
        QFETCH(QString, characterB);
        Cast cast;
        WhenShown([&](QDialog* dialog) {
            Choose(dialog, "popupCharacterA", characterA);
            Choose(dialog, "popupCharacterB", characterB);
            SaveWithRelationship(dialog);
        });
        winInteractionEditor editor;
        QVERIFY(editor.EditInteraction(cast.file.ptr(), 0));
        QCOMPARE(cast.file.scalar("SELECT Char1_ID FROM Interactions"), cast.stored(characterA));
        QCOMPARE(cast.file.scalar("SELECT Char2_ID FROM Interactions"), cast.stored(characterB));
        QCOMPARE(editor.mRecordID, cast.file.scalar("SELECT ID FROM Interactions").toLongLong());
    }

    // char1 and char2 go into the SQL as written unless they name a Cast member ("zed",
    // "lowerAlpha", "beta"), so "NULL" and "999" reach the table unchanged. shownA and shownB are
    // the texts the lists must show. savedA and savedB are the values expected after a plain Save,
    // where "NULL" means a NULL column.
    void storedCharactersAreSelected_data()
    {
        QTest::addColumn<QString>("char1");
        QTest::addColumn<QString>("char2");
        QTest::addColumn<QString>("shownA");
        QTest::addColumn<QString>("shownB");
        QTest::addColumn<QString>("savedA");
        QTest::addColumn<QString>("savedB");
        QTest::newRow("both set") << "zed"
                                  << "lowerAlpha"
                                  << "Zed"
                                  << "alpha"
                                  << "zed"
                                  << "lowerAlpha";
        QTest::newRow("second unset") << "beta"
                                      << "NULL"
                                      << "beta"
                                      << "Unassigned"
                                      << "beta"
                                      << "NULL";
        // 999 is an ID no character has. List A falls back to Unassigned and the save writes NULL
        // in its place, while side B keeps Zed.
        QTest::newRow("no such character") << "999"
                                           << "zed"
                                           << "Unassigned"
                                           << "Zed"
                                           << "NULL"
                                           << "zed";
    }
    void storedCharactersAreSelected()
    {
        QFETCH(QString, char1);
        QFETCH(QString, char2);
        QFETCH(QString, savedA);
        QFETCH(QString, savedB);
        Cast cast;
        // Resolves a data value to the SQL literal for the row: a Cast member name becomes its ID,
        // and anything else passes through as written.
        const auto value = [&](const QString& which) {
            if (which == QLatin1String("zed"))
                return QString::number(cast.zed);
            if (which == QLatin1String("lowerAlpha"))
                return QString::number(cast.lowerAlpha);
            if (which == QLatin1String("beta"))
                return QString::number(cast.beta);
            return which;
        };
        // Foreign keys are off only around this insert, so that a dangling ID such as 999 can be
        // stored. They are back on before the editor runs.
        cast.file.db().exec("PRAGMA foreign_keys = OFF");
        const qint64 id = cast.file.insert(
            "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) VALUES (" +
            value(char1).toStdString() + ", " + value(char2).toStdString() + ", 'Allies', NULL)");
        cast.file.db().exec("PRAGMA foreign_keys = ON");
        QString shownA;
        QString shownB;
        WhenShown([&](QDialog* dialog) {
            shownA = Selected(dialog, "popupCharacterA");
            shownB = Selected(dialog, "popupCharacterB");
            Click(dialog, "btnSave");
        });
        winInteractionEditor editor;
        QVERIFY(editor.EditInteraction(cast.file.ptr(), id));
        QTEST(shownA, "shownA");
        QTEST(shownB, "shownB");
        // Builds the expected scalar text: "NULL" becomes "<NULL>", e.g. savedB "NULL" in the
        // second row checks that Char2_ID is NULL.
        const auto saved = [&](const QString& which) {
            return which == QLatin1String("NULL") ? QStringLiteral("<NULL>") : value(which);
        };
        QCOMPARE(cast.file.scalar("SELECT Char1_ID FROM Interactions"), saved(savedA));
        QCOMPARE(cast.file.scalar("SELECT Char2_ID FROM Interactions"), saved(savedB));
        // The row was inserted with a NULL Status; after Save the column holds an empty string,
        // which quote() renders as ''.
        QCOMPARE(cast.file.scalar("SELECT quote(Status) FROM Interactions"), QStringLiteral("''"));
    }

    // When the characters cannot be read, saving must not drop the characters
    // the interaction already had.
    void unreadableCharactersKeepTheStoredOnes()
    {
        // The interaction starts out linked to Zed and beta, with Status 'old', so the test can
        // see whether a save keeps those IDs.
        Cast cast;
        const qint64 id = cast.file.insert(
            "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) VALUES (" +
            std::to_string(cast.zed) + ", " + std::to_string(cast.beta) + ", 'Allies', 'old')");
        // Leaves the characters readable by ID (for the foreign keys) but not by name.
        cast.file.db().exec("ALTER TABLE Characters DROP COLUMN Name");
        QList<ListRow> rowsA;
        QList<ListRow> rowsB;
        WhenShown([&](QDialog* dialog) {
            rowsA = Rows(dialog, "popupCharacterA");
            rowsB = Rows(dialog, "popupCharacterB");
            SaveWithRelationship(dialog);
        });
        winInteractionEditor editor;
        QVERIFY(editor.EditInteraction(cast.file.ptr(), id));
        const QString failure = QStringLiteral("Unable to load characters: no such column: Name");
        // Each of the two lists fails to load on its own, so the same failure message is recorded
        // twice, once per list.
        QCOMPARE(MessageBox::shownMessages(), (QStringList{failure, failure}));
        const QList<ListRow> unassignedOnly{{QStringLiteral("Unassigned"), 0}};
        // Both lists fall back to Unassigned alone. Even so, the save keeps the IDs already in the
        // row, while the new relationship text replaces Allies.
        QCOMPARE(rowsA, unassignedOnly);
        QCOMPARE(rowsB, unassignedOnly);
        QCOMPARE(cast.file.scalar("SELECT Char1_ID FROM Interactions"), QString::number(cast.zed));
        QCOMPARE(cast.file.scalar("SELECT Char2_ID FROM Interactions"), QString::number(cast.beta));
        QCOMPARE(cast.file.scalar("SELECT Relationship_Type FROM Interactions"),
                 QStringLiteral("Rivals"));
    }

    // A file with no characters still gets a list holding only Unassigned, tagged 0. With no save,
    // EditInteraction returns false.
    void noCharactersLeavesUnassignedAlone()
    {
        TempMythfolio file;
        QList<ListRow> rows;
        WhenShown([&](QDialog* dialog) { rows = Rows(dialog, "popupCharacterB"); });
        winInteractionEditor editor;
        QVERIFY(!editor.EditInteraction(file.ptr(), 0));
        QCOMPARE(rows, (QList<ListRow>{{QStringLiteral("Unassigned"), 0}}));
    }
};

QTEST_MAIN(TestInteractionLists)
#include "test_interaction_lists.moc"
