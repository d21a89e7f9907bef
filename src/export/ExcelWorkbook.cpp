#include "export/ExcelWorkbook.h"

#include "data/DiskRoom.h"
#include "export/ExportRefused.h"
#include "export/WorkbookReadBack.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

void CheckResult(lxw_error result)
{
    if (result != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(result));
}

template <typename T> T* CheckCreated(T* object, const char* what)
{
    if (!object)
        throw std::runtime_error(what);
    return object;
}

// Whether text[at] begins "_xHHHH_", the form in which a workbook holds a
// character by its code.
bool IsCellEscapeAt(const QString& text, qsizetype at)
{
    if (at + 7 > text.size() || text.at(at) != u'_' || text.at(at + 1) != u'x' ||
        text.at(at + 6) != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const char16_t d = text.at(i).unicode();
        if (!((d >= u'0' && d <= u'9') || (d >= u'a' && d <= u'f') || (d >= u'A' && d <= u'F')))
            return false;
    }
    return true;
}

// Whether `text` goes into a cell as it stands: it fits, and holds nothing
// that CellSafeText would change. Nearly every stored value does, and is
// then handed on without being copied character by character.
bool IsPlainCellText(const QString& text)
{
    if (text.size() > ExcelWorkbook::kMaxCellText)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'_') {
            if (IsCellEscapeAt(text, i))
                return false;
        } else if (c == 0xFFFE || c == 0xFFFF || QChar::isLowSurrogate(c)) {
            return false;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        }
    }
    return true;
}

// The text as a cell is handed to the library. It writes control characters
// as "_xHHHH_" itself, but a typed "_x0041_" would come back from Excel as
// "A": its underscore is written as "_x005F_". The two noncharacters that XML
// forbids (and a surrogate without its pair) would make the workbook
// unreadable, so they are left out. The text is cut to what a cell can hold,
// counted as Excel counts it, without splitting a surrogate pair, and also
// as the library counts what it is given; `cut` tells whether it was.
QString CellSafeText(const QString& text, bool& cut)
{
    cut = false;
    if (IsPlainCellText(text))
        return text;
    const QString literalUnderscore = QStringLiteral("_x005F_");
    QString cell;
    int shown = 0;   // UTF-16 units Excel reads back
    int written = 0; // characters the library counts
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype at = i;
        i += pair ? 2 : 1;
        const char16_t c = text.at(at).unicode();
        if (c == 0xFFFE || c == 0xFFFF || (!pair && text.at(at).isSurrogate()))
            continue;
        const bool escaped = IsCellEscapeAt(text, at);
        const int units = pair ? 2 : 1;
        const int characters = escaped ? int(literalUnderscore.size()) : 1;
        if (shown + units > ExcelWorkbook::kMaxCellText ||
            written + characters > ExcelWorkbook::kMaxCellText) {
            cut = true;
            break;
        }
        cell += escaped ? literalUnderscore : text.mid(at, units);
        shown += units;
        written += characters;
    }
    return cell;
}

} // namespace

ExcelWorkbook::ExcelWorkbook(const QString& path, const QString& workFolder)
    : mPath(path), mWorkFolder(workFolder)
{
    const QByteArray file = QFile::encodeName(path);
    QByteArray folder = QFile::encodeName(workFolder);
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    // Each row goes to the sheet's file as soon as the next one starts, so a
    // mythfolio of any size is written in the same little memory. Rows are
    // written in order and text is held in its cell rather than in one
    // shared table, which every spreadsheet program reads the same.
    options.constant_memory = LXW_TRUE;
    mWorkbook = workbook_new_opt(file.constData(), &options);
    if (!mWorkbook)
        throw ExportRefused("Unable to create the Excel workbook.");
}

ExcelWorkbook::~ExcelWorkbook()
{
    // The library frees a workbook that is never closed without closing its
    // sheets' rows files.
    if (mWorkbook)
        lxw_workbook_free(mWorkbook);
    CloseRowsFilesLeftOpen();
}

lxw_worksheet* ExcelWorkbook::AddWorksheet(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    Sheet& added = mSheets.emplace_back();
    added.name = name;
    added.sheet = CheckCreated(workbook_add_worksheet(mWorkbook, utf8.constData()),
                               "The worksheet could not be added.");
    RowsFile& rows = added.rows;
    struct stat about;
    if (std::FILE* file = added.sheet->optimize_tmpfile;
        file && ::fstat(::fileno(file), &about) == 0) {
        rows = {file, ::fileno(file), about.st_dev, about.st_ino};
    }
    return added.sheet;
}

lxw_format* ExcelWorkbook::AddHeaderFormat()
{
    lxw_format* format =
        CheckCreated(workbook_add_format(mWorkbook), "The cell format could not be added.");
    format_set_bold(format);
    format_set_bg_color(format, 0xCCCCCC);
    return format;
}

