/*
 * Tests that the PDF exporter draws each section's records with the expected labels, order,
 * spacing and font sizes, by running it on a temporary database and drawing onto a canvas that
 * records every line. SectionLines slices that recording into the lines under one heading. The
 * last test runs the full export command against the file system and checks the written file's
 * metadata, page count, fonts and text with external PDF tools. initTestCase must run before the
 * others so the dialogs it puts in test mode take scripted answers and record messages instead of
 * blocking.
 */
#include "app/ExportCommand.h"
#include "export/PdfExporter.h"
#include "support/PdfRecordingCanvas.h"
#include "support/TempMythfolio.h"
#include "support/ToolRun.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QtTest>

namespace {

// The lines drawn after `heading` up to the next heading.
QStringList SectionLines(const PdfRecordingCanvas& canvas, const QString& heading)
{
    QStringList result;
    bool inside = false;
    for (const auto& line : canvas.lines()) {
        // Headings are told apart only by their 22 pt size, so any body line drawn at that size
        // would end a section early.
        const bool isHeading = line.size == 22;
        // The break comes before the heading match so the section stops at the next heading, and
        // the matching heading itself is never added because inside is set after the append. For
        // Worlds(22), Aether, Characters(22), the result is just Aether; an unknown heading gives
        // an empty list.
        if (isHeading && inside)
            break;
        if (inside)
            result << line.text;
        if (isHeading && line.text == heading)
            inside = true;
    }
    return result;
}

} // namespace

class TestPdfExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }

    void sectionsShowTheirRecords()
    {
        TempMythfolio file;
        // The empty Tone_Voice here and the blank System_Or_Galaxy below are missing from the
        // expected output, so empty or whitespace-only fields draw no label.
        file.insert("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Fantasy', '')");
        const qint64 world = file.insert(
            "INSERT INTO Worlds (Name, System_Or_Galaxy, Lore_Summary) VALUES ('Aether', '  ', "
            "'Old')");
        const qint64 ann = file.insert(
            QString("INSERT INTO Characters (Name, Role, Faction, Physical_Desc, Core_Wound, "
                    "Home_World_ID) VALUES ('Ann', 'Hero', 'Guild', 'Tall', 'Loss', %1)")
                .arg(world)
                .toStdString());
        file.insert("INSERT INTO Characters (Name) VALUES ('Bob')");
        // One row has only its first character and one has none; the expected lines show them as
        // "Ann &" and "&", with the nameless row drawn first.
        file.insert(QString("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, "
                            "Status) VALUES (%1, NULL, '', 'Open'), (NULL, NULL, 'Odd', '')")
                        .arg(ann)
                        .toStdString());
        // A NULL Order_Index is expected to draw as 0, and a negative one is kept as it is.
        file.insert("INSERT INTO Timeline (Event_Title, Order_Index) VALUES ('Dawn', NULL), "
                    "('Dusk', -3)");
        file.insert("INSERT INTO World_Rules (Category, Rule_Name, Effect) VALUES ('Magic', "
                    "'Cost', 'Pain')");
        file.insert("INSERT INTO Lore_History (Title, Focus) VALUES ('Fall', 'First Age')");
        file.insert("INSERT INTO Other_Files (File_Name, File_Path, Description) VALUES ('Map', "
                    "'/maps/a.png', 'Old map')");
        // Both links start from Ann in section 2. The first points at the world in section 0, and
        // the second at a record 999 that does not exist in section 1, so its target is drawn as a
        // bare "Locations:". Only the non-empty label is shown, under "Relationship:".
        file.insert(QString("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, "
                            "Target_Section, Target_Record_ID, Link_Label, Notes) VALUES "
                            "(2, %1, 0, %2, '', ''), (2, %1, 1, 999, 'Gone', '')")
                        .arg(ann)
                        .arg(world)
                        .toStdString());

        PdfRecordingCanvas canvas;
        PdfExporter(file.db(), "Saga.Mythfolio").WriteDocument(canvas);

        QCOMPARE(SectionLines(canvas, "Story Profile"), (QStringList{"Genre:", "Fantasy"}));
        QCOMPARE(SectionLines(canvas, "Worlds"), (QStringList{"Aether", "Lore Summary:", "Old"}));
        QCOMPARE(SectionLines(canvas, "Characters"),
                 (QStringList{"Ann", "Role:", "Hero", "Faction:", "Guild", "Home World:", "Aether",
                              "Physical Description:", "Tall", "Profile:", "Loss", "Bob"}));
        QCOMPARE(SectionLines(canvas, "Timeline"),
                 (QStringList{"Dawn", "Order:", "0", "Dusk", "Order:", "-3"}));
        QCOMPARE(SectionLines(canvas, "World Rules"),
                 (QStringList{"Cost", "Category:", "Magic", "Effect:", "Pain"}));
        QCOMPARE(SectionLines(canvas, "Interactions"),
                 (QStringList{"&", "Relationship:", "Odd", "Ann &", "Status:", "Open"}));
        QCOMPARE(SectionLines(canvas, "Lore & History"),
                 (QStringList{"Fall", "Era / Source:", "First Age"}));
        // A section with no records still has its heading but no lines under it.
        QCOMPARE(SectionLines(canvas, "Goal"), QStringList());
        QCOMPARE(SectionLines(canvas, "Other"),
                 (QStringList{"Map", "Location:", "/maps/a.png", "Description:", "Old map"}));
        QCOMPARE(SectionLines(canvas, "Entry Links"),
                 (QStringList{"Characters: Ann", "Linked To:", "Worlds: Aether", "Characters: Ann",
                              "Linked To:", "Locations:", "Relationship:", "Gone"}));
    }

    // Only the title joined from two names is trimmed; any other title is
    // drawn as it is stored.
    void joinedNamesAreTrimmed()
    {
        TempMythfolio file;
        const qint64 ann = file.insert("INSERT INTO Characters (Name) VALUES ('\tAnn')");
        file.insert(QString("INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type) "
                            "VALUES (%1, NULL, '')")
                        .arg(ann)
                        .toStdString());
        PdfRecordingCanvas canvas;
        PdfExporter(file.db(), "Saga.Mythfolio").WriteDocument(canvas);
        // The tab survives in the character's own title but is trimmed from the joined interaction
        // title.
        QCOMPARE(SectionLines(canvas, "Characters"), QStringList{"\tAnn"});
        QCOMPARE(SectionLines(canvas, "Interactions"), QStringList{"Ann &"});
    }

    void gapsAfterRecords()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Inventory (Item_Name) VALUES ('Key')");
        // Both links start from the Key item in section 7; the first targets it and the second
        // targets a missing record 2.
        file.insert("INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
                    "Target_Record_ID) VALUES (7, 1, 7, 1), (7, 1, 7, 2)");
        PdfRecordingCanvas canvas;
        // An empty file name, so the title is followed straight by the first heading.
        PdfExporter(file.db(), "").WriteDocument(canvas);
        const auto& lines = canvas.lines();
        // Returns the baseline of the first line with this text, or -1 when none is drawn.
        auto baselineOf = [&](const QString& text) {
            for (const auto& line : lines)
                if (line.text == text)
                    return line.baseline;
            return -1.0;
        };
        // No file name: no subtitle line.
        QCOMPARE(canvas.texts().mid(0, 2), (QStringList{"Mythfolio", "Story Profile"}));
        // Title 14 + 4, then 16 pt of gap and 8 pt before the next heading.
        QCOMPARE(baselineOf("Goal") - baselineOf("Key"), 18.0 + 16 + 8);
        // Entry links leave 12 pt after a record.
        const int links = canvas.texts().indexOf("Entry Links");
        QCOMPARE(canvas.texts().mid(links + 1),
                 (QStringList{"Inventory: Key", "Linked To:", "Inventory: Key", "Inventory: Key",
                              "Linked To:", "Inventory:"}));
        // Offsets from the Entry Links heading: +1 and +3 belong to the first record, +4 is the
        // second record's title. The index comes from texts() but is used in lines(), so the two
        // lists must stay parallel.
        QCOMPARE(lines[links + 4].baseline - lines[links + 3].baseline, 16.0 + 12);
    }

    void failingQueryWritesErrorParagraph()
    {
        TempMythfolio file;
        // Replacing Timeline with a table that lacks the columns the exporter reads makes its
        // query fail. The expected error names Event_Date.
        file.db().exec("DROP TABLE Timeline");
        file.db().exec("CREATE TABLE Timeline (ID INTEGER PRIMARY KEY, Event_Title TEXT)");
        file.insert("INSERT INTO Plot_Points (Title) VALUES ('Start')");
        PdfRecordingCanvas canvas;
        PdfExporter(file.db(), "Saga.Mythfolio").WriteDocument(canvas);
        QCOMPARE(SectionLines(canvas, "Timeline"),
                 QStringList{"Error loading timeline: no such column: Event_Date"});
        // One section's failure does not stop the sections drawn after it.
        QCOMPARE(SectionLines(canvas, "Plot Points"), QStringList{"Start"});
        const int error =
            canvas.texts().indexOf("Error loading timeline: no such column: Event_Date");
        // The error is drawn as a plain 12 pt paragraph, not as a heading or label.
        QCOMPARE(canvas.lines()[error].size, 12.0);
        QVERIFY(!canvas.lines()[error].bold);
    }

    void realExportOpensInPdfTools()
    {
        TempMythfolio file("Saga.Mythfolio");
        file.insert("INSERT INTO Story_Metadata (ID, Genre) VALUES (1, 'Fantasy')");
        // Sixty worlds push the document past one page, which the page check below needs. The zero
        // padding makes the titles run World 00 to World 59.
        for (int index = 0; index < 60; ++index)
            file.insert(QString("INSERT INTO Worlds (Name, Lore_Summary) VALUES ('World %1', "
                                "'Lore of world %1')")
                            .arg(index, 2, 10, QChar('0'))
                            .toStdString());
        file.insert("INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Map', '/maps/a.png')");
        const QString target = file.dir() + "/Saga.pdf";
        FileDialog::clear();
        MessageBox::clearShown();
        FileDialog::setNextFileName(target);
        QString status;
        QVERIFY(PdfExport::Run(file.ptr(), file.path(), [&](const QString& s) { status = s; }));
        // The dialog is offered the file's base name with a .pdf extension, so Saga.Mythfolio
        // becomes Saga.pdf.
        QCOMPARE(FileDialog::requests().value(0).suggestedName, QString("Saga.pdf"));
        QCOMPARE(status, "Exported to PDF: " + QDir::toNativeSeparators(target));
        QVERIFY(MessageBox::shownMessages().isEmpty());

        // Passing a page range makes pdfinfo print one size line per page, which are counted
        // below.
        const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "99", target}).output;
        QVERIFY2(info.contains(QRegularExpression("^Author:\\s+Zelkaro Mythfolio$",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("^Subject:\\s+Saga.Mythfolio$",
                                                 QRegularExpression::MultilineOption)));
        // Only Author and Subject are expected; Title, Creator and Keywords must not be set at
        // all.
        QVERIFY(!info.contains(
            QRegularExpression("^(Title|Creator|Keywords):", QRegularExpression::MultilineOption)));
        const int pages =
            QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
                .match(info)
                .captured(1)
                .toInt();
        QVERIFY(pages >= 2);
        // Every page must be US Letter, 612 by 792 points.
        QCOMPARE(info.count(QRegularExpression("size:\\s+612 x 792 pts")), pages);

        // Liberation Sans stands in for Helvetica; a fallback face would break
        // lines differently from one machine to the next.
        QVERIFY(RunTool("pdffonts", {target}).output.contains("LiberationSans"));

        const QString text = RunTool("pdftotext", {"-layout", target, "-"}).output;
        const QStringList expected = {
            "Mythfolio", "Saga.Mythfolio",   "Story Profile", "Genre:",    "Fantasy", "Worlds",
            "World 00",  "Lore of world 00", "World 59",      "Locations", "Other",   "Map",
            "Location:", "/maps/a.png",      "Entry Links"};
        // Each piece is searched for after the end of the previous match, so the order is checked
        // across page breaks. The empty Locations heading must still appear between the last world
        // and Other.
        qsizetype from = 0;
        for (const QString& piece : expected) {
            const qsizetype at = text.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable("missing or out of order: " + piece));
            from = at + piece.size();
        }
    }
};

QTEST_MAIN(TestPdfExport)
#include "test_pdf_export.moc"
