// Each voice-style box is one style throughout: the caption it shows, the
// value a save stores when a person checks it, the box that value checks when
// the profile opens again, and the limit its own click is held to.
#include "StoryProfileDriver.h"
#include "support/TempMythfolio.h"
#include "ui/common/MessageBox.h"

#include <QtTest>

namespace {

// Builds an INSERT for row 1 with the given text between "Voice Styles: " and "; Pacing"; for
// example, "Minimalist, Atmospheric" gives "...Mood: Ominous; Voice Styles: Minimalist,
// Atmospheric; Pacing: Balanced".
std::string ProfileWithStyles(const QString& styles)
{
    return ("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Drama', 'Tone: "
            "Epic/Grand; Mood: Ominous; Voice Styles: " +
            styles + "; Pacing: Balanced')")
        .toStdString();
}

// The names of the checked boxes, in their order on the card.
QStringList CheckedBoxes(winStoryProfileEditor& window)
{
    QStringList names;
    for (const QString& name : VoiceStyleBoxNames()) {
        // findChild returns nullptr for a name with no matching box, so every name from
        // VoiceStyleBoxNames() must be an existing check box on the window.
        if (window.findChild<QCheckBox*>(name)->isChecked())
            names << name;
    }
    return names;
}

// One row a box, tagged with its name: the style it stands for and three
// other styles that fill the limit without it.
void AddBoxRows()
{
    // Each row's tag doubles as the box's object name, and the tests read it back with
    // QTest::currentDataTag(). No row's "others" includes the row's own style, so loading them
    // leaves that box unchecked while the limit is full.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("others");
    QTest::newRow("ckbVoiceConversational") << "Conversational"
                                            << "Formal/Academic, Descriptive/Poetic, Minimalist";
    QTest::newRow("ckbVoiceFormalAcademic") << "Formal/Academic"
                                            << "Conversational, Descriptive/Poetic, Minimalist";
    QTest::newRow("ckbVoiceDescriptivePoetic") << "Descriptive/Poetic"
                                               << "Conversational, Formal/Academic, Minimalist";
    QTest::newRow("ckbVoiceMinimalist") << "Minimalist"
                                        << "Conversational, Irreverent/Snarky, Atmospheric";
    QTest::newRow("ckbVoiceIrreverentSnarky") << "Irreverent/Snarky"
                                              << "Formal/Academic, Minimalist, Atmospheric";
    QTest::newRow("ckbVoiceAtmospheric") << "Atmospheric"
                                         << "Descriptive/Poetic, Minimalist, Irreverent/Snarky";
}

} // namespace

class TestStoryProfileVoiceStyleBoxes : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    void boxStandsForItsStyle_data() { AddBoxRows(); }

    // Starting from "None selected", this row's box is the only one checked. The test checks four
    // things: its caption begins with the style and " (", the status reads 1 of 3, and the save
    // stores exactly that style (for ckbVoiceMinimalist, "Voice Styles: Minimalist"). Reopening
    // the file then checks only that box.
    void boxStandsForItsStyle()
    {
        QFETCH(QString, style);
        const QString boxName = QTest::currentDataTag();
        TempMythfolio file;
        file.insert(ProfileWithStyles("None selected"));

        QString caption, status;
        QVERIFY(RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            auto* box = window.findChild<QCheckBox*>(boxName);
            caption = box->text();
            box->click();
            status = window.lblVoiceStyleStatus()->text();
            window.btnSave()->click();
        }));
        QVERIFY2(caption.startsWith(style + " ("), qPrintable(caption));
        QCOMPARE(status, QString("1 of 3 voice styles selected"));
        QCOMPARE(file.scalar("SELECT Tone_Voice FROM Story_Metadata WHERE ID = 1"),
                 "Tone: Epic/Grand; Mood: Ominous; Voice Styles: " + style + "; Pacing: Balanced");

        QStringList reopened;
        // The result of this second run is not checked; it only reads which boxes the stored row
        // checks.
        RunStoryProfile(file.ptr(),
                        [&](winStoryProfileEditor& window) { reopened = CheckedBoxes(window); });
        QCOMPARE(reopened, QStringList{boxName});
    }

    void boxIsHeldToTheLimit_data() { AddBoxRows(); }

    // With three other styles loaded, clicking this unchecked box is refused. The checked set and
    // the 3 of 3 status stay the same, and the limit message appears once, so every box, not just
    // one, is held to the limit.
    void boxIsHeldToTheLimit()
    {
        QFETCH(QString, others);
        const QString boxName = QTest::currentDataTag();
        TempMythfolio file;
        file.insert(ProfileWithStyles(others));

        QStringList loaded, afterClick;
        QString status;
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            loaded = CheckedBoxes(window);
            window.findChild<QCheckBox*>(boxName)->click();
            afterClick = CheckedBoxes(window);
            status = window.lblVoiceStyleStatus()->text();
        });
        QCOMPARE(loaded.size(), 3);
        QVERIFY(!loaded.contains(boxName));
        QCOMPARE(afterClick, loaded);
        QCOMPARE(status, QString("3 of 3 voice styles selected"));
        QCOMPARE(MessageBox::shownMessages(), QStringList{"Select up to 3 voice styles."});
    }
};

QTEST_MAIN(TestStoryProfileVoiceStyleBoxes)
#include "test_story_profile_voice_style_boxes.moc"
