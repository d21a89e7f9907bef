// A stored profile goes through the window and back: what the window shows
// after loading it, and what the next Save writes.
#include "StoryProfileDriver.h"
#include "support/TempMythfolio.h"
#include "ui/common/MessageBox.h"

#include <SQLiteCpp/Statement.h>

#include <QtTest>

namespace {

// This is the refusal message when all three popups are empty. It names their card titles in card
// order; voice styles and genre never appear in it.
const QString kAllMissing = QStringLiteral(
    "Choose selections for: Primary Narrative Tone, Environmental Mood, Narrative Pacing.");

// Inserts the row with ID 1 that the window loads. A null QVariant binds SQL NULL, and any other
// value is bound as UTF-8 text.
void StoreProfile(SQLite::Database& db, const QVariant& genre, const QVariant& toneVoice)
{
    SQLite::Statement insert(db,
                             "INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, ?, ?)");
    if (genre.isNull())
        insert.bind(1);
    else
        insert.bind(1, genre.toString().toStdString());
    if (toneVoice.isNull())
        insert.bind(2);
    else
        insert.bind(2, toneVoice.toString().toStdString());
    insert.exec();
}

} // namespace

// This class derives directly from QObject. Each test stores a profile, opens the window, and
// inspects what loads and what Save writes.
class TestStoryProfileRoundTrip : public QObject {
    Q_OBJECT
private slots:
    // Clearing before each function and row means shownMessages holds only the current row's
    // messages.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    // Each row gives the stored Tone_Voice text and what the window should show. The voices list
    // is in check-box order.
    void storedTextLoadsAndSavesBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("mood");
        QTest::addColumn<QString>("pacing");
        QTest::addColumn<QStringList>("voices");
        // The text the next Save writes, or the message that refuses the save.
        QTest::addColumn<QString>("outcome");

