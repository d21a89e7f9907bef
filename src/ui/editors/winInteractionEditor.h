#pragma once

#include "ui/editors/EditorWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal window that adds or edits one interaction between two characters.
class winInteractionEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winInteractionEditor(QWidget* parent = nullptr);

    // Shows the window for the interaction recordID (0 for a new one); true
    // when it was saved. False without showing the window when the
    // interaction cannot be read.
    bool EditInteraction(SQLite::Database* db, qint64 recordID);

private slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    // A character list and the character the record held. When the list
    // could not be read whole, the stored character stays unless the person
    // picks another row.
    struct CharacterChoice {
        qint64 storedID = 0;
        bool listComplete = true;
        int shownIndex = -1;
    };

    void CreateControls();
    bool LoadInteraction(qint64& characterA, qint64& characterB);
    // Fills the list with "Unassigned" and the characters by name and selects
    // the given character; false when the characters could not be read.
    bool PopulateCharacters(QComboBox* popup, qint64 characterID);
    CharacterChoice ShowCharacters(QComboBox* popup, qint64 characterID);
    static qint64 ChosenCharacter(const QComboBox* popup, const CharacterChoice& choice);
    bool SaveInteraction();

    CharacterChoice mChoiceA;
    CharacterChoice mChoiceB;

    QLabel* lblCharacterA = nullptr;
    QComboBox* popupCharacterA = nullptr;
    QLabel* lblCharacterB = nullptr;
    QComboBox* popupCharacterB = nullptr;
    QLabel* lblRelationship = nullptr;
    QLineEdit* txtRelationship = nullptr;
    QLabel* lblStatus = nullptr;
    QLineEdit* txtStatus = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
