// The voice-style limit: at most three boxes by hand, a status line that
// counts them in two colours, and stored profiles that may hold more.
#include "StoryProfileDriver.h"
#include "support/TempMythfolio.h"
#include "ui/common/MessageBox.h"

#include <QtTest>

namespace {

// The status line's text colour: the test expects kUnderLimit for counts below 3 and kAtLimit for
// 3 and above, including loaded counts of 4, 5 and 6.
const QColor kUnderLimit(0x7A, 0x5C, 0x00);
const QColor kAtLimit(0x7A, 0x0B, 0x0B);

// The status line as a person reads it: its text and its colour.
QString Status(winStoryProfileEditor& window)
{
    QLabel* label = window.lblVoiceStyleStatus();
    // QColor::name() gives "#rrggbb" in lower case, and uppercasing it here and in StatusText lets
    // the two strings compare exactly.
    return label->text() + " " + label->palette().color(QPalette::WindowText).name().toUpper();
}

// The expected Status() string for a count and colour; for example, StatusText(2, kUnderLimit)
// gives "2 of 3 voice styles selected #7A5C00".
QString StatusText(int count, const QColor& colour)
{
    return QString::number(count) + " of 3 voice styles selected " + colour.name().toUpper();
}

} // namespace

class TestStoryProfileVoiceStyles : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    // The first three clicks are accepted without a message, and the colour switches to kAtLimit
    // at three. The fourth, Formal/Academic, is refused with one message and left unchecked.
    // Unchecking Conversational then brings the count down to 2 and the colour back to
    // kUnderLimit. ReadState lists the styles in card order even though Atmospheric was clicked
    // first.
    void fourthBoxIsRefused()
    {
        TempMythfolio file;
        QStringList statuses;
        QStringList messagesAfterThird;
        StoryProfileState afterRefusal;
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            statuses << Status(window);
            window.ckbVoiceAtmospheric()->click();
            statuses << Status(window);
            window.ckbVoiceConversational()->click();
            statuses << Status(window);
            window.ckbVoiceMinimalist()->click();
            statuses << Status(window);
            messagesAfterThird = MessageBox::shownMessages();
            window.ckbVoiceFormalAcademic()->click();
            statuses << Status(window);
            afterRefusal = ReadState(window);
            window.ckbVoiceConversational()->click();
            statuses << Status(window);
        });
        QCOMPARE(messagesAfterThird, QStringList());
        QCOMPARE(MessageBox::shownMessages(), QStringList{"Select up to 3 voice styles."});
        QCOMPARE(afterRefusal.voiceStyles,
                 QStringList({"Conversational", "Minimalist", "Atmospheric"}));
        QCOMPARE(statuses, QStringList({StatusText(0, kUnderLimit), StatusText(1, kUnderLimit),
                                        StatusText(2, kUnderLimit), StatusText(3, kAtLimit),
                                        StatusText(3, kAtLimit), StatusText(2, kUnderLimit)}));
    }

    // The boxes are clicked as Atmospheric, Irreverent/Snarky, Formal/Academic, but the stored
    // list reverses that, which shows the save writes styles in card order rather than in click
    // order.
    void stylesAreStoredInBoxOrder()
    {
        TempMythfolio file;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            Choose(window.pmPrimaryTone(), "Epic/Grand");
            Choose(window.pmEnvironmentalMood(), "Ominous");
            Choose(window.pmNarrativePacing(), "Balanced");
            window.cmbGenre()->setEditText("Fantasy");
            window.ckbVoiceAtmospheric()->click();
            window.ckbVoiceIrreverentSnarky()->click();
            window.ckbVoiceFormalAcademic()->click();
            window.btnSave()->click();
        }));
        QCOMPARE(file.scalar("SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1"),
                 QString("Tone: Epic/Grand; Mood: Ominous; Voice Styles: Formal/Academic, "
                         "Irreverent/Snarky, Atmospheric; Pacing: Balanced"));
    }

    // A stored row with five styles loads all five checked without a message, at the kAtLimit
    // colour. Unchecking works at any count. Checking a new box is refused while four are still
    // checked. After two more unchecks the count is 2, under the limit, and the save stores only
    // the two styles left.
    void storedProfileMayHoldMoreThanThree()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Drama', "
                    "'Tone: Epic/Grand; Mood: Ominous; Voice Styles: Conversational, "
                    "Formal/Academic, Descriptive/Poetic, Minimalist, Atmospheric; Pacing: "
                    "Balanced')");
        QStringList statuses;
        QStringList messagesAtLoad;
        StoryProfileState afterRefusal;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            messagesAtLoad = MessageBox::shownMessages();
            statuses << Status(window);
            window.ckbVoiceMinimalist()->click(); // unchecking is never refused
            statuses << Status(window);
            window.ckbVoiceIrreverentSnarky()->click(); // four others still checked
            statuses << Status(window);
            afterRefusal = ReadState(window);
            window.ckbVoiceConversational()->click();
            window.ckbVoiceFormalAcademic()->click();
            statuses << Status(window);
            window.btnSave()->click();
        }));
        QCOMPARE(messagesAtLoad, QStringList());
        QCOMPARE(MessageBox::shownMessages(), QStringList{"Select up to 3 voice styles."});
        QCOMPARE(afterRefusal.voiceStyles, QStringList({"Conversational", "Formal/Academic",
                                                        "Descriptive/Poetic", "Atmospheric"}));
        QCOMPARE(statuses, QStringList({StatusText(5, kAtLimit), StatusText(4, kAtLimit),
                                        StatusText(4, kAtLimit), StatusText(2, kUnderLimit)}));
        QCOMPARE(file.scalar("SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1"),
                 QString("Tone: Epic/Grand; Mood: Ominous; Voice Styles: Descriptive/Poetic, "
                         "Atmospheric; Pacing: Balanced"));
    }

    // Rows without a "Voice Styles:" field still count styles. Plain comma-separated keywords give
    // 3 and 6 checked boxes, so loading derives styles from that text too, and it may exceed the
    // limit. The "none" row has tone and mood but no styles, and counts 0.
    void statusCountsTheLoadedStyles_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("status");
        QTest::newRow("none") << "Tone: Epic/Grand; Mood: Ominous" << StatusText(0, kUnderLimit);
        QTest::newRow("two") << "Tone: Epic/Grand; Mood: Ominous; Voice Styles: Minimalist, "
                                "Atmospheric"
                             << StatusText(2, kUnderLimit);
        QTest::newRow("three from keywords")
            << "matter-of-fact, melancholic, witty" << StatusText(3, kAtLimit);
        QTest::newRow("six from keywords")
            << "humorous, cerebral, epic, hardboiled, witty, gothic" << StatusText(6, kAtLimit);
    }

    // Loading never raises a message, even when the stored text checks more boxes than a person
    // may check by hand.
    void statusCountsTheLoadedStyles()
    {
        QFETCH(QString, stored);
        QFETCH(QString, status);
        TempMythfolio file;
        file.insert(("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Drama', '" +
                     stored + "')")
                        .toStdString());
        QString shown;
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) { shown = Status(window); });
        QCOMPARE(shown, status);
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }
};

QTEST_MAIN(TestStoryProfileVoiceStyles)
#include "test_story_profile_voice_styles.moc"
