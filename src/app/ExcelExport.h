#pragma once

#include <QString>

#include <functional>

namespace SQLite {
class Database;
}

// File > Export To Excel: the whole open mythfolio as one file.
namespace ExcelExport {

bool Run(SQLite::Database* db, const QString& dataFilePath,
         const std::function<void(const QString& status)>& setStatus);

} // namespace ExcelExport
