// The story profile window's behaviour: filling the choice lists, the
// voice-style limit, reading and writing the tone/voice text, and loading,
// validating and saving row 1 of Story_Metadata.
#include "ui/profile/winStoryProfileEditor.h"

#include "data/ColumnText.h"
#include "data/DatabaseFailure.h"
#include "ui/common/MessageBox.h"
#include "ui/profile/StoryProfileVocabulary.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace {

using StoryProfileVocabulary::kVoiceStyleLimit;

// The text colour of the voice-style status while fewer styles than the limit are checked.
const QColor kStatusUnderLimit(0x7A, 0x5C, 0x00);
// The text colour of the status once the count reaches the limit or goes past it.
const QColor kStatusAtLimit(0x7A, 0x0B, 0x0B);

// The value of the first row whose keywords hold the key, or empty text.
QString ValueForKeyword(const QVector<StoryProfileVocabulary::KeywordRow>& rows, const QString& key)
{
    // Rows are scanned in order and the first match returns, so an earlier row wins over a later
    // one. A key found in no row gives empty text, and callers treat that as "no change".
    for (const auto& row : rows) {
        for (const QString& keyword : row.keywords) {
            if (keyword.compare(key, Qt::CaseInsensitive) == 0)
                return row.value;
        }
    }
    return QString();
}

// The structured text names its tone and mood; the older keyword form never does.
bool IsStructuredToneVoice(const QString& text)
{
    // Both labels may appear anywhere and in any case. For example, "Tone: Epic/Grand; Mood:
    // Occult" is structured, while "epic, grim" is read as the older keyword form.
    return text.contains(QLatin1String("Tone:"), Qt::CaseInsensitive) &&
           text.contains(QLatin1String("Mood:"), Qt::CaseInsensitive);
}

} // namespace

// --- entry and events ---------------------------------------------------

bool winStoryProfileEditor::EditStoryProfile(SQLite::Database* db)
{
    // The lists are filled before loading because SetPopupSelectionByValue can only select rows
    // that already exist. mSaved is read after ShowModal returns, and only btnSave_Pressed sets it
    // to true.
    mDB = db;
    mSaved = false;
    setWindowTitle(QStringLiteral("Story Genre and Tone/Voice"));
    InitializePopupMenus();
    PopulateGenres();
    LoadStoryProfile();
    ShowModal();
    return mSaved;
}

void winStoryProfileEditor::Opening()
{
    // The once-only flags make these calls do nothing after EditStoryProfile has run, so showing
    // the window does not clear the loaded selections.
    InitializePopupMenus();
    PopulateGenres();
}

void winStoryProfileEditor::showEvent(QShowEvent* event)
{
    Opening();
    EditorWindow::showEvent(event);
}

void winStoryProfileEditor::btnCancel_Pressed(QPushButton* /*button*/)
{
    mSaved = false;
    CloseWindow();
}

void winStoryProfileEditor::btnSave_Pressed(QPushButton* /*button*/)
{
    // A failed save leaves the window open so the person can correct the choices.
    if (!SaveStoryProfile())
        return;
    mSaved = true;
    CloseWindow();
}

// --- choice lists ---------------------------------------------------------

void winStoryProfileEditor::AddPopupOption(QComboBox* popup, const QString& caption,
                                           const QString& value)
{
    popup->addItem(caption);
    // The new row is the last one, so count() - 1 is its index. Its data holds the stored value,
    // while the caption is only for display.
    popup->setItemData(popup->count() - 1, value);
}

QString winStoryProfileEditor::ComboText(QComboBox* combo) const
{
    // Trimming makes a genre of only spaces count as empty when SaveStoryProfile checks it.
    return combo ? combo->currentText().trimmed() : QString();
}

void winStoryProfileEditor::InitializePopupMenus()
{
    if (mHasInitializedPopupMenus)
        return;
    using StoryProfileVocabulary::Choice;
    // The table pointers stay valid because the vocabulary tables are function-local statics.
    const QVector<QPair<QComboBox*, const QVector<Choice>*>> popups = {
        {pmPrimaryTone(), &StoryProfileVocabulary::PrimaryTones()},
        {pmEnvironmentalMood(), &StoryProfileVocabulary::EnvironmentalMoods()},
        {pmNarrativePacing(), &StoryProfileVocabulary::NarrativePacings()},
    };
    for (const auto& [popup, choices] : popups) {
        // Without this flag check, clearing and refilling would drop any selection made earlier.
        popup->clear();
        for (const Choice& choice : *choices)
            AddPopupOption(popup, choice.caption, choice.value);
        // Adding the first row selects it; the lists start without a choice.
        popup->setCurrentIndex(-1);
    }
    mHasInitializedPopupMenus = true;
}

