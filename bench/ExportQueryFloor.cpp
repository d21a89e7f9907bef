/*
 * Replays the reading half of an export through SQLite: the story profile, the section queries,
 * and the entry links with a display-name look-up for both ends of each link. With a sink, every
 * row goes to the sink; without one, the rows are only stepped and read. One look-up statement per
 * section is prepared in the constructor, reset and rebound for each link, and finalized in the
 * destructor.
 */
#include "ExportQueryFloor.h"

#include "ProgramStatements.h"

#include <sqlite3.h>

ExportQueryFloor::ExportQueryFloor(const std::string& path) : mFloor(path)
{
    // One statement is prepared for each of the 16 entries of mLookups, with the array index as
    // the section number.
    for (int64_t section = 0; section < int64_t(mLookups.size()); ++section) {
        const std::string sql = ProgramStatements::DisplayNameQuery(section);
        sqlite3_prepare_v2(mFloor.Handle(), sql.c_str(), int(sql.size()), &mLookups[section],
                           nullptr);
    }
}

ExportQueryFloor::~ExportQueryFloor()
{
    for (sqlite3_stmt* lookup : mLookups)
        sqlite3_finalize(lookup);
}

// Returns null when the section is outside 0–15, the record ID is below 1, or no row matches. The
// text stays valid only until the same statement is reset or stepped again.
const unsigned char* ExportQueryFloor::DisplayName(int64_t section, int64_t recordID)
{
    if (section < 0 || section >= int64_t(mLookups.size()) || recordID < 1)
        return nullptr;
    sqlite3_stmt* lookup = mLookups[section];
    // reset is needed because the last look-up left the statement on a row.
    sqlite3_reset(lookup);
    sqlite3_bind_int64(lookup, 1, recordID);
    return sqlite3_step(lookup) == SQLITE_ROW ? sqlite3_column_text(lookup, 0) : nullptr;
}

// The first column of the last row wins. No row or a NULL value gives an empty string.
std::string ExportQueryFloor::ProfileValue(const char* sql)
{
    std::string value;
    mFloor.StepThrough(sql, 0, [&](sqlite3_stmt* row) {
        if (const unsigned char* text = sqlite3_column_text(row, 0))
            value = reinterpret_cast<const char*>(text);
    });
    return value;
}

void ExportQueryFloor::Run(bool excel, Sink* sink)
{
    const std::string genre = ProfileValue(ProgramStatements::kStoryProfileGenre);
    const std::string toneVoice = ProfileValue(ProgramStatements::kStoryProfileToneVoice);
    if (sink)
        sink->StoryProfile(reinterpret_cast<const unsigned char*>(genre.c_str()),
                           reinterpret_cast<const unsigned char*>(toneVoice.c_str()));

    const std::vector<std::string> queries = ProgramStatements::ExportSectionQueries(excel);
    for (size_t index = 0; index < queries.size(); ++index) {
        if (!sink) {
            mFloor.StepThrough(queries[index]);
            continue;
        }
        // The index becomes the sink's section number, in query order from 0.
        sink->SectionStart(index);
        mFloor.StepThrough(queries[index], 0, [sink](sqlite3_stmt* row) { sink->SectionRow(row); });
    }

    mFloor.StepThrough(ProgramStatements::EntryLinksQuery(), 0, [&](sqlite3_stmt* row) {
        // The source's name stays valid while the target's is looked up in
        // another section's statement; the same section needs a copy.
        const int64_t sourceSection = sqlite3_column_int64(row, 0);
        const int64_t targetSection = sqlite3_column_int64(row, 2);
        const unsigned char* source = DisplayName(sourceSection, sqlite3_column_int64(row, 1));
        std::string sourceCopy;
        // When both ends are in the same section, the target's look-up resets the statement that
        // the source's text came from. For example, with a link from record 5 to record 9 of
        // section 3, the source name is copied first.
        if (source && sourceSection == targetSection) {
            sourceCopy = reinterpret_cast<const char*>(source);
            source = reinterpret_cast<const unsigned char*>(sourceCopy.c_str());
        }
        const unsigned char* target = DisplayName(targetSection, sqlite3_column_int64(row, 3));
        // Without a sink, the row's columns are still read, so the work matches an export that
        // uses them.
        if (sink)
            sink->Link(row, source, target);
        else
            SqliteFloor::ReadColumns(row);
    });
}
