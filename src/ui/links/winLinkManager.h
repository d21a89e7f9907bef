#pragma once

#include "ui/editors/EditorWindow.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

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

    QLabel* lblSourceTitle() const;
    QLabel* lblSourceValue() const;
    QLabel* lblTargetSection() const;
    QComboBox* popupTargetSection() const;
    QLabel* lblTargetRecord() const;
    QComboBox* popupTargetRecord() const;
    QLabel* lblRelationship() const;
    QLineEdit* txtRelationship() const;
    QLabel* lblNotes() const;
    QPlainTextEdit* txtNotes() const;
    QPushButton* btnAddLink() const;
    QTreeWidget* lstLinks() const;
    QPushButton* btnDeleteLink() const;
    QPushButton* btnClose() const;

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
