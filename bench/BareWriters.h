#pragma once

#include "RecordingCanvas.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class ExportQueryFloor;

// The writers of the export floors, each doing only what its library must:
// the same bytes zipped, the same cells written, the same lines drawn.
namespace BareWriters {

using ZipEntries = std::vector<std::pair<std::string, QByteArray>>;

// The entries of a zip file (to zip them again), read with libzip.
ZipEntries ReadZip(const QString& path);
// Zips the entries into a new file, compressed the way libzip does by default.
void WriteZip(const ZipEntries& entries, const QString& path);

// Runs the Excel export's queries and writes every value into a workbook of
// the same sheets and captions with libxlsxwriter.
void WriteWorkbook(ExportQueryFloor& queries, const QString& path, const QString& workFolder);

// Draws the recorded lines on Letter pages of a new QPdfWriter document.
void DrawLines(const std::vector<RecordingCanvas::Line>& lines, const QString& path);

} // namespace BareWriters
