#pragma once

#include "export/ExportWriters.h"

#include <QString>

// Loads the export writers' library on the first export: starting the
// program then loads none of the libraries only an export needs.
namespace ExportLibrary {

// The writers of the library `fileName`: the one already in the process
// where it is linked in (as into the tests), otherwise the one beside the
// executable, loaded now and kept. Throws std::runtime_error, with the
// loader's reason, where it cannot be loaded.
const ExportWriters& Load(const QString& fileName);

// The writers of the library the program ships with.
const ExportWriters& Writers();

} // namespace ExportLibrary
