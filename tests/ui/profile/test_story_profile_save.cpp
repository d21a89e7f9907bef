// Saving the story profile: the checks before the write, the one row it
// keeps, and database failures on the way in and out.
#include "StoryProfileDriver.h"
#include "support/TempMythfolio.h"
#include "ui/common/MessageBox.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const char* kFullProfile =
    "INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Western', 'Tone: "
    "Epic/Grand; Mood: Occult; Voice Styles: Minimalist; Pacing: Languid')";

void ChooseAll(winStoryProfileEditor& window)
{
    Choose(window.pmPrimaryTone(), "Serious/Cerebral");
    Choose(window.pmEnvironmentalMood(), "Whimsical");
    Choose(window.pmNarrativePacing(), "Energetic");
}

} // namespace

class TestStoryProfileSave : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and before each data row, so every shownMessages()
    // comparison below sees only the messages raised during that one run, and an empty expected
    // list means no message at all.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    // Each row leaves some of the three popups empty and expects one sentence naming every missing
    // one in the fixed order tone, mood, pacing, joined by commas; for example "tone and pacing"
    // chooses only the mood "Occult" and expects "Primary Narrative Tone, Narrative Pacing."
    void missingChoicesAreNamedInOneMessage_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("mood");
        QTest::addColumn<QString>("pacing");
        QTest::addColumn<QString>("message");
        QTest::newRow("all three")
            << ""
            << ""
            << ""
            << "Choose selections for: Primary Narrative Tone, Environmental Mood, Narrative "
               "Pacing.";
        QTest::newRow("mood alone") << "Epic/Grand"
                                    << ""
                                    << "Languid"
                                    << "Choose selections for: Environmental Mood.";
        QTest::newRow("tone and pacing")
            << ""
            << "Occult"
            << ""
            << "Choose selections for: Primary Narrative Tone, Narrative Pacing.";
        QTest::newRow("pacing alone") << "Epic/Grand"
                                      << "Occult"
                                      << ""
                                      << "Choose selections for: Narrative Pacing.";
    }

    // A refused save must keep the window open, make RunStoryProfile report false, raise exactly
    // the one expected message and write no row; a QVERIFY inside the lambda returns only from the
    // lambda, but its failure is still recorded against this test.
    void missingChoicesAreNamedInOneMessage()
    {
        QFETCH(QString, tone);
        QFETCH(QString, mood);
        QFETCH(QString, pacing);
        QFETCH(QString, message);
        TempMythfolio file;
        // The genre is empty too: the choices come first.
        const bool saved = RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            Choose(window.pmPrimaryTone(), tone);
            Choose(window.pmEnvironmentalMood(), mood);
            Choose(window.pmNarrativePacing(), pacing);
            window.btnSave()->click();
            QVERIFY(window.isVisible());
        });
        QVERIFY(!saved);
        QCOMPARE(MessageBox::shownMessages(), QStringList{message});
        QCOMPARE(file.count("Story_Metadata"), qint64(0));
    }

    // The refusals come in a fixed order: the first click with nothing chosen names only the
    // popups, and the genre is checked once all three are filled. A genre of only spaces and a tab
    // counts as empty. The stored "Weird West" shows that the save trims surrounding whitespace
    // from what was typed. With no box checked, the stored text reads "Voice Styles: None
    // selected".
    void genreIsCheckedAfterTheChoices()
    {
        TempMythfolio file;
        QWidget* focused = nullptr;
        QWidget* genreBox = nullptr;
        const bool saved = RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            window.btnSave()->click();
            ChooseAll(window);
            window.cmbGenre()->setEditText(" \t ");
            window.btnSave()->click();
            // Focus is read right after the second refusal and before anything is typed, so it
            // shows where the genre message left the cursor.
            focused = window.focusWidget();
            genreBox = window.cmbGenre();
            QVERIFY(window.isVisible());
            QTest::keyClicks(window.cmbGenre()->lineEdit(), "  Weird West  ");
            window.btnSave()->click();
        });
        QVERIFY(saved);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList({"Choose selections for: Primary Narrative Tone, Environmental "
                              "Mood, Narrative Pacing.",
                              "Choose or type a genre."}));
        // The focus may land on the editable combo itself or on its embedded line edit, whose
        // parent is the combo, so either one passes.
        QVERIFY(focused == genreBox || (focused && focused->parentWidget() == genreBox));
        QCOMPARE(file.scalar("SELECT Genre FROM Story_Metadata WHERE ID = 1"),
                 QString("Weird West"));
        QCOMPARE(file.scalar("SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1"),
                 QString("Tone: Serious/Cerebral; Mood: Whimsical; Voice Styles: None selected; "
                         "Pacing: Energetic"));
    }

    // Typed text and an Enter key must neither add an entry to the genre list nor be swapped for a
    // listed genre. 85 is the item count the test expects, before and after typing. Enter may
    // already have saved and closed the window, so Save is clicked only if the window is still
    // visible.
    void typedGenreAddsNoRow()
    {
        TempMythfolio file;
        int rowsAfterTyping = 0;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            ChooseAll(window);
            window.cmbGenre()->setFocus();
            QTest::keyClicks(window.cmbGenre()->lineEdit(), "Fant");
            QTest::keyClick(window.cmbGenre()->lineEdit(), Qt::Key_Enter);
            rowsAfterTyping = window.cmbGenre()->count();
            if (window.isVisible())
                window.btnSave()->click();
        }));
        QCOMPARE(rowsAfterTyping, 85);
        // Nothing completed "Fant" to "Fantasy".
        QCOMPARE(file.scalar("SELECT Genre FROM Story_Metadata WHERE ID = 1"), QString("Fant"));
    }

    // Picking a listed item by index, rather than editing the text, also reaches the stored Genre;
    // the test relies on findText finding "Sci-Fi Space", since -1 would select nothing.
    void pickedGenreIsSaved()
    {
        TempMythfolio file;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            ChooseAll(window);
            window.cmbGenre()->setCurrentIndex(window.cmbGenre()->findText("Sci-Fi Space"));
            window.btnSave()->click();
        }));
        QCOMPARE(file.scalar("SELECT Genre FROM Story_Metadata WHERE ID = 1"),
                 QString("Sci-Fi Space"));
    }

    // The second run first reads back what the first save stored (genre, the one voice style,
    // pacing), then saves again on the same file. The count of 1 with ID 1 shows the second save
    // replaces the first row's values instead of adding a row. The unchanged tone and mood come
    // from the loaded row. The styles are stored as "Conversational, Atmospheric" although
    // Atmospheric was checked first.
    void twoSavesLeaveOneRow()
    {
        TempMythfolio file;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            ChooseAll(window);
            window.cmbGenre()->setEditText("Horror");
            window.ckbVoiceAtmospheric()->click();
            window.btnSave()->click();
        }));
        StoryProfileState reopened;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            reopened = ReadState(window);
            Choose(window.pmNarrativePacing(), "Languid");
            window.ckbVoiceConversational()->click();
            window.cmbGenre()->setEditText("Folk Horror");
            window.btnSave()->click();
        }));
        QCOMPARE(reopened.genre, QString("Horror"));
        QCOMPARE(reopened.voiceStyles, QStringList{"Atmospheric"});
        QCOMPARE(reopened.pacing, QString("Energetic"));
        QCOMPARE(file.count("Story_Metadata"), qint64(1));
        QCOMPARE(file.scalar("SELECT ID || '|' || Genre || '|' || Tone_Voice FROM Story_Metadata"),
                 QString("1|Folk Horror|Tone: Serious/Cerebral; Mood: Whimsical; Voice Styles: "
                         "Conversational, Atmospheric; Pacing: Languid"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    // A refused save followed by Cancel closes the window with a false result, and the stored
    // Genre and Tone_Voice stay exactly as kFullProfile wrote them, including the tone that was
    // changed in the window.
    void cancelKeepsTheStoredProfile()
    {
        TempMythfolio file;
        file.insert(kFullProfile);
        const bool saved = RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            Choose(window.pmPrimaryTone(), "Satirical/Parody");
            window.cmbGenre()->setEditText("");
            window.btnSave()->click(); // refused: no genre
            window.btnCancel()->click();
            QVERIFY(!window.isVisible());
        });
        QVERIFY(!saved);
        QCOMPARE(file.scalar("SELECT Genre || '|' || Tone_Voice FROM Story_Metadata"),
                 QString("Western|Tone: Epic/Grand; Mood: Occult; Voice Styles: Minimalist; "
                         "Pacing: Languid"));
    }

    // The trigger aborts any UPDATE of Story_Metadata with the text "profile is locked". That text
    // appearing after "Unable to save story profile: " shows that the save goes through an UPDATE
    // of the existing row and passes the database error on. The window stays open and keeps its
    // edits: the typed genre and the loaded Minimalist style.
    void failedWriteKeepsTheWindowOpen()
    {
        TempMythfolio file;
        file.insert(kFullProfile);
        file.insert("CREATE TRIGGER NoChange BEFORE UPDATE ON Story_Metadata "
                    "BEGIN SELECT RAISE(ABORT, 'profile is locked'); END");
        StoryProfileState afterFailure;
        const bool saved = RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            window.cmbGenre()->setEditText("Space Western");
            window.btnSave()->click();
            QVERIFY(window.isVisible());
            afterFailure = ReadState(window);
        });
        QVERIFY(!saved);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Unable to save story profile: profile is locked"});
        QCOMPARE(afterFailure.genre, QString("Space Western"));
        QCOMPARE(afterFailure.voiceStyles, QStringList{"Minimalist"});
        QCOMPARE(file.scalar("SELECT Genre FROM Story_Metadata"), QString("Western"));
    }

    // With the table dropped, the load fails. The window still opens, with empty tone and genre,
    // and shows one message that carries the SQLite error text. The run's result is not checked
    // here.
    void failedLoadStillOpensTheWindow()
    {
        TempMythfolio file;
        file.insert("DROP TABLE Story_Metadata");
        bool opened = false;
        StoryProfileState loaded;
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            opened = window.isVisible();
            loaded = ReadState(window);
        });
        QVERIFY(opened);
        QCOMPARE(loaded.tone, QString());
        QCOMPARE(loaded.genre, QString());
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Unable to load story profile: no such table: Story_Metadata"});
    }

    // With no file pointer, a complete form still does not save: the window stays open and the
    // result is false, and unlike a failed write no message is shown.
    void withoutAFileNothingIsSaved()
    {
        const bool saved = RunStoryProfile(nullptr, [&](winStoryProfileEditor& window) {
            ChooseAll(window);
            window.cmbGenre()->setEditText("Drama");
            window.btnSave()->click();
            QVERIFY(window.isVisible());
        });
        QVERIFY(!saved);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    // The focus column holds a child widget's object name for PressKey. Return or Enter saves
    // whether the focus is on a popup, a check box or the genre, and Escape cancels from a popup
    // or the genre.
    void returnSavesAndEscapeCancels_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Return in a popup") << "pmEnvironmentalMood" << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on a box") << "ckbVoiceMinimalist" << int(Qt::Key_Enter) << true;
        QTest::newRow("Return in the genre") << "cmbGenre" << int(Qt::Key_Return) << true;
        QTest::newRow("Escape in a popup") << "pmPrimaryTone" << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape in the genre") << "cmbGenre" << int(Qt::Key_Escape) << false;
    }

    // kFullProfile fills every required field, so a key can save without any edits. Every row must
    // close the window. Whether the key saved or cancelled, the row count stays 1, because a save
    // replaces the stored row's values and a cancel writes nothing.
    void returnSavesAndEscapeCancels()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, saved);
        TempMythfolio file;
        file.insert(kFullProfile);
        bool closedByKey = false;
        const bool result = RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            PressKey(&window, focus, Qt::Key(key));
            closedByKey = !window.isVisible();
        });
        QVERIFY(closedByKey);
        QCOMPARE(result, saved);
        QCOMPARE(file.count("Story_Metadata"), qint64(1));
    }
};

QTEST_MAIN(TestStoryProfileSave)
#include "test_story_profile_save.moc"
