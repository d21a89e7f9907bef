#pragma once

#include "BenchFiles.h"
#include "ResultTable.h"

#include <QString>

#include <functional>

namespace SQLite {
class Database;
}

// The three exports of the File menu, each run as the command runs it (file
// chosen, document written, file put in place), beside its floor: the same
// queries by SQLite alone and the bare writer writing the same content.
class ExportBench {
public:
    ExportBench(const BenchFiles& files, const QString& outFolder)
        : mFiles(files), mOutFolder(outFolder)
    {
    }

    ResultRow Word() const;
    ResultRow Excel() const;
    ResultRow Pdf() const;

private:
    using Command = std::function<bool(SQLite::Database*, const QString& dataFilePath,
                                       const std::function<void(const QString&)>& setStatus)>;
    // floor(mythfolio, its export) takes what the bare writer needs from the
    // command's own output file, untimed, and gives a timed run.
    using Floor =
        std::function<std::function<void()>(const std::string& mythfolio, const QString& exported)>;
    ResultRow Measure(const std::string& name, const QString& extension, const Command& command,
                      const Floor& floor) const;

    const BenchFiles& mFiles;
    QString mOutFolder;
};
