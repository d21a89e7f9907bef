#pragma once

#include "ui/editors/EditorWindow.h"

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one timeline event with its order.
class winTimelineEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winTimelineEditor(QWidget* parent = nullptr);

    QLabel* lblTitle() const { return Control<QLabel>("lblTitle"); }
    QLineEdit* txtTitle() const { return Control<QLineEdit>("txtTitle"); }
    QLabel* lblDate() const { return Control<QLabel>("lblDate"); }
    QLineEdit* txtDate() const { return Control<QLineEdit>("txtDate"); }
    QLabel* lblOrder() const { return Control<QLabel>("lblOrder"); }
    QLineEdit* txtOrder() const { return Control<QLineEdit>("txtOrder"); }
    QLabel* lblDescription() const { return Control<QLabel>("lblDescription"); }
    QPlainTextEdit* txtDescription() const { return Control<QPlainTextEdit>("txtDescription"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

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
};
