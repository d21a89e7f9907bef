#pragma once

#include "SqliteFloor.h"

#include <array>
#include <memory>
#include <string>

// The reading part of an export done by SQLite alone: the story profile, the
// section queries of the export and the entry links with the display-name
// look-up of both ends of every link, each look-up statement prepared once.
class ExportQueryFloor {
public:
    // What the bare writer of a floor does with the rows.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void StoryProfile(const unsigned char* genre, const unsigned char* toneVoice) = 0;
        virtual void SectionStart(size_t index) = 0;
        virtual void SectionRow(sqlite3_stmt* row) = 0;
        virtual void Link(sqlite3_stmt* row, const unsigned char* sourceName,
                          const unsigned char* targetName) = 0;
    };

    explicit ExportQueryFloor(const std::string& path);
    ~ExportQueryFloor();

    // Runs every query of the export; `sink` may be null (every column is
    // then read and dropped).
    void Run(bool excel, Sink* sink);

private:
    const unsigned char* DisplayName(int64_t section, int64_t recordID);
    std::string ProfileValue(const char* sql);

    SqliteFloor mFloor;
    std::array<sqlite3_stmt*, 16> mLookups{};
};
