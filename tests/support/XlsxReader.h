#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads back what the tests need of an .xlsx file: the sheets in order and,
// per sheet, its cells (value, kind, bold, fill) and column widths.
class XlsxReader {
public:
    struct Cell {
        bool present = false;
        QString value;         // shown text, or the number as written
        bool isNumber = false; // a numeric cell rather than a string
        bool bold = false;
        QString fill; // RGB of a solid fill, such as "CCCCCC"
    };

    explicit XlsxReader(const QString& path);

    bool isValid() const { return mValid; }
    QStringList sheetNames() const { return mSheetNames; }
    // Row and column from 0, as the exporter writes them.
    Cell cell(const QString& sheet, int row, int column) const;
    // The width stored for a column (0 when none is set).
    double columnWidth(const QString& sheet, int column) const;
    // The highest row that holds a cell; -1 for an empty sheet.
    int lastRow(const QString& sheet) const;

private:
    struct Style {
        bool bold = false;
        QString fill;
    };
    struct Sheet {
        QMap<QPair<int, int>, Cell> cells;
        QHash<int, double> widths;
    };

    QByteArray readEntry(const QString& name) const;
    void readSharedStrings();
    void readStyles();
    void readWorkbook();
    Sheet readSheet(const QString& entry) const;

    QString mPath;
    bool mValid = false;
    QStringList mSharedStrings;
    QList<Style> mStyles;
    QStringList mSheetNames;
    QHash<QString, Sheet> mSheets;
};
