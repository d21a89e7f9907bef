#pragma once

// The three editors of worlds, locations and characters described as data, so
// that one table of cases runs over all of them.

#include "ui/editors/winCharacterEditor.h"
#include "ui/editors/winLocationEditor.h"
#include "ui/editors/winWorldEditor.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct EditorKind {
    QString noun;                     // "world", as in "Unable to save world: "
    QString title;                    // "World", as in "New World"
    std::string table;                // the table the editor writes
    QStringList inputs;               // text inputs, the required name first
    std::vector<std::string> columns; // the column of each input
    QString popup;                    // the world choice list, or empty
    std::string worldColumn;          // the column the world choice is stored in
    std::string brokenColumn;         // a column the load reads (renamed to break it)
    std::function<std::unique_ptr<EditorWindow>()> make;
    std::function<bool(EditorWindow&, SQLite::Database*, qint64)> edit;
};

inline const EditorKind& KindNamed(const QByteArray& key)
{
    static const EditorKind world{"world",
                                  "World",
                                  "Worlds",
                                  {"txtName", "txtSystem", "txtSummary"},
                                  {"Name", "System_Or_Galaxy", "Lore_Summary"},
                                  {},
                                  {},
                                  "Lore_Summary",
                                  [] { return std::make_unique<winWorldEditor>(); },
                                  [](EditorWindow& e, SQLite::Database* db, qint64 id) {
                                      return static_cast<winWorldEditor&>(e).EditWorld(db, id);
                                  }};
    static const EditorKind location{
        "location",
        "Location",
        "Locations",
        {"txtLocationName", "txtGeography", "txtClimate", "txtCulture"},
        {"Name", "Geography", "Climate", "Culture_Notes"},
        "popupWorld",
        "World_ID",
        "Culture_Notes",
        [] { return std::make_unique<winLocationEditor>(); },
        [](EditorWindow& e, SQLite::Database* db, qint64 id) {
            return static_cast<winLocationEditor&>(e).EditLocation(db, id);
        }};
    static const EditorKind character{
        "character",
        "Character",
        "Characters",
        {"txtCharacterName", "txtRole", "txtFaction", "txtPhysical", "txtCoreWound"},
        {"Name", "Role", "Faction", "Physical_Desc", "Core_Wound"},
        "popupHomeWorld",
        "Home_World_ID",
        "Core_Wound",
        [] { return std::make_unique<winCharacterEditor>(); },
        [](EditorWindow& e, SQLite::Database* db, qint64 id) {
            return static_cast<winCharacterEditor&>(e).EditCharacter(db, id);
        }};
    if (key == "location")
        return location;
    if (key == "character")
        return character;
    return world;
}

inline const QList<QByteArray>& KindKeys()
{
    static const QList<QByteArray> keys = {"world", "location", "character"};
    return keys;
}

// Inserts a row of the kind with the given texts (one per input) and returns its ID.
inline qint64 InsertRecord(SQLite::Database& db, const EditorKind& kind, const QStringList& texts)
{
    std::string columns, marks;
    for (size_t i = 0; i < kind.columns.size(); ++i) {
        columns += (i ? ", " : "") + kind.columns[i];
        marks += i ? ", ?" : "?";
    }
    SQLite::Statement insert(db, "INSERT INTO " + kind.table + " (" + columns + ") VALUES (" +
                                     marks + ")");
    for (int i = 0; i < int(kind.columns.size()); ++i) {
        if (i < texts.size() && !texts[i].isNull())
            insert.bind(i + 1, texts[i].toStdString());
        else
            insert.bind(i + 1);
    }
    insert.exec();
    return db.getLastInsertRowid();
}