void winStoryProfileEditor::PopulateGenres()
{
    if (mHasInitializedGenres)
        return;
    QComboBox* combo = cmbGenre();
    // Filling the list must not change what the box shows.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(StoryProfileVocabulary::Genres());
    // This stops the first genre from being selected after addItems, and the saved edit text is
    // then put back.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    mHasInitializedGenres = true;
}

QString winStoryProfileEditor::PopupStoredValue(QComboBox* popup) const
{
    if (!popup || popup->currentIndex() < 0)
        return QString();
    const QVariant tag = popup->currentData();
    // A row added without data falls back to its shown text.
    return tag.isValid() ? tag.toString() : popup->currentText();
}

void winStoryProfileEditor::SetPopupSelectionByValue(QComboBox* popup, const QString& value)
{
    if (!popup)
        return;
    // Both sides are trimmed and lowercased, and only stored values are compared when a row has
    // data. For example, " epic/grand " selects the Epic/Grand row. If no row matches, the current
    // selection is left as it was.
    const QString wanted = value.trimmed().toLower();
    for (int row = 0; row < popup->count(); ++row) {
        const QVariant tag = popup->itemData(row);
        const QString rowValue = tag.isValid() ? tag.toString() : popup->itemText(row);
        if (rowValue.trimmed().toLower() == wanted) {
            popup->setCurrentIndex(row);
            return;
        }
    }
}

// --- tone and voice text --------------------------------------------------

void winStoryProfileEditor::ApplyLegacySelections(const QString& text)
{
    // Later keywords can replace earlier popup choices, but boxes are only ever checked here. For
    // example, "Hardboiled, grim" gives tone Gritty/Hardboiled, voice Minimalist, pacing
    // Fast-Paced and mood Ominous.
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items) {
        const QString key = item.trimmed().toLower();
        if (key.isEmpty())
            continue;
        // One keyword may stand in several groups; every group is tried.
        const QString tone = ValueForKeyword(StoryProfileVocabulary::LegacyToneKeywords(), key);
        if (!tone.isEmpty())
            SetPopupSelectionByValue(pmPrimaryTone(), tone);
        const QString mood = ValueForKeyword(StoryProfileVocabulary::LegacyMoodKeywords(), key);
        if (!mood.isEmpty())
            SetPopupSelectionByValue(pmEnvironmentalMood(), mood);
        const QString style =
            ValueForKeyword(StoryProfileVocabulary::LegacyVoiceStyleKeywords(), key);
        if (QCheckBox* box = style.isEmpty() ? nullptr : CheckBoxForValue(style))
            box->setChecked(true);
        const QString pacing = ValueForKeyword(StoryProfileVocabulary::LegacyPacingKeywords(), key);
        if (!pacing.isEmpty())
            SetPopupSelectionByValue(pmNarrativePacing(), pacing);
    }
}

void winStoryProfileEditor::ApplyStructuredSelections(const QString& text)
{
    // Each piece is split at its first colon, and keys are compared in lowercase. Pieces with no
    // colon and unknown keys are skipped. For example, "Tone: Epic/Grand; Voice Styles:
    // Minimalist, Atmospheric" selects one tone and checks two boxes.
    const QStringList pieces = text.split(QLatin1Char(';'));
    for (const QString& rawPiece : pieces) {
        const QString piece = rawPiece.trimmed();
        const int colon = piece.indexOf(QLatin1Char(':'));
        if (piece.isEmpty() || colon < 0)
            continue;
        const QString key = piece.left(colon).trimmed().toLower();
        const QString value = piece.mid(colon + 1).trimmed();
        if (key == QLatin1String("tone"))
            SetPopupSelectionByValue(pmPrimaryTone(), value);
        else if (key == QLatin1String("mood"))
            SetPopupSelectionByValue(pmEnvironmentalMood(), value);
        else if (key == QLatin1String("voice styles"))
            ApplyVoiceStyleSelections(value);
        else if (key == QLatin1String("pacing"))
            SetPopupSelectionByValue(pmNarrativePacing(), value);
    }
}

void winStoryProfileEditor::ApplyVoiceStyleSelections(const QString& list)
{
    const QString trimmed = list.trimmed();
    // "None selected" is the text BuildToneVoiceText writes when no style is checked, so reading
    // it back checks nothing.
    if (trimmed.isEmpty() || trimmed.toLower() == QLatin1String("none selected"))
        return;
    const QStringList items = trimmed.split(QLatin1Char(','));
    for (const QString& item : items) {
        // The lowercased item still matches, because CheckBoxForValue compares without regard to
        // case.
        if (QCheckBox* box = CheckBoxForValue(item.trimmed().toLower()))
            box->setChecked(true);
    }
}

