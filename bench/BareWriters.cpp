/*
 * Holds the bare writers that the export floors time: a zip reader and writer on libzip, an xlsx
 * writer on libxlsxwriter, and a PDF line drawer on QPdfWriter. WorkbookWriter receives rows
 * through the ExportQueryFloor::Sink interface. ExportQueryFloor::Run calls StoryProfile first,
 * then SectionStart and SectionRow for each section, then Link for each link row. WriteWorkbook
 * calls Close last. All of these share mSheet and mRow. AddSheet points them at a new sheet's
 * first data row, and every row written moves mRow down by one.
 */
#include "BareWriters.h"

#include "ExportQueryFloor.h"

#include "data/MythfolioSupport.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <sqlite3.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <stdexcept>

namespace BareWriters {

// Reads each entry in index order and decompresses it whole into a QByteArray of its stated size.
// The archive is discarded rather than closed, since nothing in it changed. A file that cannot be
// opened throws.
ZipEntries ReadZip(const QString& path)
{
    int code = 0;
    // encodeName turns the path into the local 8-bit file-name encoding that the C library
    // expects.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        throw std::runtime_error("cannot read " + path.toStdString());
    ZipEntries entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        // The buffer is left unfilled because zip_fread overwrites all stat.size bytes of it.
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        entries.emplace_back(stat.name, bytes);
    }
    zip_discard(archive);
    return entries;
}

// ZIP_TRUNCATE empties any file already at the path. Entries are added in vector order under UTF-8
// names. Nothing is compressed or written until zip_close.
void WriteZip(const ZipEntries& entries, const QString& path)
{
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot write " + path.toStdString());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // zip_close does the compressing and writing. A non-zero result throws with libzip's message.
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));
}

namespace {

// Every value of the export's rows into the cell it has in the program's
// workbook: one sheet per section, captions on row 0, numbers as numbers.
class WorkbookSink : public ExportQueryFloor::Sink {
public:
    WorkbookSink(const QString& path, const QString& workFolder)
        : mFolder(QFile::encodeName(workFolder))
    {
        // mFolder holds the encoded bytes that tmpdir points at, so the work folder's path lives
        // as long as the sink.
        lxw_workbook_options options{};
        options.tmpdir = mFolder.data();
        // In constant-memory mode, libxlsxwriter writes each row out once a later row is started,
        // so rows must come in increasing order. mRow only grows within a sheet.
        options.constant_memory = LXW_TRUE; // as the program writes its workbooks
        mWorkbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        // The single header format, bold on a light grey, is used only by the caption row that
        // AddSheet writes.
        mHeader = workbook_add_format(mWorkbook);
        format_set_bold(mHeader);
        format_set_bg_color(mHeader, 0xE0E0E0);
    }

    // workbook_close writes the file and frees the workbook, so it comes once, after Run has sent
    // every row.
    void Close()
    {
        if (workbook_close(mWorkbook) != LXW_NO_ERROR)
            throw std::runtime_error("the workbook could not be written");
    }

    void StoryProfile(const unsigned char* genre, const unsigned char* toneVoice) override
    {
        // The two profile values go to rows 1 and 2 under the captions. A later AddSheet resets
        // mRow, so it is not advanced here.
        AddSheet("Story Profile", {"Field", "Value"});
        worksheet_write_string(mSheet, 1, 0, "Genre", nullptr);
        worksheet_write_string(mSheet, 1, 1, reinterpret_cast<const char*>(genre), nullptr);
        worksheet_write_string(mSheet, 2, 0, "Tone/Voice", nullptr);
        worksheet_write_string(mSheet, 2, 1, reinterpret_cast<const char*>(toneVoice), nullptr);
    }

    // Clearing mSheet makes the section's first row create its sheet. A section whose query
    // returns no rows gets no sheet at all. Run passes indexes from 0, so sheets are named
    // "Section 0", "Section 1" and so on.
    void SectionStart(size_t index) override
    {
        mSheetNumber = index;
        mSheet = nullptr;
    }

    void SectionRow(sqlite3_stmt* row) override
    {
        const int columns = sqlite3_column_count(row);
        // The captions are the column names of the section's first row.
        if (!mSheet) {
            std::vector<std::string> captions;
            for (int column = 0; column < columns; ++column)
                captions.push_back(sqlite3_column_name(row, column));
            AddSheet("Section " + std::to_string(mSheetNumber), captions);
        }
        for (int column = 0; column < columns; ++column) {
            // Only INTEGER values become numbers, through a double; for example 42 is written as
            // the number 42. REAL values such as 3.5 and all text go through WriteText as strings,
            // and NULL becomes an empty string.
            if (sqlite3_column_type(row, column) == SQLITE_INTEGER)
                worksheet_write_number(mSheet, mRow, lxw_col_t(column),
                                       double(sqlite3_column_int64(row, column)), nullptr);
            else
                WriteText(lxw_col_t(column), sqlite3_column_text(row, column));
        }
        ++mRow;
    }

