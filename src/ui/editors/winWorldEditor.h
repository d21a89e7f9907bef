#pragma once

#include "ui/editors/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one row of Worlds.
class winWorldEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winWorldEditor(QWidget* parent = nullptr);

    QLabel* lblName() const { return Control<QLabel>("lblName"); }
    QLineEdit* txtName() const { return Control<QLineEdit>("txtName"); }
    QLabel* lblSystem() const { return Control<QLabel>("lblSystem"); }
    QLineEdit* txtSystem() const { return Control<QLineEdit>("txtSystem"); }
    QLabel* lblSummary() const { return Control<QLabel>("lblSummary"); }
    QPlainTextEdit* txtSummary() const { return Control<QPlainTextEdit>("txtSummary"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

    // Adds a world (recordID 0) or edits the world with that ID; true when
    // the person saved it. False without showing the window when the world
    // could not be loaded.
    bool EditWorld(SQLite::Database* db, qint64 recordID);

public slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadWorld();
    bool SaveWorld();
};
