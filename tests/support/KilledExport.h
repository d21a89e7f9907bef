#pragma once

#include <QString>

// Leaves beside `target` what an export killed in the middle of its document
// leaves: its work folder as the export made it, with part of the document,
// a writer's temporary file and a folder of its own. True when the export
// was killed as planned.
bool LeaveKilledExport(const QString& target);