QString winStoryProfileEditor::BuildToneVoiceText() const
{
    const QStringList styles = SelectedVoiceStyles();
    // The four parts always appear in this order and always carry the "Tone:" and "Mood:" labels,
    // so IsStructuredToneVoice recognises the saved text when it is loaded again. A sample result
    // is "Tone: Epic/Grand; Mood: Occult; Voice Styles: Minimalist; Pacing: Balanced".
    const QStringList parts = {
        QStringLiteral("Tone: ") + PopupStoredValue(pmPrimaryTone()),
        QStringLiteral("Mood: ") + PopupStoredValue(pmEnvironmentalMood()),
        styles.isEmpty() ? QStringLiteral("Voice Styles: None selected")
                         : QStringLiteral("Voice Styles: ") + styles.join(QStringLiteral(", ")),
        QStringLiteral("Pacing: ") + PopupStoredValue(pmNarrativePacing()),
    };
    return parts.join(QStringLiteral("; "));
}

// --- voice styles -----------------------------------------------------------

QVector<QCheckBox*> winStoryProfileEditor::VoiceStyleCheckBoxes() const
{
    // One entry is added per VoiceStyles row, in the same order, so box i always stands for style
    // i. Callers skip entries that are null.
    QVector<QCheckBox*> boxes;
    for (const auto& style : StoryProfileVocabulary::VoiceStyles())
        boxes << Control<QCheckBox>(style.boxName);
    return boxes;
}

QString winStoryProfileEditor::CheckBoxCaptionByValue(QCheckBox* box) const
{
    if (!box)
        return QString();
    const QVector<QCheckBox*> boxes = VoiceStyleCheckBoxes();
    const int position = boxes.indexOf(box);
    // The box's position in the list picks its VoiceStyles entry, and that entry's stored value is
    // returned. A box that is not in the list gives empty text.
    return position < 0 ? QString() : StoryProfileVocabulary::VoiceStyles()[position].value;
}

QCheckBox* winStoryProfileEditor::CheckBoxForValue(const QString& value) const
{
    const QVector<QCheckBox*> boxes = VoiceStyleCheckBoxes();
    const auto& styles = StoryProfileVocabulary::VoiceStyles();
    // The stored value is compared without regard to case, and the box at the same index is
    // returned. A value that names no style gives null.
    for (int i = 0; i < styles.size(); ++i) {
        if (styles[i].value.compare(value, Qt::CaseInsensitive) == 0)
            return boxes[i];
    }
    return nullptr;
}

QStringList winStoryProfileEditor::SelectedVoiceStyles() const
{
    // Styles come out in table order, not in the order the boxes were checked.
    QStringList styles;
    const QVector<QCheckBox*> boxes = VoiceStyleCheckBoxes();
    for (QCheckBox* box : boxes) {
        if (!box || !box->isChecked())
            continue;
        const QString value = CheckBoxCaptionByValue(box);
        if (!value.isEmpty())
            styles << value;
    }
    return styles;
}

qint64 winStoryProfileEditor::SelectedVoiceStyleCount() const
{
    return SelectedVoiceStyles().size();
}

void winStoryProfileEditor::HandleVoiceStyleChanged(QCheckBox* box)
{
    // The flag is set while code changes boxes itself, during a reset, a load or the undo below,
    // so those changes are not checked against the limit.
    if (mIsUpdatingToneVoiceUI)
        return;
    // Unchecking a box, or checking one while staying within the limit, only refreshes the status
    // line. For example, checking a fourth box when three are checked gives a count of 4, which is
    // over the limit of 3, and leads to the undo.
    if (!box || !box->isChecked() || SelectedVoiceStyleCount() <= kVoiceStyleLimit) {
        UpdateVoiceStyleStatus();
        return;
    }
    // Only the box just checked is undone; the earlier choices stay.
    mIsUpdatingToneVoiceUI = true;
    // The flag is raised around this call so that a change event from the uncheck returns at once.
    box->setChecked(false);
    mIsUpdatingToneVoiceUI = false;
    MessageBox::Show(QStringLiteral("Select up to %1 voice styles.").arg(kVoiceStyleLimit), this);
    UpdateVoiceStyleStatus();
}

void winStoryProfileEditor::UpdateVoiceStyleStatus()
{
    ShowVoiceStyleStatus(lblVoiceStyleStatus(), SelectedVoiceStyleCount());
}

