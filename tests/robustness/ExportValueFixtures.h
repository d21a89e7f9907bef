#pragma once

#include "HostileText.h"

#include "support/TempMythfolio.h"
#include "support/ZipReader.h"

#include <SQLiteCpp/Statement.h>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// A mythfolio full of hostile text (see HostileText.h) for the exports, and
// what each format is expected to make of that text.

constexpr int kExcelCellLimit = 32767;

// The TEXT columns of every table that holds entries, links or the profile.
inline QList<QPair<QString, QString>> TextColumns(SQLite::Database& db)
{
    QList<QPair<QString, QString>> columns;
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                 "NOT LIKE 'sqlite%' ORDER BY name");
    while (tables.executeStep()) {
        const QString table = QString::fromStdString(tables.getColumn(0).getString());
        SQLite::Statement info(db, "PRAGMA table_info(" + table.toStdString() + ")");
        while (info.executeStep()) {
            if (QString::fromStdString(info.getColumn(2).getString()).startsWith("TEXT"))
                columns.append({table, QString::fromStdString(info.getColumn(1).getString())});
        }
    }
    return columns;
}

// One entry in every section, one link between two of them and a story
// profile, with `value` in every text column; `wholeFile` false puts it in
// the summary of the one world only (a megabyte in every column would make
// an export of a hundred megabytes).
inline void FillWith(TempMythfolio& file, const QString& value, bool wholeFile)
{
    file.db().exec("INSERT INTO Worlds (Name) VALUES ('World')");
    file.db().exec("INSERT INTO Characters (Name) VALUES ('Hero')");
    file.db().exec("INSERT INTO Locations (Name, World_ID) VALUES ('Town', 1)");
    file.db().exec("INSERT INTO Timeline (Event_Title, Order_Index) VALUES ('Event', 1)");
    file.db().exec("INSERT INTO Plot_Points (Title) VALUES ('Plot')");
    file.db().exec("INSERT INTO World_Rules (Rule_Name) VALUES ('Rule')");
    file.db().exec("INSERT INTO Interactions (Char1_ID, Char2_ID) VALUES (1, 1)");
    file.db().exec("INSERT INTO Inventory (Item_Name) VALUES ('Item')");
    for (const char* table : {"Goals", "Themes", "Constants", "Culture_Society", "Lore_History",
                              "Magic_Science_Tech", "Meta_Production"})
        file.db().exec(std::string("INSERT INTO ") + table + " (Title) VALUES ('Entry')");
    file.db().exec("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('File', '/x')");
    file.db().exec("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
                   "Target_Record_ID) VALUES (2, 1, 0, 1)");
    file.db().exec("INSERT INTO Story_Metadata (ID) VALUES (1)");

    const QList<QPair<QString, QString>> columns =
        wholeFile ? TextColumns(file.db())
                  : QList<QPair<QString, QString>>{{"Worlds", "Lore_Summary"}};
    for (const auto& [table, column] : columns) {
        SQLite::Statement update(file.db(), "UPDATE " + table.toStdString() + " SET " +
                                                column.toStdString() + " = ?");
        update.bind(1, value.toStdString());
        update.exec();
    }
}

// The text as the .docx holds it: XML's forbidden characters left out, and
// every line break one break.
inline QString InWord(const QString& value)
{
    QString text;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        text.append(c);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The text as Excel reads it back: the noncharacters XML forbids left out,
// and no more than a cell holds.
inline QString InExcel(QString value)
{
    value.remove(QChar(0xFFFE)).remove(QChar(0xFFFF));
    if (value.size() <= kExcelCellLimit)
        return value;
    const int length =
        value.at(kExcelCellLimit - 1).isHighSurrogate() ? kExcelCellLimit - 1 : kExcelCellLimit;
    return value.left(length);
}

// A cell's text as Excel reads it: "_xHHHH_" stands for the character HHHH
// (how a workbook holds control characters, and "_x005F_" a literal "_").
inline QString AsExcelReadsIt(const QString& stored)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString text;
    qsizetype from = 0;
    for (auto match = escape.globalMatch(stored); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        text += stored.mid(from, one.capturedStart() - from);
        text += QChar(char16_t(one.captured(1).toUShort(nullptr, 16)));
        from = one.capturedEnd();
    }
    return text + stored.mid(from);
}

// The first XML part of a package that is not well-formed XML, with the
// reason; empty when every part parses.
inline QString BadXmlPart(const QString& path)
{
    const ZipReader package(path);
    if (!package.isOpen())
        return QStringLiteral("not a zip package");
    for (const QString& name : package.entryNames()) {
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader xml(package.entry(name));
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return name + QStringLiteral(": ") + xml.errorString();
    }
    return QString();
}

inline QString WithoutWhiteSpace(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

inline void AddRows()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("wholeFile");
    for (const auto& [name, value] : HostileTexts())
        QTest::addRow("%s", name) << value << (value.size() < 100000);
}
