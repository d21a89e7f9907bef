#pragma once

#include "data/ColumnText.h"

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <string>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRect;
class RecordChoiceList;

namespace SQLite {
class Column;
class Database;
class Statement;
} // namespace SQLite

// What every record editor window shares: the connection it writes through,
// the record it edits (0 for a new one), whether it saved, a fixed-size,
// movable modal frame without title-bar buttons whose Escape key and
// window-manager close run the Cancel button's handler, the controls of the
// editors' common look, and the guarded load and save of the one row.
class EditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);

    SQLite::Database* mDB = nullptr;
    qint64 mRecordID = 0;
    bool mSaved = false;

protected:
    // Sets the title and the fixed content size.
    void ConfigureFrame(const QString& title, int width, int height);
    // A focused push button answers Return itself; Return anywhere else but
    // in a text area presses Save. Cancel answers Escape and a window-manager
    // close.
    void SetDialogButtons(QPushButton* saveButton, QPushButton* cancelButton);
    // The row every record editor ends with: Save, pressed by Return, and
    // Cancel, pressed by Escape, created in that order and wired to the
    // editor's own handlers.
    template <class Editor>
    void AddSaveAndCancel(const QRect& savePlace, const QRect& cancelPlace,
                          void (Editor::*onSave)(), void (Editor::*onCancel)())
    {
        auto* editor = static_cast<Editor*>(this);
        QPushButton* save = AddButton("btnSave", QStringLiteral("Save"), savePlace);
        connect(save, &QPushButton::clicked, editor, onSave);
        QPushButton* cancel = AddButton("btnCancel", QStringLiteral("Cancel"), cancelPlace);
        connect(cancel, &QPushButton::clicked, editor, onCancel);
        SetDialogButtons(save, cancel);
    }
    // Opens the window on recordID (0 for a new record) of db, in the order
    // every editor follows: the title "Edit " or "New " followed by
    // recordName; for a stored record, load fills the form; for a new one,
    // every text input is emptied; fillChoiceLists fills the choice lists
    // from what was loaded; then the window shows modally. Gives mSaved once
    // the window has closed, and false without showing it when the load
    // failed, as a save would write the empty form over the stored record.
    bool OpenEditor(SQLite::Database* db, qint64 recordID, const QString& recordName,
                    const std::function<bool()>& load,
                    const std::function<void()>& fillChoiceLists = {});
    // Fills a choice list from mDB with storedID selected; a failure to read
    // it shows its message.
    void FillChoiceList(RecordChoiceList& choices, QComboBox* popup, qint64 storedID);
    // Shows the window modally, centred on the screen, until it closes.
    void ShowModal();
    // Closes the window.
    void CloseWindow();
    // What a Save button does after its save: a save that succeeded closes
    // the window as saved, a failed one keeps it open.
    void CloseIfSaved(bool saved);
    // What a Cancel button does: closes the window unsaved.
    void CancelWindow();
    // One modal message, over the window once it is on screen.
    void ShowMessage(const QString& text);

    // Control builders. Each puts a control of the editors' common look on
    // the window under its name at its place (content-area pixels); the order
    // of creation is the tab order. Labels and buttons use the 12-point system
    // font, inputs the default size; labels and inputs stay black on white in
    // a dark appearance.
    QLabel* AddLabel(const char* name, const QString& caption, const QRect& place);
    // A single-line field that takes text of any length.
    QLineEdit* AddTextField(const char* name, const QRect& place);
    // A plain-text area in which Tab types a tab and lines wrap at its width.
    QPlainTextEdit* AddTextArea(const char* name, const QRect& place, bool spellChecking);
    // A choice list holding its design-time row (none when designRow is
    // empty) with no row selected.
    QComboBox* AddPopup(const char* name, const QString& designRow, const QRect& place);
    QPushButton* AddButton(const char* name, const QString& caption, const QRect& place);

    // The window's control of that name and kind (null for another kind).
    template <class T> T* Control(const char* name) const
    {
        return findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // A text area's text as the person typed it (no-break spaces kept, line
    // breaks as "\n"), and the loading counterpart that keeps stored line
    // breaks single whatever their style.
    static QString AreaText(const QPlainTextEdit* area);
    static void SetAreaText(QPlainTextEdit* area, const QString& text);

    // Text as SQLite stores it (UTF-8, embedded NULs kept); reading back is
    // ColumnText (data/ColumnText.h).
    static std::string StatementText(const QString& text);

    // The input's text without white space at either end; the input itself
    // keeps what was typed.
    static QString Trimmed(const QLineEdit* field);
    static QString Trimmed(const QPlainTextEdit* area);

    // Shows the message and puts the focus into the field when the value is
    // empty; true when the value is present.
    bool RequireText(const QString& value, QWidget* field, const QString& message);

    // A value bound to one "?" of a statement.
    using SqlValue = std::variant<std::nullptr_t, qint64, QString>;
    // The ID of a linked record to store; 0 (none) is stored as NULL.
    static SqlValue ReferenceValue(qint64 id);

    // Selects the row mRecordID and hands it to fill when there is one. A
    // failure shows failurePrefix followed by the database's message and gives
    // false; no connection, no record ID or no row is no failure.
    bool LoadRecord(const std::string& selectSql,
                    const std::function<void(SQLite::Statement&)>& fill,
                    const QString& failurePrefix);

    // Updates the row mRecordID (non-zero) or inserts a new one and then sets
    // mRecordID to its ID. The values are bound in order; the update binds
    // mRecordID after them. A failure, or an update that finds no row, shows
    // failurePrefix with the reason (DatabaseFailure::Describe) and gives
    // false.
    bool WriteRecord(const std::string& updateSql, const std::string& insertSql,
                     const std::vector<SqlValue>& values, const QString& failurePrefix);

    void reject() override;

private:
    void ClearTextInputs();
    static void BindValue(SQLite::Statement& statement, int index, const SqlValue& value);

    QPushButton* mCancelButton = nullptr;
};
