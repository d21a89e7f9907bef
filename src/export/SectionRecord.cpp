/*
 * Builds the title-and-fields records that both exports lay out, either from a section's current
 * statement row or from the story metadata.
 */
#include "export/SectionRecord.h"

#include "data/CurrentFile.h"
#include "export/ExportSection.h"

SectionRecord SectionRecord::Read(SQLite::Database& db, SQLite::Statement& row,
                                  const ExportSection& section)
{
    // Read in order, so that a link's source is looked up before its target.
    SectionRecord record{
        ExportSection::ReadText(db, row, section.title.column, section.title.source), {}};
    // Fields keep the section's order, and empty values are kept too; leaving them out is up to
    // each exporter.
    for (const ExportSection::Field& field : section.fields)
        record.fields.append(
            {field.label, ExportSection::ReadText(db, row, field.column, field.source)});
    return record;
}

SectionRecord SectionRecord::ReadStoryProfile(SQLite::Database& db)
{
    // The metadata keys differ from the labels: "Tone_Voice" is shown as "Tone/Voice".
    return {
        QStringLiteral("Story Profile"),
        {{QStringLiteral("Genre"), CurrentFile::StoryMetadataValue(&db, QStringLiteral("Genre"))},
         {QStringLiteral("Tone/Voice"),
          CurrentFile::StoryMetadataValue(&db, QStringLiteral("Tone_Voice"))}}};
}
