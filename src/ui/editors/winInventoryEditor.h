#pragma once

#include "ui/editors/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one inventory item.
class winInventoryEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winInventoryEditor(QWidget* parent = nullptr);

    QLabel* lblItem() const { return Control<QLabel>("lblItem"); }
    QLineEdit* txtItem() const { return Control<QLineEdit>("txtItem"); }
    QLabel* lblOwner() const { return Control<QLabel>("lblOwner"); }
    QLineEdit* txtOwner() const { return Control<QLineEdit>("txtOwner"); }
    QLabel* lblLocation() const { return Control<QLabel>("lblLocation"); }
    QLineEdit* txtLocation() const { return Control<QLineEdit>("txtLocation"); }
    QLabel* lblNotes() const { return Control<QLabel>("lblNotes"); }
    QPlainTextEdit* txtNotes() const { return Control<QPlainTextEdit>("txtNotes"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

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
};
