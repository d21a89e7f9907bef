#pragma once

#include "ui/editors/EditorWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The modal window that adds or edits one plot point.
class winPlotPointEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winPlotPointEditor(QWidget* parent = nullptr);

    // Shows the window for the plot point recordID (0 for a new one); true when
    // it was saved. False without showing the window when it cannot be read.
    bool EditPlotPoint(SQLite::Database* db, qint64 recordID);

private slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    bool LoadPlotPoint();
    bool SavePlotPoint();

    QLabel* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* lblAct = nullptr;
    QLineEdit* txtAct = nullptr;
    QLabel* lblPOV = nullptr;
    QLineEdit* txtPOV = nullptr;
    QLabel* lblSummary = nullptr;
    QPlainTextEdit* txtSummary = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
