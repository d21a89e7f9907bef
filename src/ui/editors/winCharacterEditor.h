#pragma once

#include "ui/editors/EditorWindow.h"
#include "ui/editors/RecordChoiceList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one row of Characters, with the home
// world chosen from the worlds.
class winCharacterEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winCharacterEditor(QWidget* parent = nullptr);

    QLabel* lblCharacterName() const { return Control<QLabel>("lblCharacterName"); }
    QLineEdit* txtCharacterName() const { return Control<QLineEdit>("txtCharacterName"); }
    QLabel* lblRole() const { return Control<QLabel>("lblRole"); }
    QLineEdit* txtRole() const { return Control<QLineEdit>("txtRole"); }
    QLabel* lblFaction() const { return Control<QLabel>("lblFaction"); }
    QLineEdit* txtFaction() const { return Control<QLineEdit>("txtFaction"); }
    QLabel* lblHomeWorld() const { return Control<QLabel>("lblHomeWorld"); }
    QComboBox* popupHomeWorld() const { return Control<QComboBox>("popupHomeWorld"); }
    QLabel* lblPhysical() const { return Control<QLabel>("lblPhysical"); }
    QPlainTextEdit* txtPhysical() const { return Control<QPlainTextEdit>("txtPhysical"); }
    QLabel* lblCoreWound() const { return Control<QLabel>("lblCoreWound"); }
    QPlainTextEdit* txtCoreWound() const { return Control<QPlainTextEdit>("txtCoreWound"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

    // Adds a character (recordID 0) or edits the character with that ID;
    // true when the person saved it. False without showing the window when
    // the character could not be loaded.
    bool EditCharacter(SQLite::Database* db, qint64 recordID);

public slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    // Fills the form from the stored row and gives its world's ID (0 for none
    // or no row); false when the row could not be read.
    bool LoadCharacter(qint64& worldID);
    void PopulateWorlds(qint64 worldID);
    bool SaveCharacter();

    RecordChoiceList mWorlds = RecordChoiceList::Worlds();
};
