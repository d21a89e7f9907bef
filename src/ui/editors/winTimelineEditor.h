#pragma once

#include "ui/editors/EditorWindow.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The modal window that adds or edits one timeline event with its order.
class winTimelineEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winTimelineEditor(QWidget* parent = nullptr);

    // Shows the window for the event recordID (0 for a new one); true when it
    // was saved. False without showing the window when the event cannot be read.
    bool EditTimelineEvent(SQLite::Database* db, qint64 recordID);

private slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadTimelineEvent();
    bool SaveTimelineEvent();
    // The order typed: 0 when blank, nothing when it is not a whole 64-bit number.
    static std::optional<qint64> ParseOrder(const QString& trimmedText);

    QLabel* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* lblDate = nullptr;
    QLineEdit* txtDate = nullptr;
    QLabel* lblOrder = nullptr;
    QLineEdit* txtOrder = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
