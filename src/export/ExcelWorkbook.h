#pragma once

#include <QString>

#include <xlsxwriter.h>

#include <vector>

// One .xlsx workbook being written through libxlsxwriter. Every failure of
// the library becomes an exception, and a workbook that is never closed is
// freed without writing anything.
class ExcelWorkbook {
public:
    // The longest text a cell can hold; longer values are cut to it.
    static constexpr int kMaxCellText = 32767;

    // Throws ExportRefused when the library cannot start the workbook.
    // `workFolder` takes the library's own temporary files.
    ExcelWorkbook(const QString& path, const QString& workFolder);
    ~ExcelWorkbook();
    ExcelWorkbook(const ExcelWorkbook&) = delete;
    ExcelWorkbook& operator=(const ExcelWorkbook&) = delete;

    lxw_worksheet* AddWorksheet(const QString& name);
    // Bold text on a light grey ground, for the captions of a sheet.
    lxw_format* AddHeaderFormat();

    void CellText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
                  lxw_format* format = nullptr);
    void CellNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value);
    void ColumnWidth(lxw_worksheet* sheet, lxw_col_t column, double width);

    // Writes the finished workbook to its file. Throws where a sheet's rows
    // did not all reach it.
    void Close();

    // How many texts were cut to the most a cell can hold.
    int CutCells() const { return mCutCells; }

private:
    // A format with nothing set: the file shows no style for it, but the
    // library keeps a cell that carries it even when the cell is empty.
    lxw_format* PlainFormat();
    void CheckRowsKept() const;

    lxw_workbook* mWorkbook = nullptr;
    std::vector<lxw_worksheet*> mSheets;
    lxw_format* mPlainFormat = nullptr;
    int mCutCells = 0;
};
