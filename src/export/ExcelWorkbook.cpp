#include "export/ExcelWorkbook.h"

#include "export/ExportCommand.h"

#include <QFile>

#include <stdexcept>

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

// Cuts a text to what a cell can hold without splitting a surrogate pair.
QString FitCellText(const QString& text)
{
    if (text.size() <= ExcelWorkbook::kMaxCellText)
        return text;
    int length = ExcelWorkbook::kMaxCellText;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

ExcelWorkbook::ExcelWorkbook(const QString& path, const QString& workFolder)
{
    const QByteArray file = QFile::encodeName(path);
    QByteArray folder = QFile::encodeName(workFolder);
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    mWorkbook = workbook_new_opt(file.constData(), &options);
    if (!mWorkbook)
        throw ExportRefused("Unable to create the Excel workbook.");
}

ExcelWorkbook::~ExcelWorkbook()
{
    if (mWorkbook)
        lxw_workbook_free(mWorkbook);
}

lxw_worksheet* ExcelWorkbook::AddWorksheet(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    return CheckCreated(workbook_add_worksheet(mWorkbook, utf8.constData()),
                        "The worksheet could not be added.");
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
    const QByteArray utf8 = FitCellText(text).toUtf8();
    CheckResult(worksheet_write_string(sheet, row, column, utf8.constData(), format));
}

void ExcelWorkbook::CellNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value)
{
    CheckResult(worksheet_write_number(sheet, row, column, value, nullptr));
}

void ExcelWorkbook::ColumnWidth(lxw_worksheet* sheet, lxw_col_t column, double width)
{
    CheckResult(worksheet_set_column(sheet, column, column, width, nullptr));
}

void ExcelWorkbook::Close()
{
    // The library frees the workbook on every path through close.
    lxw_workbook* workbook = mWorkbook;
    mWorkbook = nullptr;
    CheckResult(workbook_close(workbook));
}