    void Link(sqlite3_stmt* row, const unsigned char* sourceName,
              const unsigned char* targetName) override
    {
        // The sheet is created on the first link only, so a file with no links gets no "Entry
        // Links" sheet.
        if (!mLinksSheet) {
            mLinksSheet = true;
            AddSheet("Entry Links", {"Source Section", "Source Entry", "Target Section",
                                     "Target Entry", "Relationship", "Notes"});
        }
        // Columns 0 and 2 of the link row hold section numbers, written as those sections' plural
        // names. The display names come from the caller and may be null.
        WriteText(0, SectionName(sqlite3_column_int64(row, 0)));
        WriteText(1, sourceName);
        WriteText(2, SectionName(sqlite3_column_int64(row, 2)));
        WriteText(3, targetName);
        WriteText(4, sqlite3_column_text(row, 4));
        WriteText(5, sqlite3_column_text(row, 5));
        ++mRow;
    }

private:
    // Each caption column is set 30 wide. mRow restarts at 1 so data sits just under the captions.
    void AddSheet(const std::string& name, const std::vector<std::string>& captions)
    {
        mSheet = workbook_add_worksheet(mWorkbook, name.c_str());
        for (size_t column = 0; column < captions.size(); ++column) {
            worksheet_write_string(mSheet, 0, lxw_col_t(column), captions[column].c_str(), mHeader);
            worksheet_set_column(mSheet, lxw_col_t(column), lxw_col_t(column), 30, nullptr);
        }
        mRow = 1;
    }

    void WriteText(lxw_col_t column, const unsigned char* text)
    {
        // A null text pointer, from a NULL column or a failed name look-up, is written as an empty
        // string.
        worksheet_write_string(mSheet, mRow, column,
                               text ? reinterpret_cast<const char*>(text) : "", nullptr);
    }

    // Fills the name cache on its first call with kSectionCount plural names. Any section outside
    // that range maps to the static empty string. The pointer returned points into the cache and
    // stays valid while the sink lives.
    const unsigned char* SectionName(int64_t section)
    {
        if (mSectionNames.empty())
            for (int64_t number = 0; number < MythfolioSupport::kSectionCount; ++number)
                mSectionNames.push_back(MythfolioSupport::SectionPluralName(number).toStdString());
        static const std::string none;
        const std::string& name =
            section >= 0 && section < int64_t(mSectionNames.size()) ? mSectionNames[section] : none;
        return reinterpret_cast<const unsigned char*>(name.c_str());
    }

    QByteArray mFolder;
    lxw_workbook* mWorkbook = nullptr;
    lxw_format* mHeader = nullptr;
    lxw_worksheet* mSheet = nullptr;
    lxw_row_t mRow = 0;
    size_t mSheetNumber = 0;
    bool mLinksSheet = false;
    std::vector<std::string> mSectionNames;
};

} // namespace

void WriteWorkbook(ExportQueryFloor& queries, const QString& path, const QString& workFolder)
{
    WorkbookSink sink(path, workFolder);
    // The true argument makes Run use the Excel variant of the section queries.
    queries.Run(true, &sink);
    sink.Close();
}

// At resolution 72, one device unit is one point. With zero margins, each line's x and baseline
// are measured from the page's top-left corner.
void DrawLines(const std::vector<RecordingCanvas::Line>& lines, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    for (const RecordingCanvas::Line& line : lines) {
        // A newPage entry only starts a page and carries no text to draw.
        if (line.newPage) {
            writer.newPage();
            continue;
        }
        // The painter's font is replaced only when size, bold or underline differ from the last
        // one set, not for every line.
        if (font.pointSizeF() != line.size || font.bold() != line.bold ||
            font.underline() != line.underline) {
            font.setPointSizeF(line.size);
            font.setBold(line.bold);
            font.setUnderline(line.underline);
            painter.setFont(font);
        }
        painter.drawText(QPointF(line.x, line.baseline), line.text);
    }
    // end() finishes the document on disk, and it returns false if the PDF could not be written.
    if (!painter.end())
        throw std::runtime_error("the PDF could not be written");
}

} // namespace BareWriters
