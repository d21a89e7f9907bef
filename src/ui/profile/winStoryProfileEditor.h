#pragma once

#include "ui/editors/EditorWindow.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QPushButton;
class RoundedRectangle;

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
    RoundedRectangle* rctPrimaryTone() const;
    QLabel* lblPrimaryToneTitle() const;
    QLabel* lblPrimaryTonePrompt() const;
    QComboBox* pmPrimaryTone() const;
    RoundedRectangle* rctEnvironmentalMood() const;
    QLabel* lblEnvironmentalMoodTitle() const;
    QLabel* lblEnvironmentalMoodPrompt() const;
    QComboBox* pmEnvironmentalMood() const;
    RoundedRectangle* rctVoiceStyle() const;
    QLabel* lblVoiceStyleStatus() const;
    QLabel* lblVoiceStyleTitle() const;
    QLabel* lblVoiceStylePrompt() const;
    QCheckBox* ckbVoiceConversational() const;
    QCheckBox* ckbVoiceFormalAcademic() const;
    QCheckBox* ckbVoiceDescriptivePoetic() const;
    QCheckBox* ckbVoiceMinimalist() const;
    QCheckBox* ckbVoiceIrreverentSnarky() const;
    QCheckBox* ckbVoiceAtmospheric() const;
    RoundedRectangle* rctNarrativePacing() const;
    QLabel* lblNarrativePacingTitle() const;
    QLabel* lblNarrativePacingPrompt() const;
    QComboBox* pmNarrativePacing() const;
    RoundedRectangle* rctGenre() const;
    QLabel* lblGenreTitle() const;
    QLabel* lblGenrePrompt() const;
    QComboBox* cmbGenre() const;
    QPushButton* btnCancel() const;
    QPushButton* btnSave() const;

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