void ExcelWorkbook::CellText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                             const QString& text, lxw_format* format)
{
    bool cut = false;
    const QByteArray utf8 = CellSafeText(text, cut).toUtf8();
    if (cut)
        ++mCutCells;
    // The library drops an empty text without a format, which would leave a
    // hole in the row; with the plain format it stays as an empty cell.
    if (utf8.isEmpty() && !format)
        format = PlainFormat();
    CheckResult(worksheet_write_string(sheet, row, column, utf8.constData(), format));
    CountRow(sheet, row);
}

lxw_format* ExcelWorkbook::PlainFormat()
{
    if (!mPlainFormat)
        mPlainFormat =
            CheckCreated(workbook_add_format(mWorkbook), "The cell format could not be added.");
    return mPlainFormat;
}

void ExcelWorkbook::CellNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value)
{
    CheckResult(worksheet_write_number(sheet, row, column, value, nullptr));
    CountRow(sheet, row);
}

void ExcelWorkbook::CountRow(lxw_worksheet* sheet, lxw_row_t row)
{
    // Sheets are written one after another, so the one looked for is
    // nearly always the last.
    for (auto counted = mSheets.rbegin(); counted != mSheets.rend(); ++counted) {
        if (counted->sheet != sheet)
            continue;
        if (counted->rowCount == 0 || counted->lastRow != row) {
            ++counted->rowCount;
            counted->lastRow = row;
        }
        return;
    }
}

void ExcelWorkbook::ColumnWidth(lxw_worksheet* sheet, lxw_col_t column, double width)
{
    CheckResult(worksheet_set_column(sheet, column, column, width, nullptr));
}

void ExcelWorkbook::Close()
{
    CheckRowsKept();
    const long long room = RoomLeftOnDisk(mWorkFolder);
    const long long largestRows = LargestRowsFile();
    // The library frees the workbook on every path through close.
    lxw_workbook* workbook = std::exchange(mWorkbook, nullptr);
    const lxw_error result = workbook_close(workbook);
    // A close that fails half way leaves the rows files of the sheets it
    // did not reach open.
    CloseRowsFilesLeftOpen();
    CheckResult(result);
    CheckWrittenWhole(room, largestRows);
}

// The library writes each finished row to a temporary file of its sheet and
// does not look at whether the write succeeded; a row lost there would be
// missing from a workbook it calls written.
void ExcelWorkbook::CheckRowsKept() const
{
    for (const Sheet& sheet : mSheets) {
        std::FILE* rows = sheet.rows.file;
        if (!rows)
            continue;
        // A flush tries again what failed, and so tells why.
        errno = 0;
        if (std::fflush(rows) != 0 || std::ferror(rows))
            throw std::runtime_error(errno ? std::strerror(errno)
                                           : "The rows of a worksheet could not be stored.");
    }
}

long long ExcelWorkbook::LargestRowsFile() const
{
    long long largest = 0;
    for (const Sheet& sheet : mSheets) {
        struct stat about;
        if (sheet.rows.file && ::fstat(sheet.rows.descriptor, &about) == 0)
            largest = std::max<long long>(largest, about.st_size);
    }
    return largest;
}

// On close the library copies each sheet's rows into a second temporary
// file, and that into the workbook, without looking at whether the copy
// worked: a disk that fills meanwhile leaves a sheet cut short, or not even
// well-formed, in a workbook it calls written.
void ExcelWorkbook::CheckWrittenWhole(long long room, long long largestRows) const
{
    std::vector<WorkbookReadBack::ExpectedSheet> expected;
    for (const Sheet& sheet : mSheets)
        expected.push_back({sheet.name, sheet.rowCount});
    const QString fault = WorkbookReadBack::FindFault(mPath, expected);
    if (fault.isEmpty())
        return;
    // Why the copy failed is not told, but the room it needed is known: a
    // copy of the largest sheet's rows beside the workbook itself. Where the
    // disk had less, that was why, though the room is back by now.
    constexpr long long kSlack = 64 * 1024;
    QString text = QStringLiteral("the workbook was not stored whole: ") + fault;
    if (room >= 0 && room < largestRows + QFileInfo(mPath).size() + kSlack)
        text +=
            QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(ENOSPC)) + QLatin1Char(')');
    throw std::runtime_error(text.toStdString());
}

void ExcelWorkbook::CloseRowsFilesLeftOpen()
{
    for (Sheet& sheet : mSheets) {
        RowsFile& rows = sheet.rows;
        if (!rows.file)
            continue;
        // The library closes a sheet's rows file once it has copied them;
        // a descriptor that still holds that very file shows it has not. No
        // other file can be it: the file was removed when it was made.
        struct stat now;
        if (::fstat(rows.descriptor, &now) == 0 && now.st_dev == rows.device &&
            now.st_ino == rows.inode)
            std::fclose(rows.file);
        rows.file = nullptr;
    }
}
