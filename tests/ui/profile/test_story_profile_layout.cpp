// The story profile window as it is drawn: its frame, its 28 controls on the
// five cards, their texts, colours and positions, the lists it offers and the
// order in which Tab visits the inputs.
#include "StoryProfileDriver.h"
#include "support/DrawnText.h"
#include "support/TempMythfolio.h"
#include "support/TextFace.h"
#include "ui/common/MessageBox.h"
#include "ui/profile/RoundedRectangle.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Returns a card's border and fill as one "#RRGGBB #RRGGBB" string in upper case, or a label's
// text colour. Every other kind yields an empty string, so the data rows for inputs, check boxes
// and buttons expect "". For example, a card with the default colours gives "#D9D9D9 #F6F7F9".
QString ColourOf(QWidget* widget)
{
    if (auto* card = qobject_cast<RoundedRectangle*>(widget))
        return card->BorderColour().name().toUpper() + " " + card->FillColour().name().toUpper();
    if (qobject_cast<QLabel*>(widget))
        return widget->palette().color(QPalette::WindowText).name().toUpper();
    return QString();
}

// Check boxes and push buttons both answer through QAbstractButton. Combo boxes and cards give an
// empty string, and so do their data rows.
QString TextOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// The named control that holds the focus (an editable combo box's line edit
// stands for the combo box).
QString FocusedName(winStoryProfileEditor& window)
{
    QWidget* focused = window.focusWidget();
    // Only one step up is taken, so an unnamed widget nested deeper reports whatever name its
    // direct parent has, even an empty one.
    if (focused && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

// Each row reads "stored value = caption", so a single comparison checks both the item data and
// the shown text. For example: "Epic/Grand = Epic/Grand (High stakes, sweeping scale)".
QStringList RowsOf(QComboBox* popup)
{
    QStringList rows;
    for (int row = 0; row < popup->count(); ++row)
        rows << popup->itemData(row).toString() + " = " + popup->itemText(row);
    return rows;
}

// Draws the application's text in `family`, or in the system font where it is
// empty, until the guard it returns goes.
[[nodiscard]] auto UseFace(const QString& family)
{
    // The font is captured before any change, and the guard's lambda holds its own copy to restore
    // later. Discarding the returned guard would destroy it at once and undo the change straight
    // away.
    const QFont systemFont = QApplication::font();
    // An empty family leaves the font as it is, and the guard then restores that same font.
    if (!family.isEmpty()) {
        QFont font = systemFont;
        font.setFamily(family);
        QApplication::setFont(font);
    }
    return qScopeGuard([systemFont] { QApplication::setFont(systemFont); });
}

} // namespace

// Qt Test runs initTestCase once, then init before each test function and each data row. Every
// test builds its own window.
class TestStoryProfileLayout : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A non-empty fault fails the whole run before any window is built, and reports its text.
        const QString fault = TextFaceFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void init()
    {
        // Clearing before each function and row keeps shownMessages from carrying messages over
        // from earlier tests.
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }

    // There is one row per control, and the tag is also its objectName. A points value of 0 leaves
    // the font unchecked. The colour and text columns are compared with what ColourOf and TextOf
    // return.
    void controlsStandOnTheirCards_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("text");

        // These strings have the form ColourOf returns: a card's border and fill, and a label's
        // text colour.
        const QString card = "#D9D9D9 #F6F7F9";
        const QString title = "#1C1C1C";
        const QString prompt = "#4A4A4A";
        // Every card spans x 20 to 740 (20 + 720), which leaves 20 px on each side of the 760-wide
        // window.
        auto cardRow = [&](const char* name, int top, int height) {
            QTest::newRow(name) << "RoundedRectangle" << QRect(20, top, 720, height) << 0 << false
                                << card << "";
        };
        auto label = [&](const char* name, QRect geometry, int points, bool bold,
                         const QString& colour, const QString& text) {
            QTest::newRow(name) << "QLabel" << geometry << points << bold << colour << text;
        };
        // Each input runs from x 36 to 720, inside its card's 20..740 span, and is 28 px tall.
        auto input = [&](const char* name, int top) {
            QTest::newRow(name) << "QComboBox" << QRect(36, top, 684, 28) << 12 << false << ""
                                << "";
        };
        // Every check box is 20 px tall.
        auto box = [&](const char* name, int left, int top, int width, const QString& text) {
            // Their font size is checked apart: it may shrink to fit the captions.
            QTest::newRow(name) << "QCheckBox" << QRect(left, top, width, 20) << 0 << false << ""
                                << text;
        };

        // The titles' size is checked apart (cardTitlesAreDrawnWhole): a
        // title shrinks in a face too wide for its label.
        cardRow("rctPrimaryTone", 20, 118);
        // The point size passed is 0 because the titles' size is checked elsewhere.
        label("lblPrimaryToneTitle", {36, 32, 260, 24}, 0, true, title, "Primary Narrative Tone");
        label("lblPrimaryTonePrompt", {36, 60, 684, 34}, 12, false, prompt,
              "Choose the dominant emotional feel of the book.");
        // This combo box spans y 96 to 124, inside the first card's y 20..138.
        input("pmPrimaryTone", 96);
        cardRow("rctEnvironmentalMood", 148, 118);
        label("lblEnvironmentalMoodTitle", {36, 160, 260, 24}, 0, true, title,
              "Environmental Mood");
        label("lblEnvironmentalMoodPrompt", {36, 188, 684, 34}, 12, false, prompt,
              "Set the atmospheric 'vibe' of the setting.");
        input("pmEnvironmentalMood", 224);
        cardRow("rctVoiceStyle", 276, 196);
        // This label is a child of the voice-style card, but its geometry is compared in window
        // coordinates. It spans y 441..461, below the last row of boxes (416..436) and inside the
        // card's 276..472.
        label("lblVoiceStyleStatus", {40, 441, 300, 20}, 12, true, "#7A5C00",
              "0 of 3 voice styles selected");
        label("lblVoiceStyleTitle", {36, 288, 260, 24}, 0, true, title, "Voice Style");
        label("lblVoiceStylePrompt", {36, 316, 684, 34}, 12, false, prompt,
              "Define the writing 'DNA' and texture. Select up to 3 layered modifiers.");
        // The boxes stand in two columns: x 36..356 on the left and x 388..720 on the right. Their
        // rows start at y 356, 386 and 416, 30 px apart.
        box("ckbVoiceConversational", 36, 356, 320,
            "Conversational (Natural phrasing, easy to read)");
        box("ckbVoiceFormalAcademic", 388, 356, 332,
            "Formal/Academic (Precise, high-level vocabulary)");
        box("ckbVoiceDescriptivePoetic", 36, 386, 320,
            "Descriptive/Poetic (Heavy imagery and metaphors)");
        box("ckbVoiceMinimalist", 388, 386, 332, "Minimalist (Short, punchy, direct sentences)");
        box("ckbVoiceIrreverentSnarky", 36, 416, 320,
            "Irreverent/Snarky (Narrator with an attitude)");
        box("ckbVoiceAtmospheric", 388, 416, 332,
            "Atmospheric (Focuses heavily on the five senses)");
        // Card tops follow from the heights above them. For example, 20 + 118 = 138 leaves a 10 px
        // gap to 148, and the taller voice card ends at 472, which leaves 12 px to 484.
        cardRow("rctNarrativePacing", 484, 118);
        label("lblNarrativePacingTitle", {36, 496, 260, 24}, 0, true, title, "Narrative Pacing");
        label("lblNarrativePacingPrompt", {36, 524, 684, 34}, 12, false, prompt,
              "Set the 'Clock Speed' of the story progression.");
        input("pmNarrativePacing", 560);
        cardRow("rctGenre", 612, 118);
        label("lblGenreTitle", {36, 624, 260, 24}, 0, true, title, "Genre");
        label("lblGenrePrompt", {36, 652, 684, 34}, 12, false, prompt,
              "Choose a genre from the list or type your own.");
        input("cmbGenre", 688);
        // The buttons span y 760..792 in the 820-high window. Save ends at x 720, in line with the
        // inputs, and Cancel ends at 554, 16 px to its left.
        QTest::newRow("btnCancel") << "QPushButton" << QRect(404, 760, 150, 32) << 12 << false << ""
                                   << "Cancel";
        QTest::newRow("btnSave") << "QPushButton" << QRect(570, 760, 150, 32) << 12 << true << ""
                                 << "Save";
    }

    // Each row builds a fresh window and finds its control by the row's tag.
    void controlsStandOnTheirCards()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QString, colour);
        QFETCH(QString, text);

        winStoryProfileEditor window;
        auto* control = window.findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        // The class name must match exactly, so a subclass of the expected kind would fail here.
        QCOMPARE(QString(control->metaObject()->className()), kind);
        // mapTo gives window coordinates even for controls nested inside a card, such as the
        // voice-style status label.
        QCOMPARE(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()), geometry);
        if (points > 0) {
            QCOMPARE(control->font().pointSize(), points);
            QCOMPARE(control->font().bold(), bold);
        }
        QCOMPARE(ColourOf(control), colour);
        QCOMPARE(TextOf(control), text);
        // Every listed control must start enabled and have no tooltip.
        QVERIFY(control->isEnabled());
        QVERIFY(control->toolTip().isEmpty());
    }

    void voiceStyleCaptionsFitTheirBoxes()
    {
        winStoryProfileEditor window;
        // The first box sets the reference size, which may be below 12. All six boxes must share
        // it, and no caption may need more width than its box gives.
        const qreal points = window.ckbVoiceConversational()->font().pointSizeF();
        QVERIFY(points <= 12);
        for (const QString& name : VoiceStyleBoxNames()) {
            auto* box = window.findChild<QCheckBox*>(name);
            QCOMPARE(box->font().pointSizeF(), points);
            QVERIFY(!box->font().bold());
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(name));
        }
    }

    void voiceStyleCaptionsAreDrawnWhole_data()
    {
        QTest::addColumn<QString>("family");
        // An empty family keeps the system font (see UseFace).
        QTest::newRow("system font") << QString();
        // A face of other widths than the one the test gets, of the two the
        // project installs, so that the captions are fitted in two faces.
        const QString other = TextFace().compare("Liberation Sans", Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("DejaVu Sans")
                                  : QStringLiteral("Liberation Sans");
        QTest::newRow("another face") << other;
    }

    // The window is created only after the face is set, so whatever it fits when it is built uses
    // that face.
    void voiceStyleCaptionsAreDrawnWhole()
    {
        QFETCH(QString, family);
        // The guard lives until the function returns, including the early return a failed QCOMPARE
        // makes, so the next row starts from the system font.
        const auto face = UseFace(family);
        if (!family.isEmpty())
            QCOMPARE(TextFace(), family);
        winStoryProfileEditor window;

        // A size of 0 means no run has been seen yet. The first run's size becomes the reference
        // that every run in all six boxes must match.
        qreal points = 0;
        for (const QString& name : VoiceStyleBoxNames()) {
            auto* box = window.findChild<QCheckBox*>(name);
            const QList<DrawnText::Run> runs = DrawnText::Of(box);
            QString drawn;
            for (const DrawnText::Run& run : runs) {
                drawn += run.text;
                // A caption that runs past the box's edge is cut there.
                QVERIFY2(QRectF(box->rect()).contains(run.box), qPrintable(run.text));
                if (points == 0)
                    points = run.font.pointSizeF();
                QCOMPARE(run.font.pointSizeF(), points);
            }
            // The runs joined together must give the box's full text, so no word was dropped or
            // elided.
            QCOMPARE(drawn, box->text());
        }
        // The shared size must stay between 8 and 12 points in both faces.
        QVERIFY2(points >= 8 && points <= 12, qPrintable(QString::number(points)));
    }

    // A card's title is drawn whole and on one line, smaller than its
    // design size only where it would not fit at it.
    void cardTitlesAreDrawnWhole_data() { voiceStyleCaptionsAreDrawnWhole_data(); }
    // Uses the same two rows: the system font and the other installed face.
    void cardTitlesAreDrawnWhole()
    {
        QFETCH(QString, family);
        const auto face = UseFace(family);
        if (!family.isEmpty())
            QCOMPARE(TextFace(), family);
        winStoryProfileEditor window;

        for (const char* name :
             {"lblPrimaryToneTitle", "lblEnvironmentalMoodTitle", "lblVoiceStyleTitle",
              "lblNarrativePacingTitle", "lblGenreTitle"}) {
            auto* title = window.findChild<QLabel*>(name);
            const QList<DrawnText::Run> runs = DrawnText::Of(title);
            // A single run means the title is drawn on one line.
            QCOMPARE(runs.size(), 1);
            const DrawnText::Run& run = runs.first();
            QCOMPARE(run.text, title->text());
            // A title that runs past the label's side is cut there.
            QVERIFY2(run.box.left() >= 0 && run.box.right() <= title->width(),
                     qPrintable(QStringLiteral("%1: %2 px in %3")
                                    .arg(run.text)
                                    .arg(run.box.right())
                                    .arg(title->width())));
            QVERIFY(run.font.bold());
            const qreal points = run.font.pointSizeF();
            // The title is measured in the drawn font, with the size set back to the 15 pt design
            // size.
            QFont design = run.font;
            design.setPointSizeF(15);
            // Each title label is 260 px wide. A title that measures more than 260 px at 15 pt
            // must be drawn below 15 pt, but not below 8; one that fits must be drawn at exactly
            // 15 pt.
            const bool fitsAtDesignSize =
                QFontMetricsF(design).horizontalAdvance(title->text()) <= title->width();
            QVERIFY2(fitsAtDesignSize ? points == 15 : points >= 8 && points < 15,
                     qPrintable(QStringLiteral("%1 at %2 pt").arg(run.text).arg(points)));
        }
    }

    void controlsAreCreatedInOrder()
    {
        winStoryProfileEditor window;
        QStringList direct;
        // children() keeps creation order, and only direct widget children are listed. That gives
        // 27 names. The 28th control, the status label, is a child of the voice-style card, so it
        // is absent.
        for (QObject* child : window.children()) {
            if (qobject_cast<QWidget*>(child))
                direct << child->objectName();
        }
        QCOMPARE(direct, QStringList({"rctPrimaryTone",
                                      "lblPrimaryToneTitle",
                                      "lblPrimaryTonePrompt",
                                      "pmPrimaryTone",
                                      "rctEnvironmentalMood",
                                      "lblEnvironmentalMoodTitle",
                                      "lblEnvironmentalMoodPrompt",
                                      "pmEnvironmentalMood",
                                      "rctVoiceStyle",
                                      "lblVoiceStyleTitle",
                                      "lblVoiceStylePrompt",
                                      "ckbVoiceConversational",
                                      "ckbVoiceFormalAcademic",
                                      "ckbVoiceDescriptivePoetic",
                                      "ckbVoiceMinimalist",
                                      "ckbVoiceIrreverentSnarky",
                                      "ckbVoiceAtmospheric",
                                      "rctNarrativePacing",
                                      "lblNarrativePacingTitle",
                                      "lblNarrativePacingPrompt",
                                      "pmNarrativePacing",
                                      "rctGenre",
                                      "lblGenreTitle",
                                      "lblGenrePrompt",
                                      "cmbGenre",
                                      "btnCancel",
                                      "btnSave"}));
        // findChild searches recursively, so it finds the nested status label, and it must be the
        // same object the accessor returns.
        QCOMPARE(window.lblVoiceStyleStatus()->parentWidget(), window.rctVoiceStyle());
        QCOMPARE(window.findChild<QLabel*>("lblVoiceStyleStatus"), window.lblVoiceStyleStatus());
        QCOMPARE(window.rctVoiceStyle(), window.rctVoiceStyle());
    }

    void newWindowIsEmptyAndHidden()
    {
        // The window is created without the opening handler running: it is hidden, and its title
        // differs from the one shown after entry.
        winStoryProfileEditor window;
        QVERIFY(!window.isVisible());
        QCOMPARE(window.windowTitle(), QString("Genre and Tone/Voice"));
        // Equal minimum and maximum sizes fix the window at 760 by 820.
        QCOMPARE(window.size(), QSize(760, 820));
        QCOMPARE(window.minimumSize(), QSize(760, 820));
        QCOMPARE(window.maximumSize(), QSize(760, 820));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(window.isModal());
        // The lists stay empty with nothing selected until the window is opened.
        for (QComboBox* popup : {window.pmPrimaryTone(), window.pmEnvironmentalMood(),
                                 window.pmNarrativePacing(), window.cmbGenre()}) {
            QCOMPARE(popup->count(), 0);
            QCOMPARE(popup->currentIndex(), -1);
            QCOMPARE(popup->currentText(), QString());
        }
        QCOMPARE(ReadState(window).voiceStyles, QStringList());
        // Save is the default button. Cancel is not the default, but keeps autoDefault.
        QVERIFY(window.btnSave()->isDefault());
        QVERIFY(!window.btnCancel()->isDefault());
        QVERIFY(window.btnCancel()->autoDefault());

        QComboBox* genre = window.cmbGenre();
        QVERIFY(genre->isEditable());
        // NoInsert stops typed genres from being added as new rows. There is no completer, and the
        // placeholder is empty.
        QCOMPARE(genre->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!genre->completer());
        QVERIFY(genre->lineEdit()->placeholderText().isEmpty());
        // Building the window alone must show no message.
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void entryFillsTheLists()
    {
        TempMythfolio file;
        QStringList tones, moods, pacings, genres;
        QString title;
        bool modal = false;
        // The callback runs while the window is open: it checks that the window is the active
        // modal widget and reads the lists there, since they are filled on entry.
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            title = window.windowTitle();
            modal = QApplication::activeModalWidget() == &window;
            tones = RowsOf(window.pmPrimaryTone());
            moods = RowsOf(window.pmEnvironmentalMood());
            pacings = RowsOf(window.pmNarrativePacing());
            for (int row = 0; row < window.cmbGenre()->count(); ++row)
                genres << window.cmbGenre()->itemText(row);
        });
        QCOMPARE(title, QString("Story Genre and Tone/Voice"));
        QVERIFY(modal);
        QCOMPARE(tones,
                 QStringList({"Epic/Grand = Epic/Grand (High stakes, sweeping scale)",
                              "Gritty/Hardboiled = Gritty/Hardboiled (Realistic, dark, cynical)",
                              "Light-hearted/Fun = Light-hearted/Fun (Playful, low stakes)",
                              "Serious/Cerebral = Serious/Cerebral (Thought-provoking, "
                              "analytical)",
                              "Satirical/Parody = Satirical/Parody (Mocking tropes, humorous "
                              "commentary)"}));
        QCOMPARE(moods, QStringList({"Whimsical = Whimsical (Magical, strange, playful)",
                                     "Melancholic = Melancholic (Sad, longing, focused on loss)",
                                     "Ominous = Ominous (Tense, threatening, mysterious)",
                                     "Occult = Occult (Ritualistic, ancient, hidden knowledge)",
                                     "Industrial = Industrial (Mechanical, sooty, gritty gears)"}));
        QCOMPARE(pacings,
                 QStringList({"Fast-Paced = Fast-Paced (Focuses strictly on plot beats)",
                              "Energetic = Energetic (Focuses on action and physical movement)",
                              "Balanced = Balanced (Standard blend of action and dialogue)",
                              "Deliberate = Deliberate (Slow, focused on internal monologue and "
                              "detail)",
                              "Languid = Languid (Very slow, explores every corner of a scene)"}));
        // There are 85 genres. "Sci-Fi Space" must follow "Science Fiction" directly, and
        // removeDuplicates returning 0 proves every name is unique. That call modifies the list,
        // so it comes last.
        QCOMPARE(genres.size(), 85);
        QCOMPARE(genres.first(), QString("Adventure"));
        QCOMPARE(genres.at(10), QString("Cosmic Horror (Umbraxian)"));
        QCOMPARE(genres.at(genres.indexOf("Science Fiction") + 1), QString("Sci-Fi Space"));
        QCOMPARE(genres.last(), QString("Western Romance"));
        QCOMPARE(genres.removeDuplicates(), qsizetype(0));
    }

    void openingBeforeEntryFillsOnce()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Drama', "
                    "'Tone: Epic/Grand; Mood: Occult; Pacing: Languid')");
        winStoryProfileEditor window;
        // The show/hide pair runs the opening handler once before EditStoryProfile is called.
        window.show(); // the opening handler fills the lists
        window.hide();
        QCOMPARE(window.pmPrimaryTone()->count(), 5);
        QCOMPARE(window.cmbGenre()->count(), 85);
        int tones = 0, genres = 0;
        StoryProfileState loaded;
        // This callback runs once the window is shown by EditStoryProfile. It reads the counts and
        // the loaded state, then cancels.
        WhenShown([&](winStoryProfileEditor*) {
            tones = window.pmPrimaryTone()->count();
            genres = window.cmbGenre()->count();
            loaded = ReadState(window);
            window.btnCancel()->click();
        });
        // Cancel makes EditStoryProfile return false.
        QVERIFY(!window.EditStoryProfile(file.ptr()));
        // The counts stay at 5 and 85, so a second opening does not append another copy of the
        // rows. The stored profile is still loaded into them.
        QCOMPARE(tones, 5);
        QCOMPARE(genres, 85);
        QCOMPARE(loaded.tone, QString("Epic/Grand"));
        QCOMPARE(loaded.pacing, QString("Languid"));
        QCOMPARE(loaded.genre, QString("Drama"));
    }

    void tabVisitsTheInputsInOrder()
    {
        TempMythfolio file;
        QStringList visited;
        RunStoryProfile(file.ptr(), [&](winStoryProfileEditor& window) {
            // The first popup is focused by hand, and then the 12 presses follow.
            window.pmPrimaryTone()->setFocus();
            visited << FocusedName(window);
            for (int press = 0; press < 12; ++press) {
                // The key goes to the widget that holds the focus, which for the genre box is its
                // line edit. FocusedName maps that back to "cmbGenre".
                QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
                visited << FocusedName(window);
            }
        });
        // Twelve stops, then a wrap to the first popup. Cards and labels are never visited.
        QCOMPARE(visited,
                 QStringList({"pmPrimaryTone", "pmEnvironmentalMood", "ckbVoiceConversational",
                              "ckbVoiceFormalAcademic", "ckbVoiceDescriptivePoetic",
                              "ckbVoiceMinimalist", "ckbVoiceIrreverentSnarky",
                              "ckbVoiceAtmospheric", "pmNarrativePacing", "cmbGenre", "btnCancel",
                              "btnSave", "pmPrimaryTone"}));
    }

    void cardsArePainted()
    {
        winStoryProfileEditor window;
        for (const char* name : {"rctPrimaryTone", "rctEnvironmentalMood", "rctVoiceStyle",
                                 "rctNarrativePacing", "rctGenre"}) {
            auto* card = window.findChild<RoundedRectangle*>(name);
            QCOMPARE(card->CornerSize(), 10);
            QCOMPARE(card->BorderThickness(), 1);
            QCOMPARE(card->focusPolicy(), Qt::NoFocus);
        }
        // grab renders the window without showing it.
        const QImage image = window.grab().toImage();
        const QColor background = window.palette().color(QPalette::Window);
        // Inside the first card, clear of its title and popup.
        QCOMPARE(image.pixelColor(700, 40).name(), QString("#f6f7f9"));
        // Its left and bottom borders.
        QCOMPARE(image.pixelColor(20, 80).name(), QString("#d9d9d9"));
        // Row 137 is the first card's last row: 20 + 118 − 1.
        QCOMPARE(image.pixelColor(400, 137).name(), QString("#d9d9d9"));
        // The gap between two cards and the rounded corner show the window.
        QCOMPARE(image.pixelColor(400, 142).name(), background.name());
        QCOMPARE(image.pixelColor(20, 20).name(), background.name());
        // The voice-style card is taller: its fill reaches below the last boxes.
        QCOMPARE(image.pixelColor(700, 465).name(), QString("#f6f7f9"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestStoryProfileLayout)
#include "test_story_profile_layout.moc"