void winStoryProfileEditor::ShowVoiceStyleStatus(QLabel* status, qint64 count)
{
    status->setText(
        QStringLiteral("%1 of %2 voice styles selected").arg(count).arg(kVoiceStyleLimit));
    // At 3 of 3 the status turns to the at-limit colour, and it stays that colour if a load has
    // checked more than three boxes.
    SetTextColour(status, count >= kVoiceStyleLimit ? kStatusAtLimit : kStatusUnderLimit);
}

// --- loading and saving -----------------------------------------------------

void winStoryProfileEditor::ResetSelections()
{
    // All controls are cleared under the flag, so the status is refreshed once at the end rather
    // than once per box.
    mIsUpdatingToneVoiceUI = true;
    cmbGenre()->setEditText(QString());
    pmPrimaryTone()->setCurrentIndex(-1);
    pmEnvironmentalMood()->setCurrentIndex(-1);
    pmNarrativePacing()->setCurrentIndex(-1);
    const QVector<QCheckBox*> boxes = VoiceStyleCheckBoxes();
    for (QCheckBox* box : boxes) {
        if (box)
            box->setChecked(false);
    }
    mIsUpdatingToneVoiceUI = false;
    UpdateVoiceStyleStatus();
}

void winStoryProfileEditor::LoadStoryProfile()
{
    // Resetting first means that a missing database, a missing row or a failed query leaves every
    // control blank.
    ResetSelections();
    if (!mDB)
        return;
    try {
        // The profile is always row ID 1, and no other row is read.
        SQLite::Statement query(*mDB, "SELECT Genre, Tone_Voice FROM Story_Metadata WHERE ID = 1");
        if (query.executeStep()) {
            // The genre is set as edit text and not matched against the list, so a typed genre
            // loads as it was saved.
            cmbGenre()->setEditText(ColumnText(query, 0));
            const QString toneVoice = ColumnText(query, 1).trimmed();
            if (!toneVoice.isEmpty()) {
                mIsUpdatingToneVoiceUI = true;
                if (IsStructuredToneVoice(toneVoice))
                    ApplyStructuredSelections(toneVoice);
                else
                    ApplyLegacySelections(toneVoice);
                mIsUpdatingToneVoiceUI = false;
            }
        }
    } catch (const std::exception& e) {
        // The flag is cleared here because the exception may have been thrown while it was raised,
        // and leaving it set would disable the voice-style limit.
        mIsUpdatingToneVoiceUI = false;
        MessageBox::Show(
            QStringLiteral("Unable to load story profile: ") + QString::fromUtf8(e.what()), this);
    }
    UpdateVoiceStyleStatus();
}

bool winStoryProfileEditor::ValidateSelections()
{
    QStringList missing;
    // All three lists are checked so that one message names every missing choice. The genre is
    // checked separately afterwards, in SaveStoryProfile.
    if (PopupStoredValue(pmPrimaryTone()).isEmpty())
        missing << QStringLiteral("Primary Narrative Tone");
    if (PopupStoredValue(pmEnvironmentalMood()).isEmpty())
        missing << QStringLiteral("Environmental Mood");
    if (PopupStoredValue(pmNarrativePacing()).isEmpty())
        missing << QStringLiteral("Narrative Pacing");
    if (missing.isEmpty())
        return true;
    MessageBox::Show(QStringLiteral("Choose selections for: ") +
                         missing.join(QStringLiteral(", ")) + QStringLiteral("."),
                     this);
    return false;
}

bool winStoryProfileEditor::SaveStoryProfile()
{
    if (!mDB)
        return false;
    if (!ValidateSelections())
        return false;
    const QString genre = ComboText(cmbGenre());
    if (genre.isEmpty()) {
        MessageBox::Show(QStringLiteral("Choose or type a genre."), this);
        cmbGenre()->setFocus();
        return false;
    }
    try {
        // The upsert keeps a single row with ID 1. When that row exists, only Genre and Tone_Voice
        // change and the other columns are left as they were.
        SQLite::Statement upsert(
            *mDB, "INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, ?, ?) "
                  "ON CONFLICT(ID) DO UPDATE SET Genre = excluded.Genre, "
                  "Tone_Voice = excluded.Tone_Voice");
        upsert.bind(1, genre.toStdString());
        upsert.bind(2, BuildToneVoiceText().toStdString());
        upsert.exec();
        return true;
    } catch (const std::exception& e) {
        MessageBox::Show(QStringLiteral("Unable to save story profile: ") +
                             DatabaseFailure::Describe(e, *mDB),
                         this);
        return false;
    }
}
