#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The SELECTs the program runs for the work the benchmark measures, so that
// the floors run exactly the same statements. The list loads and the exports'
// statements are the program's own; the others are written out here.
namespace ProgramStatements {

struct SectionLoad {
    int64_t section;
    std::string sql;
};

// The sixteen list loaders, in the order a file is loaded.
const std::vector<SectionLoad>& ListLoads();
const std::string& ListLoad(int64_t section);

// The editors: one record by ID, and the choice lists.
extern const char* const kCharacterByID;
extern const char* const kLocationByID;
extern const char* const kInteractionByID;
extern const char* const kWorldChoices;
extern const char* const kCharacterChoices;

// The section queries of the exports, in the order of the export (story
// profile and entry links apart). The Word and PDF exports read the same
// columns; the Excel export reads a character's home world fourth.
std::vector<std::string> ExportSectionQueries(bool excel);
extern const char* const kStoryProfileGenre;
extern const char* const kStoryProfileToneVoice;
const std::string& EntryLinksQuery();
// The display-name look-up of one linked record of a section.
std::string DisplayNameQuery(int64_t section);

} // namespace ProgramStatements
