#pragma once

#include "ui/editors/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

// The one editor of the seven structured sections (goals, themes, constants,
// culture & society, lore & history, magic/science/tech, meta & production).
// The tables share their columns, so the window only relabels itself from the
// section catalogue and reads and writes the section's own table.
class winStructuredEntryEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winStructuredEntryEditor(QWidget* parent = nullptr);

    qint64 mSectionID = 0;
    QString mTableName;

    QLabel* lblCategory() const { return Control<QLabel>("lblCategory"); }
    QLineEdit* txtCategory() const { return Control<QLineEdit>("txtCategory"); }
    QLabel* lblTitle() const { return Control<QLabel>("lblTitle"); }
    QLineEdit* txtTitle() const { return Control<QLineEdit>("txtTitle"); }
    QLabel* lblFocus() const { return Control<QLabel>("lblFocus"); }
    QLineEdit* txtFocus() const { return Control<QLineEdit>("txtFocus"); }
    QLabel* lblSummary() const { return Control<QLabel>("lblSummary"); }
    QPlainTextEdit* txtSummary() const { return Control<QPlainTextEdit>("txtSummary"); }
    QLabel* lblDetails() const { return Control<QLabel>("lblDetails"); }
    QPlainTextEdit* txtDetails() const { return Control<QPlainTextEdit>("txtDetails"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

    void btnSave_Pressed();
    void btnCancel_Pressed();

    // Adds (recordID 0) or edits one entry of a structured section; true when
    // the entry was saved. False without showing the window when the stored
    // entry cannot be read.
    bool EditEntry(SQLite::Database* db, qint64 section, qint64 recordID);

private:
    void CreateControls();

    void ConfigureForSection();
    bool LoadEntry();
    bool SaveEntry();
};
