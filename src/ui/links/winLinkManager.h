#pragma once

#include "ui/editors/EditorWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>
#include <QtGlobal>

// The window in which the writer sees, adds and removes the outgoing links of
// one entry. Every add and delete is written at once, so closing saves nothing.
// It shares the editors' frame and controls; mDB is the connection it writes
// through.
class winLinkManager : public EditorWindow {
    Q_OBJECT
public:
    explicit winLinkManager(QWidget* parent = nullptr);

    QString mSourceDisplayName;
    qint64 mSourceRecordID = 0;
    qint64 mSourceSection = 0;

    QLabel* lblSourceTitle() const { return Control<QLabel>("lblSourceTitle"); }
    QLabel* lblSourceValue() const { return Control<QLabel>("lblSourceValue"); }
    QLabel* lblTargetSection() const { return Control<QLabel>("lblTargetSection"); }
    QComboBox* popupTargetSection() const { return Control<QComboBox>("popupTargetSection"); }
    QLabel* lblTargetRecord() const { return Control<QLabel>("lblTargetRecord"); }
    QComboBox* popupTargetRecord() const { return Control<QComboBox>("popupTargetRecord"); }
    QLabel* lblRelationship() const { return Control<QLabel>("lblRelationship"); }
    QLineEdit* txtRelationship() const { return Control<QLineEdit>("txtRelationship"); }
    QLabel* lblNotes() const { return Control<QLabel>("lblNotes"); }
    QPlainTextEdit* txtNotes() const { return Control<QPlainTextEdit>("txtNotes"); }
    QPushButton* btnAddLink() const { return Control<QPushButton>("btnAddLink"); }
    QTreeWidget* lstLinks() const { return Control<QTreeWidget>("lstLinks"); }
    QPushButton* btnDeleteLink() const { return Control<QPushButton>("btnDeleteLink"); }
    QPushButton* btnClose() const { return Control<QPushButton>("btnClose"); }

    void popupTargetSection_SelectionChanged();
    void btnAddLink_Pressed();
    void lstLinks_SelectionChanged();
    void btnDeleteLink_Pressed();
    void btnClose_Pressed();

    // Shows the links of one entry until the window is closed; always true.
    bool EditLinks(SQLite::Database* db, qint64 section, qint64 recordID,
                   const QString& displayText);

private:
    void CreateControls();
    void AddLinkList();

    void AddLink();
    void InsertLink(qint64 targetSection, qint64 targetRecordID, const QString& label,
                    const QString& notes);
    void LoadLinks();
    void LoadTargetRecords();
    void LoadTargetSections();
    void RemoveSelectedLink();
    void UpdateButtons();

    int SelectedLinkRow() const;
};
