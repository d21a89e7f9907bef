#pragma once

#include "ui/editors/EditorWindow.h"
#include "ui/profile/RoundedRectangle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVector>

class QColor;

// The story profile window: the story's genre, primary narrative tone,
// environmental mood, narrative pacing and up to three voice styles, kept in
// row 1 of Story_Metadata. Its controls live on five cards and are reached by
// name through the accessors below.
class winStoryProfileEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winStoryProfileEditor(QWidget* parent = nullptr);

    // Shows the window modally for the given connection (may be null) and
    // returns true when the profile was saved.
    bool EditStoryProfile(SQLite::Database* db);

    // --- controls, in the order they are created ------------------------
    RoundedRectangle* rctPrimaryTone() const { return Control<RoundedRectangle>("rctPrimaryTone"); }
    QLabel* lblPrimaryToneTitle() const { return Control<QLabel>("lblPrimaryToneTitle"); }
    QLabel* lblPrimaryTonePrompt() const { return Control<QLabel>("lblPrimaryTonePrompt"); }
    QComboBox* pmPrimaryTone() const { return Control<QComboBox>("pmPrimaryTone"); }
    RoundedRectangle* rctEnvironmentalMood() const
    {
        return Control<RoundedRectangle>("rctEnvironmentalMood");
    }
    QLabel* lblEnvironmentalMoodTitle() const
    {
        return Control<QLabel>("lblEnvironmentalMoodTitle");
    }
    QLabel* lblEnvironmentalMoodPrompt() const
    {
        return Control<QLabel>("lblEnvironmentalMoodPrompt");
    }
    QComboBox* pmEnvironmentalMood() const { return Control<QComboBox>("pmEnvironmentalMood"); }
    RoundedRectangle* rctVoiceStyle() const { return Control<RoundedRectangle>("rctVoiceStyle"); }
    // The one control whose parent is its card rather than the window, so it
    // is looked up on the card.
    QLabel* lblVoiceStyleStatus() const
    {
        return rctVoiceStyle()->findChild<QLabel*>(QStringLiteral("lblVoiceStyleStatus"),
                                                   Qt::FindDirectChildrenOnly);
    }
    QLabel* lblVoiceStyleTitle() const { return Control<QLabel>("lblVoiceStyleTitle"); }
    QLabel* lblVoiceStylePrompt() const { return Control<QLabel>("lblVoiceStylePrompt"); }
    QCheckBox* ckbVoiceConversational() const
    {
        return Control<QCheckBox>("ckbVoiceConversational");
    }
    QCheckBox* ckbVoiceFormalAcademic() const
    {
        return Control<QCheckBox>("ckbVoiceFormalAcademic");
    }
    QCheckBox* ckbVoiceDescriptivePoetic() const
    {
        return Control<QCheckBox>("ckbVoiceDescriptivePoetic");
    }
    QCheckBox* ckbVoiceMinimalist() const { return Control<QCheckBox>("ckbVoiceMinimalist"); }
    QCheckBox* ckbVoiceIrreverentSnarky() const
    {
        return Control<QCheckBox>("ckbVoiceIrreverentSnarky");
    }
    QCheckBox* ckbVoiceAtmospheric() const { return Control<QCheckBox>("ckbVoiceAtmospheric"); }
    RoundedRectangle* rctNarrativePacing() const
    {
        return Control<RoundedRectangle>("rctNarrativePacing");
    }
    QLabel* lblNarrativePacingTitle() const { return Control<QLabel>("lblNarrativePacingTitle"); }
    QLabel* lblNarrativePacingPrompt() const { return Control<QLabel>("lblNarrativePacingPrompt"); }
    QComboBox* pmNarrativePacing() const { return Control<QComboBox>("pmNarrativePacing"); }
    RoundedRectangle* rctGenre() const { return Control<RoundedRectangle>("rctGenre"); }
    QLabel* lblGenreTitle() const { return Control<QLabel>("lblGenreTitle"); }
    QLabel* lblGenrePrompt() const { return Control<QLabel>("lblGenrePrompt"); }
    QComboBox* cmbGenre() const { return Control<QComboBox>("cmbGenre"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }

    // --- event handlers --------------------------------------------------
    void ckbVoiceConversational_ValueChanged(QCheckBox* box) { HandleVoiceStyleChanged(box); }
    void ckbVoiceFormalAcademic_ValueChanged(QCheckBox* box) { HandleVoiceStyleChanged(box); }
    void ckbVoiceDescriptivePoetic_ValueChanged(QCheckBox* box) { HandleVoiceStyleChanged(box); }
    void ckbVoiceMinimalist_ValueChanged(QCheckBox* box) { HandleVoiceStyleChanged(box); }
    void ckbVoiceIrreverentSnarky_ValueChanged(QCheckBox* box) { HandleVoiceStyleChanged(box); }
    void ckbVoiceAtmospheric_ValueChanged(QCheckBox* box) { HandleVoiceStyleChanged(box); }
    void btnCancel_Pressed(QPushButton* button);
    void btnSave_Pressed(QPushButton* button);
    // Runs when the window opens: fills the choice lists unless already filled.
    void Opening();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Layout (winStoryProfileEditorLayout.cpp).
    void CreateControls();
    void CreateCard(const QString& name, int top, int height);
    void CreateCardTitle(const QString& name, const QString& text, int cardTop);
    void CreateCardPrompt(const QString& name, const QString& text, int cardTop);
    void CreatePopupMenu(const QString& name, int cardTop);
    void CreateVoiceStyleStatus(int cardTop);
    void CreateVoiceStyleBoxes(int cardTop);
    void ConnectVoiceStyleBoxes();
    void FitVoiceStyleCaptions();
    void CreateGenreBox(int cardTop);
    void CreateButtons();
    static void SetTextColour(QWidget* widget, const QColor& colour);

    // Choice lists.
    void AddPopupOption(QComboBox* popup, const QString& caption, const QString& value);
    QString ComboText(QComboBox* combo) const;
    void InitializePopupMenus();
    void PopulateGenres();
    QString PopupStoredValue(QComboBox* popup) const;
    void SetPopupSelectionByValue(QComboBox* popup, const QString& value);

    // Tone and voice text.
    void ApplyLegacySelections(const QString& text);
    void ApplyStructuredSelections(const QString& text);
    void ApplyVoiceStyleSelections(const QString& list);
    QString BuildToneVoiceText() const;

    // Voice styles.
    QString CheckBoxCaptionByValue(QCheckBox* box) const;
    QCheckBox* CheckBoxForValue(const QString& value) const;
    void HandleVoiceStyleChanged(QCheckBox* box);
    qint64 SelectedVoiceStyleCount() const;
    QStringList SelectedVoiceStyles() const;
    // The status label's text and colour for count checked styles.
    static void ShowVoiceStyleStatus(QLabel* status, qint64 count);
    void UpdateVoiceStyleStatus();
    QVector<QCheckBox*> VoiceStyleCheckBoxes() const;

    // Loading and saving.
    void LoadStoryProfile();
    void ResetSelections();
    bool SaveStoryProfile();
    bool ValidateSelections();

    bool mHasInitializedPopupMenus = false;
    bool mHasInitializedGenres = false;
    bool mIsUpdatingToneVoiceUI = false;
};
