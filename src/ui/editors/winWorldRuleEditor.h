#pragma once

#include "ui/editors/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one world rule.
class winWorldRuleEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winWorldRuleEditor(QWidget* parent = nullptr);

    QLabel* lblCategory() const { return Control<QLabel>("lblCategory"); }
    QLineEdit* txtCategory() const { return Control<QLineEdit>("txtCategory"); }
    QLabel* lblRuleName() const { return Control<QLabel>("lblRuleName"); }
    QLineEdit* txtRuleName() const { return Control<QLineEdit>("txtRuleName"); }
    QLabel* lblEffect() const { return Control<QLabel>("lblEffect"); }
    QPlainTextEdit* txtEffect() const { return Control<QPlainTextEdit>("txtEffect"); }
    QLabel* lblLimitations() const { return Control<QLabel>("lblLimitations"); }
    QPlainTextEdit* txtLimitations() const { return Control<QPlainTextEdit>("txtLimitations"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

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
};
