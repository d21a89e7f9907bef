#pragma once

#include "ui/editors/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one plot point.
class winPlotPointEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winPlotPointEditor(QWidget* parent = nullptr);

    QLabel* lblTitle() const { return Control<QLabel>("lblTitle"); }
    QLineEdit* txtTitle() const { return Control<QLineEdit>("txtTitle"); }
    QLabel* lblAct() const { return Control<QLabel>("lblAct"); }
    QLineEdit* txtAct() const { return Control<QLineEdit>("txtAct"); }
    QLabel* lblPOV() const { return Control<QLabel>("lblPOV"); }
    QLineEdit* txtPOV() const { return Control<QLineEdit>("txtPOV"); }
    QLabel* lblSummary() const { return Control<QLabel>("lblSummary"); }
    QPlainTextEdit* txtSummary() const { return Control<QPlainTextEdit>("txtSummary"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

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
};
