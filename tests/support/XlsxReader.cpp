/*
 * Reads an .xlsx package once, at construction: the shared strings and cell styles come first,
 * then the workbook, which reads each sheet and resolves its cells' string and style indexes
 * against those two lists. Each part comes from a fresh open of the zip by its path. After that
 * the queries only look up the stored sheets, and an unknown sheet or cell gives a default value.
 */
#include "support/XlsxReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// "AB12" gives column 27, row 11 (both from 0).
QPair<int, int> ParseCellReference(const QString& reference)
{
    // Letters count in base 26 with A as 1, so "AB" gives 1 × 26 + 2 = 28, and the digits give 12;
    // both then drop by one. The pair is row first, like the sheet's cell keys, and a reference
    // with no digits gives row -1.
    int column = 0;
    int index = 0;
    while (index < reference.size() && reference.at(index).isLetter()) {
        column = column * 26 + (reference.at(index).toUpper().unicode() - 'A' + 1);
        ++index;
    }
    return {reference.mid(index).toInt() - 1, column - 1};
}

// The text of an <si> or <is> element, runs included.
QString ReadStringItem(QXmlStreamReader& xml)
{
    // The reader stands on the item's start element, and that element's name marks where the item
    // ends. Each <t> met before that end is appended, so text split over several runs reads back
    // whole.
    const QString end = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"t")
            text += xml.readElementText();
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

} // namespace

XlsxReader::XlsxReader(const QString& path) : mPath(path)
{
    // The archive is opened here only to see that the file is a readable zip. A file that fails
    // leaves the reader invalid with nothing read.
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return;
    zip_close(archive);
    // Strings and styles must be read first, because readWorkbook reads the sheets and their cells
    // look up indexes in both lists.
    readSharedStrings();
    readStyles();
    readWorkbook();
    mValid = !mSheetNames.isEmpty();
}

QByteArray XlsxReader::readEntry(const QString& name) const
{
    int error = 0;
    // The archive is reopened for each part. A missing archive or entry gives empty bytes, which
    // the XML readers treat as a part with no elements.
    zip_t* archive = zip_open(QFile::encodeName(mPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray data;
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entry.constData(), 0, &stat) == 0) {
        if (zip_file_t* file = zip_fopen(archive, entry.constData(), 0)) {
            data.resize(static_cast<qsizetype>(stat.size));
            const zip_int64_t read = zip_fread(file, data.data(), stat.size);
            data.resize(read < 0 ? 0 : static_cast<qsizetype>(read));
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return data;
}

void XlsxReader::readSharedStrings()
{
    QXmlStreamReader xml(readEntry(QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        // An item's position in this list is the index that a cell of type "s" stores.
        if (xml.isStartElement() && xml.name() == u"si")
            mSharedStrings.append(ReadStringItem(xml));
    }
}

void XlsxReader::readStyles()
{
    QXmlStreamReader xml(readEntry(QStringLiteral("xl/styles.xml")));
    QList<bool> boldFonts;
    QStringList fills;
    // Holds the last of the four containers to begin and is never reset, so it tells which list a
    // <font>, <fill> or <xf> belongs to. cellStyleXfs is tracked only so that its <xf> entries are
    // not taken as cell styles.
    QString section;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // A <b> marks the latest font bold. A fill's rgb keeps its last six digits, so "FFCCCCCC"
        // gives "CCCCCC".
        if (name == u"fonts" || name == u"fills" || name == u"cellXfs" || name == u"cellStyleXfs")
            section = name.toString();
        else if (name == u"font" && section == u"fonts")
            boldFonts.append(false);
        else if (name == u"b" && section == u"fonts" && !boldFonts.isEmpty())
            boldFonts.last() = true;
        else if (name == u"fill" && section == u"fills")
            fills.append(QString());
        else if (name == u"fgColor" && section == u"fills" && !fills.isEmpty())
            fills.last() = xml.attributes().value(QLatin1String("rgb")).toString().right(6);
        else if (name == u"xf" && section == u"cellXfs") {
            const int font = xml.attributes().value(QLatin1String("fontId")).toInt();
            const int fill = xml.attributes().value(QLatin1String("fillId")).toInt();
            // A cell's "s" attribute names a position in this list. A missing fontId or fillId
            // reads as 0, and an index past the end of the lists gives no bold and no fill.
            mStyles.append({boldFonts.value(font), fills.value(fill)});
        }
    }
}

void XlsxReader::readWorkbook()
{
    QHash<QString, QString> targets;
    QXmlStreamReader rels(readEntry(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == u"Relationship")
            targets.insert(rels.attributes().value(QLatin1String("Id")).toString(),
                           rels.attributes().value(QLatin1String("Target")).toString());
    }
    QXmlStreamReader xml(readEntry(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"sheet")
            continue;
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        QString relation;
        // The relation id carries a namespace prefix, so the attribute is matched by its local
        // name, whatever the prefix is.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == u"id")
                relation = attribute.value().toString();
        mSheetNames.append(name);
        // Targets are relative to xl/, so "worksheets/sheet1.xml" gives
        // "xl/worksheets/sheet1.xml". An unknown relation gives just "xl/", which reads as an
        // empty sheet.
        mSheets.insert(name, readSheet(QStringLiteral("xl/") + targets.value(relation)));
    }
}

XlsxReader::Sheet XlsxReader::readSheet(const QString& entry) const
{
    Sheet sheet;
    QXmlStreamReader xml(readEntry(entry));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"col") {
            // Columns count from 1 here, so min 2 and max 3 store the width for columns 1 and 2.
            const int first = xml.attributes().value(QLatin1String("min")).toInt();
            const int last = xml.attributes().value(QLatin1String("max")).toInt();
            for (int column = first; column <= last; ++column)
                sheet.widths.insert(column - 1,
                                    xml.attributes().value(QLatin1String("width")).toDouble());
        } else if (xml.name() == u"c") {
            Cell cell;
            cell.present = true;
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            const Style style = mStyles.value(xml.attributes().value(QLatin1String("s")).toInt());
            cell.bold = style.bold;
            cell.fill = style.fill;
            const QPair<int, int> place =
                ParseCellReference(xml.attributes().value(QLatin1String("r")).toString());
            // Only <v> and <is> give a value, so a formula's <f> text is passed over.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == u"c")
                    break;
                if (xml.isStartElement() && xml.name() == u"v") {
                    const QString value = xml.readElementText();
                    // A cell without a value is blank, neither number nor text.
                    cell.isNumber = type.isEmpty() || type == u"n";
                    // A string cell's <v> is an index into the shared strings; cells of other
                    // types keep the text as written.
                    cell.value = type == u"s" ? mSharedStrings.value(value.toInt()) : value;
                } else if (xml.isStartElement() && xml.name() == u"is") {
                    cell.value = ReadStringItem(xml);
                }
            }
            sheet.cells.insert(place, cell);
        }
    }
    return sheet;
}

XlsxReader::Cell XlsxReader::cell(const QString& sheet, int row, int column) const
{
    // An unknown sheet or an unread cell gives a default Cell, whose present is false.
    return mSheets.value(sheet).cells.value({row, column});
}

double XlsxReader::columnWidth(const QString& sheet, int column) const
{
    return mSheets.value(sheet).widths.value(column);
}

int XlsxReader::lastRow(const QString& sheet) const
{
    int last = -1;
    const auto& cells = mSheets.value(sheet).cells;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        last = qMax(last, it.key().first);
    return last;
}
