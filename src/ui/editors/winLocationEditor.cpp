#include "ui/editors/winLocationEditor.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

winLocationEditor::winLocationEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Location"), 600, 462);
    CreateControls();
}

void winLocationEditor::CreateControls()
{
    AddLabel("lblLocationName", QStringLiteral("Location Name"), QRect(20, 20, 200, 20));
    AddTextField("txtLocationName", QRect(20, 42, 560, 24));
    AddLabel("lblWorld", QStringLiteral("World"), QRect(20, 80, 120, 20));
    AddPopup("popupWorld", QStringLiteral("Unspecified"), QRect(20, 102, 560, 24));
    AddLabel("lblGeography", QStringLiteral("Geography"), QRect(20, 140, 120, 20));
    AddTextField("txtGeography", QRect(20, 162, 560, 24));
    AddLabel("lblClimate", QStringLiteral("Climate"), QRect(20, 200, 120, 20));
    AddTextField("txtClimate", QRect(20, 222, 560, 24));
    AddLabel("lblCultureNotes", QStringLiteral("Culture Notes"), QRect(20, 260, 200, 20));
    AddTextArea("txtCulture", QRect(20, 282, 560, 110), true);
    QPushButton* save = AddButton("btnSave", QStringLiteral("Save"), QRect(400, 412, 90, 30));
    connect(save, &QPushButton::clicked, this, &winLocationEditor::btnSave_Pressed);
    QPushButton* cancel = AddButton("btnCancel", QStringLiteral("Cancel"), QRect(500, 412, 90, 30));
    connect(cancel, &QPushButton::clicked, this, &winLocationEditor::btnCancel_Pressed);
    SetDialogButtons(save, cancel);
}

bool winLocationEditor::EditLocation(SQLite::Database* db, qint64 recordID)
{
    mDB = db;
    mRecordID = recordID;
    mSaved = false;
    qint64 worldID = 0;
    if (mRecordID != 0) {
        setWindowTitle(QStringLiteral("Edit Location"));
        // A form that did not load must not be saved over the stored location.
        const std::optional<qint64> loaded = LoadLocation();
        if (!loaded)
            return false;
        worldID = *loaded;
    } else {
        setWindowTitle(QStringLiteral("New Location"));
        txtLocationName()->setText(QString());
        txtGeography()->setText(QString());
        txtClimate()->setText(QString());
        txtCulture()->setPlainText(QString());
    }
    PopulateWorlds(worldID);
    ShowModal();
    return mSaved;
}

void winLocationEditor::btnSave_Pressed()
{
    if (!SaveLocation())
        return;
    mSaved = true;
    CloseWindow();
}

void winLocationEditor::btnCancel_Pressed()
{
    mSaved = false;
    CloseWindow();
}

std::optional<qint64> winLocationEditor::LoadLocation()
{
    if (!mDB || mRecordID == 0)
        return 0;
    try {
        SQLite::Statement query(
            *mDB,
            "SELECT Name, World_ID, Geography, Climate, Culture_Notes FROM Locations WHERE ID = ?");
        query.bind(1, static_cast<int64_t>(mRecordID));
        if (!query.executeStep())
            return 0;
        txtLocationName()->setText(ColumnText(query.getColumn("Name")));
        txtGeography()->setText(ColumnText(query.getColumn("Geography")));
        txtClimate()->setText(ColumnText(query.getColumn("Climate")));
        SetAreaText(txtCulture(), ColumnText(query.getColumn("Culture_Notes")));
        return query.getColumn("World_ID").getInt64();
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to load location: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

void winLocationEditor::PopulateWorlds(qint64 worldID)
{
    mWorlds.Fill(mDB, popupWorld(), worldID, [this](const QString& text) { ShowMessage(text); });
}

bool winLocationEditor::SaveLocation()
{
    if (!mDB)
        return false;
    const QString name = txtLocationName()->text().trimmed();
    if (name.isEmpty()) {
        ShowMessage(QStringLiteral("Location name is required."));
        txtLocationName()->setFocus();
        return false;
    }
    const QString geography = txtGeography()->text().trimmed();
    const QString climate = txtClimate()->text().trimmed();
    const QString culture = AreaText(txtCulture()).trimmed();
    const qint64 worldID = mWorlds.ChosenWorld(popupWorld());
    try {
        auto bindValues = [&](SQLite::Statement& statement) {
            if (worldID != 0)
                statement.bind(1, static_cast<int64_t>(worldID));
            else
                statement.bind(1);
            statement.bind(2, StatementText(name));
            statement.bind(3, StatementText(geography));
            statement.bind(4, StatementText(climate));
            statement.bind(5, StatementText(culture));
        };
        if (mRecordID != 0) {
            SQLite::Statement update(*mDB, "UPDATE Locations SET World_ID = ?, Name = ?, "
                                           "Geography = ?, Climate = ?, Culture_Notes = ? "
                                           "WHERE ID = ?");
            bindValues(update);
            update.bind(6, static_cast<int64_t>(mRecordID));
            if (update.exec() == 0) {
                ShowMessage(
                    QStringLiteral("Unable to save location: the record no longer exists."));
                return false;
            }
        } else {
            SQLite::Statement insert(*mDB, "INSERT INTO Locations (World_ID, Name, Geography, "
                                           "Climate, Culture_Notes) VALUES (?, ?, ?, ?, ?)");
            bindValues(insert);
            insert.exec();
            mRecordID = mDB->getLastInsertRowid();
        }
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to save location: ") + QString::fromUtf8(e.what()));
        return false;
    }
}
