#pragma once

#include <QString>

#include <functional>

namespace SQLite {
class Database;
}

// File > Export To Word: the whole open mythfolio as one file.
namespace WordExport {

bool Run(SQLite::Database* db, const QString& dataFilePath,
         const std::function<void(const QString& status)>& setStatus);

} // namespace WordExport
