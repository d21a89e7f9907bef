/*
 * Gives each record editor a fixed-size modal QDialog with builders for its controls, and runs the
 * editor's whole life in OpenEditor. OpenEditor stores the connection and ID, loads an existing
 * record or blanks a new one's text inputs, fills the choice lists, centres the window and blocks
 * in exec. Save handlers pass WriteRecord's result to CloseIfSaved, which sets mSaved before
 * closing. Escape and the window's close press the Cancel button, and OpenEditor returns mSaved.
 */
#include "ui/editors/EditorWindow.h"

#include "data/DatabaseFailure.h"
#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"
#include "ui/common/TextAreaText.h"
#include "ui/editors/RecordChoiceList.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <exception>
#include <limits>

namespace {

// Fixed colours, the same in light and dark appearance.
void PaintBlackOnWhite(QWidget* input)
{
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    input->setPalette(palette);
}

// Names, places and sizes a new child control and gives it back as its own type, so callers can go
// on configuring it.
template <class T> T* Place(T* control, const char* name, const QRect& place, qreal points)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    control->setFont(SystemFont(points));
    return control;
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
}

void EditorWindow::ConfigureFrame(const QString& title, int width, int height)
{
    setWindowTitle(title);
    // The fixed size keeps the editor from being resized, since every control sits at a fixed
    // rectangle.
    setFixedSize(width, height);
}

void EditorWindow::SetDialogButtons(QPushButton* saveButton, QPushButton* cancelButton)
{
    // Every push button stays auto-default, as QDialog makes it: a focused
    // button answers Return itself, so Return on Cancel cancels. Return
    // anywhere else goes to the dialog, which presses Save.
    if (saveButton)
        saveButton->setDefault(true);
    // Remembered so that reject can press it, running the same handler as a click on Cancel.
    mCancelButton = cancelButton;
}

bool EditorWindow::OpenEditor(SQLite::Database* db, qint64 recordID, const QString& recordName,
                              const std::function<bool()>& load,
                              const std::function<void()>& fillChoiceLists)
{
    mDB = db;
    mRecordID = recordID;
    mSaved = false;
    const bool isNew = recordID == 0;
    setWindowTitle((isNew ? QStringLiteral("New ") : QStringLiteral("Edit ")) + recordName);
    // A failed load opens no window and reports the editor as not saved.
    if (!isNew && !load())
        return false;
    if (isNew)
        ClearTextInputs();
    if (fillChoiceLists)
        fillChoiceLists();
    ShowModal();
    // exec has returned once the window closed; mSaved is true only when CloseIfSaved ran after a
    // successful save.
    return mSaved;
}

void EditorWindow::FillChoiceList(RecordChoiceList& choices, QComboBox* popup, qint64 storedID)
{
    // Failures while filling are shown through ShowMessage, so before the window is visible they
    // go to the window that opened the editor.
    choices.Fill(mDB, popup, storedID, [this](const QString& text) { ShowMessage(text); });
}

void EditorWindow::ClearTextInputs()
{
    // Only direct children are blanked, so inputs inside a nested widget keep their text.
    for (QObject* child : children()) {
        if (auto* field = qobject_cast<QLineEdit*>(child))
            field->setText(QString());
        else if (auto* area = qobject_cast<QPlainTextEdit*>(child))
            area->setPlainText(QString());
    }
}

void EditorWindow::ShowModal()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window on the primary screen's available area: a 600 by 400 window on an
        // area centred at (960, 520) moves to (660, 320).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    exec();
}

// Every close goes through done(Rejected); whether the record was saved is told by mSaved, not by
// exec's result.
void EditorWindow::CloseWindow() { QDialog::done(QDialog::Rejected); }

void EditorWindow::CloseIfSaved(bool saved)
{
    if (!saved)
        return;
    // Set before closing, so OpenEditor, still waiting in exec, returns true.
    mSaved = true;
    CloseWindow();
}

void EditorWindow::CancelWindow()
{
    mSaved = false;
    CloseWindow();
}

void EditorWindow::ShowMessage(const QString& text)
{
    // Before the window is shown (a failed load) the message belongs to the
    // window that opened the editor.
    MessageBox::Show(text, isVisible() ? this : parentWidget());
}

