#pragma once

#include "export/ExportWriters.h"

#include <QString>

// Loads the export writers' library on the first export: starting the
// program then loads none of the libraries only an export needs.
namespace ExportLibrary {

// The writers of the library at `path`, loaded now and kept. Throws
// std::runtime_error, with the reason, where it cannot be loaded or belongs
// to another build of the program; such a library is not called.
const ExportWriters& Load(const QString& path);

// The writers of the library beside the program's executable, loaded on the
// first call that succeeds.
const ExportWriters& Writers();

} // namespace ExportLibrary
