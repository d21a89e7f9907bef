#pragma once

#include "export/WorksheetRowsFile.h"

#include <QString>

#include <xlsxwriter.h>

#include <memory>
#include <vector>

// One .xlsx workbook being written through libxlsxwriter. Every failure of
// the library becomes an exception, and a workbook that is never closed is
// freed without writing anything. Whatever way it ends, every temporary
// file of the library's is closed: an open one, though already removed,
// keeps its room on the disk. A closed workbook is read back, and must hold
// every sheet's rows byte for byte as they were written.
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

    // Writes the finished workbook to its file and reads it back. Throws
    // where it does not hold every row written, or is not whole.
    void Close();

    // How many texts were cut to the most a cell can hold.
    int CutCells() const { return mCutCells; }

private:
    struct Sheet {
        lxw_worksheet* sheet = nullptr;
        QString name;
        std::unique_ptr<WorksheetRowsFile> rows;
        unsigned long long rowCount = 0;
        lxw_row_t lastRow = 0; // once rowCount > 0
    };

    // A format with nothing set: the file shows no style for it, but the
    // library keeps a cell that carries it even when the cell is empty.
    lxw_format* PlainFormat();
    // Counts the row of a cell written to `sheet`.
    void CountRow(lxw_worksheet* sheet, lxw_row_t row);
    // Throws where a write of any sheet's rows failed; flushes those still
    // open first.
    void CheckRowsKept() const;
    long long LargestRowsFile() const;
    // Throws where the closed workbook's file is not whole. `room` is the
    // disk's free room and `largestRows` the largest rows file, both as they
    // were before the library began to copy the rows into the workbook.
    void CheckWrittenWhole(long long room, long long largestRows) const;
    void CloseRowsFilesLeftOpen();

    QString mPath;
    QString mWorkFolder;
    lxw_workbook* mWorkbook = nullptr;
    std::vector<Sheet> mSheets;
    lxw_format* mPlainFormat = nullptr;
    int mCutCells = 0;
};
