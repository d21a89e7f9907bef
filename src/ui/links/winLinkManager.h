#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace SQLite {
class Database;
}

// The window in which the writer sees, adds and removes the outgoing links of
// one entry. Every add and delete is written at once, so closing saves nothing.
class winLinkManager : public QDialog {
    Q_OBJECT
public:
    explicit winLinkManager(QWidget* parent = nullptr);

    SQLite::Database* mDB = nullptr;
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

protected:
    // Escape (and a window-manager close) is the Close button.
    void reject() override;

private:
    void CreateControls();
    QLabel* AddLabel(const char* name, const QString& text, const QRect& place, qreal points,
                     bool bold = false);
    QComboBox* AddPopup(const char* name, const QRect& place);
    QPushButton* AddButton(const char* name, const QString& caption, const QRect& place);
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
    void ShowMessage(const QString& text);
    void ShowModal();
};
