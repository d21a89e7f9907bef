#pragma once

#include "ui/editors/EditorWindow.h"
#include "ui/editors/RecordChoiceList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The modal window that adds or edits one row of Locations, with the world
// it belongs to chosen from the worlds.
class winLocationEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit winLocationEditor(QWidget* parent = nullptr);

    QLabel* lblLocationName() const { return Control<QLabel>("lblLocationName"); }
    QLineEdit* txtLocationName() const { return Control<QLineEdit>("txtLocationName"); }
    QLabel* lblWorld() const { return Control<QLabel>("lblWorld"); }
    QComboBox* popupWorld() const { return Control<QComboBox>("popupWorld"); }
    QLabel* lblGeography() const { return Control<QLabel>("lblGeography"); }
    QLineEdit* txtGeography() const { return Control<QLineEdit>("txtGeography"); }
    QLabel* lblClimate() const { return Control<QLabel>("lblClimate"); }
    QLineEdit* txtClimate() const { return Control<QLineEdit>("txtClimate"); }
    QLabel* lblCultureNotes() const { return Control<QLabel>("lblCultureNotes"); }
    QPlainTextEdit* txtCulture() const { return Control<QPlainTextEdit>("txtCulture"); }
    QPushButton* btnSave() const { return Control<QPushButton>("btnSave"); }
    QPushButton* btnCancel() const { return Control<QPushButton>("btnCancel"); }

    // Adds a location (recordID 0) or edits the location with that ID; true
    // when the person saved it. False without showing the window when the
    // location could not be loaded.
    bool EditLocation(SQLite::Database* db, qint64 recordID);

public slots:
    void btnSave_Pressed();
    void btnCancel_Pressed();

private:
    void CreateControls();
    // Fills the form from the stored row and gives its world's ID (0 for none
    // or no row); false when the row could not be read.
    bool LoadLocation(qint64& worldID);
    void PopulateWorlds(qint64 worldID);
    bool SaveLocation();

    RecordChoiceList mWorlds = RecordChoiceList::Worlds();
};