QLabel* EditorWindow::AddLabel(const char* name, const QString& caption, const QRect& place)
{
    auto* label = Place(new QLabel(caption, this), name, place, 12);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QLineEdit* EditorWindow::AddTextField(const char* name, const QRect& place)
{
    auto* field = Place(new QLineEdit(this), name, place, 0);
    // QLineEdit would cut text at 32,767 characters.
    field->setMaxLength(std::numeric_limits<int>::max());
    PaintBlackOnWhite(field);
    return field;
}

QPlainTextEdit* EditorWindow::AddTextArea(const char* name, const QRect& place, bool spellChecking)
{
    auto* area = Place(new QPlainTextEdit(this), name, place, 0);
    // Tab is typed into the text rather than moving the focus to the next control.
    area->setTabChangesFocus(false);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintBlackOnWhite(area);
    // The selection shows only while the area has the focus.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);
    if (spellChecking)
        SpellHighlighter::Attach(area);
    return area;
}

QComboBox* EditorWindow::AddPopup(const char* name, const QString& designRow, const QRect& place)
{
    auto* popup = Place(new QComboBox(this), name, place, 0);
    if (!designRow.isEmpty())
        popup->addItem(designRow);
    // Adding the first row selects it; the design state has no row selected.
    popup->setCurrentIndex(-1);
    return popup;
}

QPushButton* EditorWindow::AddButton(const char* name, const QString& caption, const QRect& place)
{
    return Place(new QPushButton(caption, this), name, place, 12);
}

QString EditorWindow::AreaText(const QPlainTextEdit* area) { return TextAreaText(area); }

void EditorWindow::SetAreaText(QPlainTextEdit* area, const QString& text)
{
    SetTextAreaText(area, text);
}

std::string EditorWindow::StatementText(const QString& text) { return text.toStdString(); }

QString EditorWindow::Trimmed(const QLineEdit* field) { return field->text().trimmed(); }

QString EditorWindow::Trimmed(const QPlainTextEdit* area) { return AreaText(area).trimmed(); }

bool EditorWindow::RequireText(const QString& value, QWidget* field, const QString& message)
{
    if (!value.isEmpty())
        return true;
    ShowMessage(message);
    field->setFocus();
    return false;
}

// An ID of 0 means no record is chosen and is stored as NULL; any other ID is stored as it is.
EditorWindow::SqlValue EditorWindow::ReferenceValue(qint64 id)
{
    if (id == 0)
        return nullptr;
    return id;
}

bool EditorWindow::LoadRecord(const std::string& selectSql,
                              const std::function<void(SQLite::Statement&)>& fill,
                              const QString& failurePrefix)
{
    // Without a connection, or for a new record, there is nothing to read, and that counts as
    // success.
    if (!mDB || mRecordID == 0)
        return true;
    try {
        SQLite::Statement query(*mDB, selectSql);
        query.bind(1, static_cast<int64_t>(mRecordID));
        if (query.executeStep())
            fill(query);
        return true;
    } catch (const std::exception& failure) {
        ShowMessage(failurePrefix + QString::fromUtf8(failure.what()));
        return false;
    }
}

void EditorWindow::BindValue(SQLite::Statement& statement, int index, const SqlValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value))
        statement.bind(index, static_cast<int64_t>(*integer));
    else if (const auto* text = std::get_if<QString>(&value))
        statement.bind(index, text->toStdString());
    else
        statement.bind(index);
}

bool EditorWindow::WriteRecord(const std::string& updateSql, const std::string& insertSql,
                               const std::vector<SqlValue>& values, const QString& failurePrefix)
{
    try {
        SQLite::Statement statement(*mDB, mRecordID != 0 ? updateSql : insertSql);
        int index = 1;
        for (const SqlValue& value : values)
            BindValue(statement, index++, value);
        if (mRecordID != 0) {
            // The ID binds to the placeholder after the values, so the update's WHERE clause must
            // use the last "?".
            statement.bind(index, static_cast<int64_t>(mRecordID));
            // An update that finds no row has saved nothing: the record was
            // deleted while the window was open.
            if (statement.exec() == 0) {
                ShowMessage(failurePrefix + QStringLiteral("the record no longer exists."));
                return false;
            }
            return true;
        }
        statement.exec();
        // A new record's ID is kept, so a second save from the same window updates that row.
        mRecordID = mDB->getLastInsertRowid();
        return true;
    } catch (const std::exception& failure) {
        // Unlike a load failure, a save failure is described with the connection as well, through
        // DatabaseFailure::Describe.
        ShowMessage(failurePrefix + DatabaseFailure::Describe(failure, *mDB));
        return false;
    }
}

void EditorWindow::reject()
{
    // Escape and the window manager's close both mean "Cancel".
    if (mCancelButton)
        mCancelButton->click();
    else
        QDialog::reject();
}
