#include "export/ExcelWorkbook.h"

#include "data/DiskRoom.h"
#include "export/ExportRefused.h"
#include "export/WorkbookReadBack.h"

#include <QFile>
#include <QFileInfo>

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

// Where the library's close failed for a reason of the system's, such as a
// full disk, it says only that a file could not be made or written; the
// system's own reason, left in errno, tells a writer more.
void CheckClosed(lxw_error result, int systemError)
{
    const bool bySystem = result == LXW_ERROR_CREATING_XLSX_FILE ||
                          result == LXW_ERROR_CREATING_TMPFILE ||
                          result == LXW_ERROR_ZIP_FILE_OPERATION;
    if (bySystem && systemError != 0)
        throw std::runtime_error(std::strerror(systemError));
    CheckResult(result);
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
    if (added.sheet->optimize_tmpfile) {
        added.rows = std::make_unique<WorksheetRowsFile>(added.sheet);
        if (!added.rows->IsTakenOver())
            throw std::runtime_error(std::strerror(errno));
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
    errno = 0;
    const lxw_error result = workbook_close(workbook);
    const int systemError = errno;
    // A close that fails half way leaves the rows files of the sheets it
    // did not reach open, and a sheet without rows keeps its file open
    // even through a close that succeeds.
    CloseRowsFilesLeftOpen();
    CheckClosed(result, systemError);
    // The close writes each sheet's last row to its rows file before it
    // copies them into the workbook.
    CheckRowsKept();
    CheckWrittenWhole(room, largestRows);
}

// The library writes each finished row to a temporary file of its sheet and
// does not look at whether the write succeeded; a row lost there would be
// missing from a workbook it calls written.
void ExcelWorkbook::CheckRowsKept() const
{
    for (const Sheet& sheet : mSheets) {
        if (!sheet.rows)
            continue;
        if (!sheet.rows->IsTakenOver())
            throw std::runtime_error("The rows of a worksheet could not be stored.");
        sheet.rows->Flush();
    }
}

long long ExcelWorkbook::LargestRowsFile() const
{
    unsigned long long largest = 0;
    for (const Sheet& sheet : mSheets)
        largest = std::max(largest, sheet.rows ? sheet.rows->Size() : 0);
    return static_cast<long long>(largest);
}

// On close the library copies each sheet's rows into a second temporary
// file, and that into the workbook, without looking at whether the copy
// worked: a disk that fills meanwhile leaves a sheet cut short, or not even
// well-formed, in a workbook it calls written.
void ExcelWorkbook::CheckWrittenWhole(long long room, long long largestRows) const
{
    std::vector<WorkbookReadBack::ExpectedSheet> expected;
    for (const Sheet& sheet : mSheets)
        expected.push_back({sheet.name, sheet.rowCount, sheet.rows ? sheet.rows->Size() : 0,
                            sheet.rows ? sheet.rows->Crc() : 0});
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
        if (sheet.rows)
            sheet.rows->Close();
    }
}
