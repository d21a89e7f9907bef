#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class QWidget;
class SectionList;
class winMain;

namespace SQLite {
class Database;
}

// What the main window knows about each section's list, in one place: the
// list and where it sits, its columns and the statement that fills them, how
// the section's editor opens, and which other lists show its names. Keyed by
// the catalogue's section numbers.
namespace SectionViews {

// One list column: its share of the width, its header, and the result column
// of the statement that fills it, by the name SQLite gives that column.
struct Column {
    int width;
    QString header;
    const char* result;
    bool integer = false; // shown as decimal digits
};

// Opens the section's editor on `recordID` (0 for a new record); true when
// it saved.
using EditorOpener = bool (*)(QWidget* parent, SQLite::Database* db, qint64 section,
                              qint64 recordID);

struct View {
    qint64 section;
    SectionList* winMain::*list;
    QString objectName;
    QList<Column> columns;
    QString statement; // its rows carry their record ID in a result column named "ID"
    QString failurePrefix;
    EditorOpener openEditor;
    QList<qint64> namesShownIn; // sections whose lists show this section's names
};

// The result column that holds each row's record ID.
constexpr const char* kRecordIDColumn = "ID";

// Every section's view in the order the lists are created and loaded: Other
// Files comes between sections 10 and 11.
const std::vector<View>& All();

// The view of `section`, or null for a number that names no section.
const View* Find(qint64 section);

QStringList Headers(const View& view);
QList<int> Widths(const View& view);

} // namespace SectionViews