        // In the canonical text, styles appear in check-box order and are joined by ", ". It is
        // what a valid save writes.
        const QString canonical = "Tone: Epic/Grand; Mood: Ominous; Voice Styles: "
                                  "Conversational, Minimalist; Pacing: Balanced";
        QTest::newRow("structured")
            << canonical << "Epic/Grand"
            << "Ominous"
            << "Balanced" << QStringList{"Conversational", "Minimalist"} << canonical;
        // Keys and values match regardless of case, and the styles are written back in box order.
        QTest::newRow("lower case, styles out of order")
            << "tone: epic/grand; mood: ominous; voice styles: minimalist, conversational; "
               "pacing: balanced"
            << "Epic/Grand"
            << "Ominous"
            << "Balanced" << QStringList{"Conversational", "Minimalist"} << canonical;
        // Parts may come in any order, and blanks around keys, values, colons and semicolons are
        // ignored.
        QTest::newRow("upper case, blanks, parts reordered")
            << "  PACING:  LANGUID ;VOICE STYLES: ATMOSPHERIC ,  formal/ACADEMIC; MOOD: "
               "industrial;TONE:  Satirical/Parody  "
            << "Satirical/Parody"
            << "Industrial"
            << "Languid" << QStringList{"Formal/Academic", "Atmospheric"}
            << "Tone: Satirical/Parody; Mood: Industrial; Voice Styles: Formal/Academic, "
               "Atmospheric; Pacing: Languid";
        QTest::newRow("none selected")
            << "Tone: Gritty/Hardboiled; Mood: Occult; Voice Styles: None selected; Pacing: "
               "Fast-Paced"
            << "Gritty/Hardboiled"
            << "Occult"
            << "Fast-Paced" << QStringList{}
            << "Tone: Gritty/Hardboiled; Mood: Occult; Voice Styles: None selected; Pacing: "
               "Fast-Paced";
        // Empty pieces between semicolons are skipped. "None selected" in any case means no
        // styles.
        QTest::newRow("none selected in odd case, no voice part, empty pieces")
            << ";;Mood: Whimsical;; Voice Styles:  nONE SELECTED ;Tone: Light-hearted/Fun;"
               "Pacing: Energetic;"
            << "Light-hearted/Fun"
            << "Whimsical"
            << "Energetic" << QStringList{}
            << "Tone: Light-hearted/Fun; Mood: Whimsical; Voice Styles: None selected; Pacing: "
               "Energetic";
        // "None selected" among real names is dropped. Names repeated in another case count once.
        QTest::newRow("none selected among names, repeated names")
            << "Tone: Serious/Cerebral; Mood: Melancholic; Voice Styles: None selected, "
               "minimalist, Minimalist, Irreverent/Snarky; Pacing: Deliberate"
            << "Serious/Cerebral"
            << "Melancholic"
            << "Deliberate" << QStringList{"Minimalist", "Irreverent/Snarky"}
            << "Tone: Serious/Cerebral; Mood: Melancholic; Voice Styles: Minimalist, "
               "Irreverent/Snarky; Pacing: Deliberate";
        // More than three styles load and save without a message.
        QTest::newRow("five styles are all kept")
            << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: Atmospheric, Minimalist, "
               "Conversational, Descriptive/Poetic, Formal/Academic; Pacing: Balanced"
            << "Epic/Grand"
            << "Ominous"
            << "Balanced"
            << QStringList{"Conversational", "Formal/Academic", "Descriptive/Poetic", "Minimalist",
                           "Atmospheric"}
            << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: Conversational, Formal/Academic, "
               "Descriptive/Poetic, Minimalist, Atmospheric; Pacing: Balanced";
        // Styles from two Voice Styles parts are combined.
        QTest::newRow("repeated voice parts add up")
            << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: Minimalist; Voice Styles: "
               "Conversational; Pacing: Balanced"
            << "Epic/Grand"
            << "Ominous"
            << "Balanced" << QStringList{"Conversational", "Minimalist"} << canonical;
        // A later recognised tone replaces the earlier one, while an unknown tone leaves it in
        // place. With no voice part, Save writes "None selected".
        QTest::newRow("a later valid tone wins, a later unknown one does not")
            << "Tone: Epic/Grand; Tone: Gritty/Hardboiled; Mood: Ominous; Tone: Nope; "
               "Pacing: Balanced"
            << "Gritty/Hardboiled"
            << "Ominous"
            << "Balanced" << QStringList{}
            << "Tone: Gritty/Hardboiled; Mood: Ominous; Voice Styles: None selected; Pacing: "
               "Balanced";
        // A tone written with its caption is not recognised. Unknown style names, unknown keys and
        // loose text are ignored, so Save is refused for the tone alone.
        QTest::newRow("unknown words and captions select nothing")
            << "Tone: Epic/Grand (High stakes, sweeping scale); Mood: Ominous; Voice Styles: "
               "Brooding, Voice Styles; Pacing: Balanced; Genre: Fantasy; just some notes"
            << ""
            << "Ominous"
            << "Balanced" << QStringList{} << "Choose selections for: Primary Narrative Tone.";
        // A value is matched whole, so the extra colon leaves the tone unrecognised.
        QTest::newRow("a value with a further colon matches nothing")
            << "Tone: Epic/Grand: really; Mood: Ominous; Pacing: Balanced"
            << ""
            << "Ominous"
            << "Balanced" << QStringList{} << "Choose selections for: Primary Narrative Tone.";
        // Keys must be spelt exactly, apart from case. None of these three variants checks a box.
        QTest::newRow("misspelt voice keys match nothing")
            << "Tone: Epic/Grand; Mood: Ominous; Voice  Styles: Minimalist; VoiceStyles: "
               "Atmospheric; Voice Style: Conversational; Pacing: Balanced"
            << "Epic/Grand"
            << "Ominous"
            << "Balanced" << QStringList{}
            << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: None selected; Pacing: Balanced";
        // "Atmospheric" becomes a separate piece with no key, so it is ignored.
        QTest::newRow("styles split by semicolons keep only the first")
            << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: Minimalist; Atmospheric; "
               "Pacing: Balanced"
            << "Epic/Grand"
            << "Ominous"
            << "Balanced" << QStringList{"Minimalist"}
            << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: Minimalist; Pacing: Balanced";
        // Without semicolons the whole text is one piece, and nothing is selected.
        QTest::newRow("parts without semicolons form one piece")
            << "Tone: Epic/Grand Mood: Ominous Pacing: Balanced"
            << ""
            << ""
            << "" << QStringList{} << kAllMissing;
        QTest::newRow("bare labels, the text of a save without choices")
            << "Tone: ; Mood: ; Voice Styles: None selected; Pacing: "
            << ""
            << ""
            << "" << QStringList{} << kAllMissing;
        // A blank before the colon leaves every selection empty.
        QTest::newRow("blank before the tone colon reads as keywords")
            << "Tone : Epic/Grand; Mood: Ominous; Pacing: Balanced"
            << ""
            << ""
            << "" << QStringList{} << kAllMissing;
        // Only the trailing "epic" item has an effect: it sets the tone and checks
        // Descriptive/Poetic. The key-value items match nothing.
        QTest::newRow("tone without mood reads as keywords")
            << "Tone: Epic/Grand, Voice Styles: Minimalist, Pacing: Balanced, epic"
            << "Epic/Grand"
            << ""
            << "" << QStringList{"Descriptive/Poetic"}
            << "Choose selections for: Environmental Mood, Narrative Pacing.";
        // Blank text selects nothing, so all three choices are missing.
        QTest::newRow("blank text") << "   "
                                    << ""
                                    << ""
                                    << "" << QStringList{} << kAllMissing;

