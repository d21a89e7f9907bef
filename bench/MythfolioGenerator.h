#pragma once

#include <QString>

// Writes a mythfolio of `entries` records in every section (and as many
// entry links) with text that looks like a writer's: names of 5-30
// characters, descriptions of 50-500 characters with line breaks, one in a
// hundred of 5,000 or more, and letters from several scripts.
void GenerateMythfolio(const QString& path, int entries, unsigned seed = 7);
