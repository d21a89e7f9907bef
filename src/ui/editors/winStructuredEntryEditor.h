#pragma once

#include "ui/editors/EditorWindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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

    QLabel* lblCategory() const;
    QLineEdit* txtCategory() const;
    QLabel* lblTitle() const;
    QLineEdit* txtTitle() const;
    QLabel* lblFocus() const;
    QLineEdit* txtFocus() const;
    QLabel* lblSummary() const;
    QPlainTextEdit* txtSummary() const;
    QLabel* lblDetails() const;
    QPlainTextEdit* txtDetails() const;
    QPushButton* btnSave() const;
    QPushButton* btnCancel() const;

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