        // The older comma-separated keyword form.
        QTest::newRow("keywords: the later one wins")
            << "epic, gritty"
            << "Gritty/Hardboiled"
            << ""
            << "" << QStringList{"Descriptive/Poetic"}
            << "Choose selections for: Environmental Mood, Narrative Pacing.";
        // Keywords match regardless of case and outer blanks.
        QTest::newRow("keywords: case and blanks")
            << "  EPIC ,Whimsical,MeLaNcHoLiC  "
            << "Epic/Grand"
            << "Melancholic"
            << "Deliberate" << QStringList{"Descriptive/Poetic", "Atmospheric"}
            << "Tone: Epic/Grand; Mood: Melancholic; Voice Styles: Descriptive/Poetic, "
               "Atmospheric; Pacing: Deliberate";
        QTest::newRow("keywords: all six styles")
            << "humorous, cerebral, epic, hardboiled, witty, gothic"
            << "Light-hearted/Fun"
            << "Ominous"
            << "Fast-Paced"
            << QStringList{"Conversational", "Formal/Academic",   "Descriptive/Poetic",
                           "Minimalist",     "Irreverent/Snarky", "Atmospheric"}
            << "Tone: Light-hearted/Fun; Mood: Ominous; Voice Styles: Conversational, "
               "Formal/Academic, Descriptive/Poetic, Minimalist, Irreverent/Snarky, "
               "Atmospheric; Pacing: Fast-Paced";
        QTest::newRow("keywords: one word in three groups")
            << "matter-of-fact, melancholic"
            << "Serious/Cerebral"
            << "Melancholic"
            << "Deliberate" << QStringList{"Minimalist", "Atmospheric"}
            << "Tone: Serious/Cerebral; Mood: Melancholic; Voice Styles: Minimalist, "
               "Atmospheric; Pacing: Deliberate";
        QTest::newRow("keywords: single-group words")
            << "grim, cynical, visceral, mercenary"
            << "Gritty/Hardboiled"
            << "Ominous"
            << "Energetic" << QStringList{"Irreverent/Snarky"}
            << "Tone: Gritty/Hardboiled; Mood: Ominous; Voice Styles: Irreverent/Snarky; "
               "Pacing: Energetic";
        // "suspenseful" sets mood and pacing but no tone, so the save is refused naming only the
        // tone.
        QTest::newRow("keywords: suspenseful checks no box")
            << "suspenseful"
            << ""
            << "Ominous"
            << "Energetic" << QStringList{} << "Choose selections for: Primary Narrative Tone.";
        // An item must equal a keyword whole. Longer phrases, phrases spelt differently and the
        // list values themselves select nothing.
        QTest::newRow("keywords: near misses select nothing")
            << "epic stuff, matter of fact, Epic/Grand, Industrial, Balanced, LANGUID, epic;gritty"
            << ""
            << ""
            << "" << QStringList{} << kAllMissing;
        // Empty items between commas are skipped. Nothing sets a pacing, so only Narrative Pacing
        // is reported.
        QTest::newRow("keywords: empty items are skipped")
            << ",,satirical,,occult,stately,"
            << "Serious/Cerebral"
            << "Occult"
            << "" << QStringList{"Formal/Academic", "Irreverent/Snarky", "Atmospheric"}
            << "Choose selections for: Narrative Pacing.";
    }

    void storedTextLoadsAndSavesBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, tone);
        QFETCH(QString, mood);
        QFETCH(QString, pacing);
        QFETCH(QStringList, voices);
        QFETCH(QString, outcome);

        TempMythfolio file;
        // The genre is always "Fantasy" here, so only the Tone_Voice text varies between rows.
        StoreProfile(file.db(), "Fantasy", stored);

        StoryProfileState loaded;
        // RunStoryProfile's result says whether Save was accepted.
        const bool saved = RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            loaded = ReadState(window);
            window.btnSave()->click();
        });

        QCOMPARE(loaded.tone, tone);
        QCOMPARE(loaded.mood, mood);
        QCOMPARE(loaded.pacing, pacing);
        QCOMPARE(loaded.voiceStyles, voices);
        QCOMPARE(loaded.genre, QString("Fantasy"));
        // A refusal is recognised by the message prefix every refusal message shares.
        const bool refused = outcome.startsWith("Choose selections for: ");
        QCOMPARE(saved, !refused);
        // Whatever the outcome, there is still exactly one row: an accepted save updates row 1
        // instead of adding a row.
        QCOMPARE(file.count("Story_Metadata"), qint64(1));
        if (refused) {
            // A refused save shows the one message and leaves the row as it was;
            // a profile with more than three styles loads without a message.
            QCOMPARE(MessageBox::shownMessages(), QStringList{outcome});
            // The stored text must come back unchanged, byte for byte.
            QCOMPARE(file.scalar("SELECT Tone_Voice FROM Story_Metadata"), stored);
        } else {
            QCOMPARE(MessageBox::shownMessages(), QStringList());
            QCOMPARE(file.scalar("SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1"), outcome);
            QCOMPARE(file.scalar("SELECT Genre FROM Story_Metadata WHERE ID = 1"),
                     QString("Fantasy"));
        }
    }

    void missingOrEmptyProfileOpensCleared_data()
    {
        QTest::addColumn<bool>("hasRow");
        QTest::newRow("never saved") << false;
        QTest::newRow("row of NULLs") << true;
    }

    void missingOrEmptyProfileOpensCleared()
    {
        QFETCH(bool, hasRow);
        TempMythfolio file;
        // Both cases, no row and a row of NULLs, must open with everything cleared.
        if (hasRow)
            StoreProfile(file.db(), QVariant(), QVariant());

        StoryProfileState loaded;
        QString status;
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            loaded = ReadState(window);
            status = window.lblVoiceStyleStatus()->text();
        });
        QCOMPARE(loaded.tone, QString());
        QCOMPARE(loaded.mood, QString());
        QCOMPARE(loaded.pacing, QString());
        QCOMPARE(loaded.voiceStyles, QStringList());
        QCOMPARE(loaded.genre, QString());
        // The status label starts at zero even when no row exists.
        QCOMPARE(status, QString("0 of 3 voice styles selected"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void genreIsShownAsStoredAndSavedTrimmed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("built-in genre") << "Space Opera"
                                        << "Space Opera";
        QTest::newRow("own genre with blanks") << "  Solar Noir  "
                                               << "Solar Noir";
        QTest::newRow("tab and line break") << "\tCozy Fantasy\n"
                                            << "Cozy Fantasy";
        QTest::newRow("non-ASCII") << "Fantastique à la française"
                                   << "Fantastique à la française";
        // QLineEdit's default maxLength is 32767, so this 40000-character genre checks that the
        // value is shown and saved in full.
        QTest::newRow("longer than a line edit's default limit")
            << QString(40000, QLatin1Char('g')) << QString(40000, QLatin1Char('g'));
    }

    void genreIsShownAsStoredAndSavedTrimmed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        TempMythfolio file;
        StoreProfile(file.db(), stored,
                     "Tone: Epic/Grand; Mood: Ominous; Voice Styles: None selected; Pacing: "
                     "Balanced");
        QString shown;
        int rows = 0;
        // The stored profile is complete, so Save must be accepted.
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            shown = window.cmbGenre()->currentText();
            rows = window.cmbGenre()->count();
            window.btnSave()->click();
        }));
        // The genre is shown exactly as stored, blanks included. Trimming happens only on save.
        QCOMPARE(shown, stored);
        // A stored genre that is not in the list is not added as a row.
        QCOMPARE(rows, 85);
        QCOMPARE(file.scalar("SELECT Genre FROM Story_Metadata WHERE ID = 1"), written);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed for the Q_OBJECT class declared here.
QTEST_MAIN(TestStoryProfileRoundTrip)
#include "test_story_profile_roundtrip.moc"
