// Filling the section lists from the open mythfolio. Each list is refilled
// whole from one statement, in the order the database sorts it.
#include "ui/main/winMain.h"

#include "data/MythfolioSupport.h"
#include "ui/main/SectionList.h"
#include "ui/main/SectionRow.h"
#include "ui/main/SectionViews.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <charconv>

void winMain::LoadSectionList(const SectionViews::View& view)
{
    if (!mDB)
        return;
    SectionList* list = this->*view.list;
    list->RemoveAllRows();
    QList<QTreeWidgetItem*> rows;
    const auto store = std::make_shared<SectionRowText>();
    try {
        SQLite::Statement query(*mDB, view.statement.toStdString());
        // Cells are found by their result column's name, once per load, so a
        // reordered SELECT cannot move a value under another header.
        const int count = int(std::min<qsizetype>(view.columns.size(), SectionRow::kMaxCells));
        const int idColumn = query.getColumnIndex(SectionViews::kRecordIDColumn);
        int columns[SectionRow::kMaxCells];
        for (int index = 0; index < count; ++index)
            columns[index] = query.getColumnIndex(view.columns.at(index).result);
        SectionRow::CellText texts[SectionRow::kMaxCells];
        char numbers[SectionRow::kMaxCells][24];
        while (query.executeStep()) {
            for (int index = 0; index < count; ++index) {
                const SQLite::Column value = query.getColumn(columns[index]);
                if (view.columns.at(index).integer) {
                    const auto end =
                        std::to_chars(numbers[index], numbers[index] + 24, value.getInt64());
                    texts[index] = {numbers[index], int(end.ptr - numbers[index])};
                } else {
                    texts[index] = {value.getText(), value.getBytes()};
                }
            }
            rows << new SectionRow(query.getColumn(idColumn).getInt64(), texts, count, store);
        }
    } catch (const SQLite::Exception& e) {
        SetStatus(view.failurePrefix + QString::fromUtf8(e.what()));
    }
    // The rows read before a failure stay listed.
    list->ReplaceRows(rows);
}

void winMain::LoadStructuredSection(qint64 section)
{
    if (MythfolioSupport::IsStructuredSection(section))
        LoadSectionList(*SectionViews::Find(section));
}

void winMain::LoadAllSections()
{
    if (!mDB) {
        for (SectionList* list : mSectionLists) {
            if (list)
                list->RemoveAllRows();
        }
        return;
    }
    for (const SectionViews::View& view : SectionViews::All())
        LoadSectionList(view);
}

void winMain::RefreshSection(qint64 section)
{
    if (const SectionViews::View* view = SectionViews::Find(section))
        LoadSectionList(*view);
}
