#pragma once

#include "ui/editors/EditorWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The modal window that adds or edits one inventory item.
class winInventoryEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winInventoryEditor(QWidget* parent = nullptr);

    // Shows the window for the item recordID (0 for a new one); true when it
    // was saved. False without showing the window when the item cannot be read.
    bool EditInventoryItem(SQLite::Database* db, qint64 recordID);

private slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadInventoryItem();
    bool SaveInventoryItem();

    QLabel* lblItem = nullptr;
    QLineEdit* txtItem = nullptr;
    QLabel* lblOwner = nullptr;
    QLineEdit* txtOwner = nullptr;
    QLabel* lblLocation = nullptr;
    QLineEdit* txtLocation = nullptr;
    QLabel* lblNotes = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
