#pragma once

#include "ui/editors/EditorWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The modal window that adds or edits one world rule.
class winWorldRuleEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winWorldRuleEditor(QWidget* parent = nullptr);

    // Shows the window for the rule recordID (0 for a new one); true when it
    // was saved. False without showing the window when the rule cannot be read.
    bool EditWorldRule(SQLite::Database* db, qint64 recordID);

private slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadWorldRule();
    bool SaveWorldRule();

    QLabel* lblCategory = nullptr;
    QLineEdit* txtCategory = nullptr;
    QLabel* lblRuleName = nullptr;
    QLineEdit* txtRuleName = nullptr;
    QLabel* lblEffect = nullptr;
    QPlainTextEdit* txtEffect = nullptr;
    QLabel* lblLimitations = nullptr;
    QPlainTextEdit* txtLimitations = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
