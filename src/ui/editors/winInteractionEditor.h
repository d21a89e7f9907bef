#pragma once

#include "ui/editors/EditorWindow.h"
#include "ui/editors/RecordChoiceList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The modal window that adds or edits one interaction between two characters.
class winInteractionEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winInteractionEditor(QWidget* parent = nullptr);

    QLabel* lblCharacterA() const { return Control<QLabel>("lblCharacterA"); }
    QComboBox* popupCharacterA() const { return Control<QComboBox>("popupCharacterA"); }
    QLabel* lblCharacterB() const { return Control<QLabel>("lblCharacterB"); }
    QComboBox* popupCharacterB() const { return Control<QComboBox>("popupCharacterB"); }
    QLabel* lblRelationship() const { return Control<QLabel>("lblRelationship"); }
    QLineEdit* txtRelationship() const { return Control<QLineEdit>("txtRelationship"); }
    QLabel* lblStatus() const { return Control<QLabel>("lblStatus"); }
    QLineEdit* txtStatus() const { return Control<QLineEdit>("txtStatus"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

    // Shows the window for the interaction recordID (0 for a new one); true
    // when it was saved. False without showing the window when the
    // interaction cannot be read.
    bool EditInteraction(SQLite::Database* db, qint64 recordID);

private slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadInteraction(qint64& characterA, qint64& characterB);
    // Fills the list with "Unassigned" and the characters by name and selects
    // the given character.
    void PopulateCharacters(QComboBox* popup, qint64 characterID);
    // The character to store from the list.
    qint64 ChosenCharacter(const QComboBox* popup);
    RecordChoiceList& CharactersOf(const QComboBox* popup);
    bool SaveInteraction();

    RecordChoiceList mCharactersA = RecordChoiceList::Characters();
    RecordChoiceList mCharactersB = RecordChoiceList::Characters();
};
