#include "ui/editors/winWorldEditor.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winWorldEditor::winWorldEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("World"), 520, 360);
    CreateControls();
}

void winWorldEditor::CreateControls()
{
    AddLabel("lblName", QStringLiteral("Name"), QRect(20, 20, 120, 20));
    AddTextField("txtName", QRect(20, 42, 480, 24));
    AddLabel("lblSystem", QStringLiteral("System / Galaxy"), QRect(20, 80, 200, 20));
    AddTextField("txtSystem", QRect(20, 102, 480, 24));
    AddLabel("lblSummary", QStringLiteral("Lore Summary"), QRect(20, 140, 200, 20));
    AddTextArea("txtSummary", QRect(20, 162, 480, 140), true);
    QPushButton* save = AddButton("btnSave", QStringLiteral("Save"), QRect(320, 310, 80, 30));
    connect(save, &QPushButton::clicked, this, &winWorldEditor::btnSave_Pressed);
    QPushButton* cancel = AddButton("btnCancel", QStringLiteral("Cancel"), QRect(420, 310, 80, 30));
    connect(cancel, &QPushButton::clicked, this, &winWorldEditor::btnCancel_Pressed);
    SetDialogButtons(save, cancel);
}

bool winWorldEditor::EditWorld(SQLite::Database* db, qint64 recordID)
{
    mDB = db;
    mRecordID = recordID;
    mSaved = false;
    if (mRecordID != 0) {
        setWindowTitle(QStringLiteral("Edit World"));
        // A form that did not load must not be saved over the stored world.
        if (!LoadWorld())
            return false;
    } else {
        setWindowTitle(QStringLiteral("New World"));
        txtName()->setText(QString());
        txtSystem()->setText(QString());
        txtSummary()->setPlainText(QString());
    }
    ShowModal();
    return mSaved;
}

void winWorldEditor::btnSave_Pressed()
{
    if (!SaveWorld())
        return;
    mSaved = true;
    CloseWindow();
}

void winWorldEditor::btnCancel_Pressed()
{
    mSaved = false;
    CloseWindow();
}

bool winWorldEditor::LoadWorld()
{
    if (!mDB || mRecordID == 0)
        return true;
    try {
        SQLite::Statement query(
            *mDB, "SELECT Name, System_Or_Galaxy, Lore_Summary FROM Worlds WHERE ID = ?");
        query.bind(1, static_cast<int64_t>(mRecordID));
        if (!query.executeStep())
            return true;
        txtName()->setText(ColumnText(query.getColumn("Name")));
        txtSystem()->setText(ColumnText(query.getColumn("System_Or_Galaxy")));
        SetAreaText(txtSummary(), ColumnText(query.getColumn("Lore_Summary")));
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to load world: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool winWorldEditor::SaveWorld()
{
    if (!mDB)
        return false;
    const QString name = txtName()->text().trimmed();
    if (name.isEmpty()) {
        ShowMessage(QStringLiteral("World name is required."));
        txtName()->setFocus();
        return false;
    }
    const QString system = txtSystem()->text().trimmed();
    const QString summary = AreaText(txtSummary()).trimmed();
    try {
        auto bindValues = [&](SQLite::Statement& statement) {
            statement.bind(1, StatementText(name));
            statement.bind(2, StatementText(system));
            statement.bind(3, StatementText(summary));
        };
        if (mRecordID != 0) {
            SQLite::Statement update(*mDB, "UPDATE Worlds SET Name = ?, System_Or_Galaxy = ?, "
                                           "Lore_Summary = ? WHERE ID = ?");
            bindValues(update);
            update.bind(4, static_cast<int64_t>(mRecordID));
            if (update.exec() == 0) {
                ShowMessage(QStringLiteral("Unable to save world: the record no longer exists."));
                return false;
            }
        } else {
            SQLite::Statement insert(
                *mDB, "INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES (?, ?, ?)");
            bindValues(insert);
            insert.exec();
            mRecordID = mDB->getLastInsertRowid();
        }
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to save world: ") + QString::fromUtf8(e.what()));
        return false;
    }
}
