/*
 * Checks the Word export end to end. WordExporter reads a mythfolio's tables and writes headings,
 * record titles and label-value paragraphs through DocxDocument, and WordExport::Run adds the save
 * dialog, the question before replacing a file and the status line. Each document is read back
 * with DocxReader, and Shape folds each paragraph into a short line, so whole exports compare as
 * string lists against kFixtureBody, the expected body for the rows FillFixture inserts. Other
 * tests damage single tables or values: a failing section writes an error paragraph and the export
 * goes on, while a failure of the writer itself ends the export.
 */
#include "app/ExportCommand.h"
#include "data/FileTypeGroup1.h"
#include "export/DocxDocument.h"
#include "export/DocxException.h"
#include "export/WordExporter.h"
#include "support/DocxReader.h"
#include "support/TempMythfolio.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One paragraph as a line that shows its text and its shape:
//   "= text"  centred 26 pt (title block)
//   "# text"  22 pt, single underline (section heading)
//   "## text" 18 pt (record title)
//   "label|value"  empty run, bold label run, plain value run
//   "! text"  error paragraph: empty run and one plain run
//   ""        record end: one empty run
//   "? ..."   anything else
QString Shape(const DocxReadParagraph& p)
{
    const QList<DocxReadRun>& runs = p.runs;
    // A run with no bold, no size and no underline.
    auto plain = [](const DocxReadRun& r) {
        return !r.bold && r.halfPoints == 0 && r.underline.isEmpty();
    };
    // The centred title shape is tested first. Any other alignment is marked as unexpected before
    // the remaining checks, all of which assume no alignment.
    if (runs.size() == 1 && p.alignment == "center" && runs[0].halfPoints == 52 &&
        runs[0].csHalfPoints == 52 && !runs[0].bold && runs[0].underline.isEmpty())
        return "= " + runs[0].text;
    if (!p.alignment.isEmpty())
        return "? aligned " + p.text();
    // 44 half-points is 22 pt, and the 36 below is 18 pt.
    if (runs.size() == 1 && runs[0].halfPoints == 44 && runs[0].csHalfPoints == 44 &&
        runs[0].underline == "single" && !runs[0].bold)
        return "# " + runs[0].text;
    if (runs.size() == 1 && runs[0].halfPoints == 36 && runs[0].csHalfPoints == 36 &&
        runs[0].underline.isEmpty() && !runs[0].bold)
        return "## " + runs[0].text;
    // Only this shape checks the style. The others ignore it, so styled headings still fold to #
    // and ##.
    if (runs.size() == 1 && plain(runs[0]) && runs[0].text.isEmpty() && p.style.isEmpty())
        return "";
    // The empty first run is the one an empty AppendParagraph makes; label and value are the two
    // runs appended after it.
    if (runs.size() == 3 && plain(runs[0]) && runs[0].text.isEmpty() && runs[1].bold &&
        runs[1].halfPoints == 0 && runs[1].underline.isEmpty() && plain(runs[2]))
        return runs[1].text + "|" + runs[2].text;
    if (runs.size() == 2 && plain(runs[0]) && runs[0].text.isEmpty() && plain(runs[1]))
        return "! " + runs[1].text;
    return "? " + p.text();
}

QStringList Shapes(const DocxReader& read)
{
    QStringList shapes;
    for (const DocxReadParagraph& p : read.paragraphs)
        shapes << Shape(p);
    return shapes;
}

// The 17 headings after Story Profile, as they appear when their sections hold no rows.
const QStringList kEmptySections = {"# Worlds",
                                    "# Locations",
                                    "# Characters",
                                    "# Timeline",
                                    "# Plot Points",
                                    "# World Rules",
                                    "# Interactions",
                                    "# Inventory",
                                    "# Goal",
                                    "# Theme",
                                    "# Constant",
                                    "# Culture & Society",
                                    "# Lore & History",
                                    "# Magic, Science & Tech",
                                    "# Meta & Production",
                                    "# Other",
                                    "# Entry Links"};

// A mythfolio with something in every section, made to show ordering, empty
// and blank values, missing references and the catalogue's labels.
void FillFixture(TempMythfolio& file)
{
    // NULL and empty values are left out and blank ones kept, and ids are shown as the names they
    // refer to. Timeline sorts by Order_Index with NULL first, shown as Order 0. Plot Points sort
    // by Act as text: NULL, then "10", then "2". World Rules sort by Category: NULL, then "", then
    // "Magic". A missing character id leaves an empty name beside the " & " of an interaction
    // title.
    for (const char* sql : {
             "INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, 'Fantasy', "
             "'Tone: Dark; Mood: Tense; Voice Styles: None selected; Pacing: Fast')",
             "INSERT INTO Worlds (ID, Name, System_Or_Galaxy, Lore_Summary) VALUES "
             "(1, 'cherry', NULL, NULL), (2, 'Banana', 'Sol', '   '), (3, 'apple', '', 'Old')",
             "INSERT INTO Locations (Name, World_ID, Geography, Climate, Culture_Notes) VALUES "
             "('Port', 2, 'Coast', NULL, 'Line one\nLine two'), ('Nowhere', NULL, NULL, NULL, "
             "NULL)",
             "INSERT INTO Characters (ID, Name, Role, Faction, Physical_Desc, Core_Wound, "
             "Home_World_ID) VALUES (1, 'Ara', 'Hero', NULL, 'Tall', 'Loss', 2), "
             "(2, 'Bo', NULL, '', NULL, NULL, NULL)",
             "INSERT INTO Timeline (Event_Title, Event_Date, Order_Index, Description) VALUES "
             "('Late', NULL, 250, NULL), ('Unordered', NULL, NULL, NULL), ('Early', 'Spring', -3, "
             "'First')",
             "INSERT INTO Plot_Points (Title, Act, POV, Summary) VALUES ('Second', '2', NULL, "
             "NULL), ('Tenth', '10', 'Ara', 'a\tb'), ('Prologue', NULL, NULL, NULL)",
             "INSERT INTO World_Rules (Category, Rule_Name, Effect, Limitations) VALUES "
             "('Magic', 'Cost', 'Pain', NULL), ('', 'Blank', NULL, NULL), (NULL, 'Null', NULL, "
             "'None')",
             "INSERT INTO Interactions (Char1_ID, Char2_ID, Relationship_Type, Status) VALUES "
             "(1, 2, 'Siblings', 'Close'), (NULL, 1, 'Rivals', NULL), (1, NULL, NULL, NULL)",
             "INSERT INTO Inventory (Item_Name, Owner, Location, Notes) VALUES ('Sword', 'Ara', "
             "NULL, 'Sharp')",
             "INSERT INTO Goals (ID, Title, Subcategory, Focus, Summary, Details) VALUES "
             "(4, 'Win', 'Main', 'Ara', 'Defeat', 'Soon')",
             "INSERT INTO Meta_Production (Title, Subcategory, Focus, Summary, Details) VALUES "
             "('Draft', NULL, 'Pacing check', NULL, NULL)",
             "INSERT INTO Other_Files (File_Name, File_Path, Description) VALUES ('Map', "
             "'/maps/map.png', 'World map')",
             "INSERT INTO Entry_Links (Source_Section, Source_Record_ID, Target_Section, "
             "Target_Record_ID, Link_Label, Notes) VALUES (2, 1, 0, 2, 'Born in', 'Long ago'), "
             "(0, 2, 8, 4, '  ', NULL), (2, 1, 2, 77, NULL, NULL), (99, 1, -1, 0, NULL, '')",
         })
        file.insert(sql);
}

// The expected body after the two title lines. Worlds and Locations come in byte order of name,
// capitals first (Banana, apple, cherry). Entry Links name sections by number in heading order (0
// Worlds, 2 Characters, 8 Goal), an unknown number as Entries and an unknown record as an empty
// name, and they appear by source section, with 0 before 2 before 99. Core_Wound shows as Profile,
// and Focus shows as Owner / Scope in Goal but as Story Role in Meta & Production.
const QStringList kFixtureBody = {
    "# Story Profile",
    "Genre: |Fantasy",
    "Tone/Voice: |Tone: Dark; Mood: Tense; Voice Styles: None selected; Pacing: Fast",
    "",
    "# Worlds",
    "## Banana",
    "System/Galaxy: |Sol",
    "Lore Summary: |   ",
    "",
    "## apple",
    "Lore Summary: |Old",
    "",
    "## cherry",
    "",
    "# Locations",
    "## Nowhere",
    "",
    "## Port",
    "World: |Banana",
    "Geography: |Coast",
    "Culture Notes: |Line one\nLine two",
    "",
    "# Characters",
    "## Ara",
    "Role: |Hero",
    "Home World: |Banana",
    "Physical Description: |Tall",
    "Profile: |Loss",
    "",
    "## Bo",
    "",
    "# Timeline",
    "## Unordered",
    "Order: |0",
    "",
    "## Early",
    "Date: |Spring",
    "Order: |-3",
    "Description: |First",
    "",
    "## Late",
    "Order: |250",
    "",
    "# Plot Points",
    "## Prologue",
    "",
    "## Tenth",
    "Act: |10",
    "POV: |Ara",
    "Summary: |a\tb",
    "",
    "## Second",
    "Act: |2",
    "",
    "# World Rules",
    "## Null",
    "Limitations: |None",
    "",
    "## Blank",
    "",
    "## Cost",
    "Category: |Magic",
    "Effect: |Pain",
    "",
    "# Interactions",
    "##  & Ara",
    "Relationship: |Rivals",
    "",
    "## Ara & ",
    "",
    "## Ara & Bo",
    "Relationship: |Siblings",
    "Status: |Close",
    "",
    "# Inventory",
    "## Sword",
    "Owner: |Ara",
    "Notes: |Sharp",
    "",
    "# Goal",
    "## Win",
    "Subcategory: |Main",
    "Owner / Scope: |Ara",
    "Summary: |Defeat",
    "Details: |Soon",
    "",
    "# Theme",
    "# Constant",
    "# Culture & Society",
    "# Lore & History",
    "# Magic, Science & Tech",
    "# Meta & Production",
    "## Draft",
    "Story Role: |Pacing check",
    "",
    "# Other",
    "## Map",
    "Location: |/maps/map.png",
    "Description: |World map",
    "",
    "# Entry Links",
    "## Worlds: Banana",
    "Linked To: |Goal: Win",
    "Relationship: |  ",
    "",
    "## Characters: Ara",
    "Linked To: |Worlds: Banana",
    "Relationship: |Born in",
    "Notes: |Long ago",
    "",
    "## Characters: Ara",
    "Linked To: |Characters: ",
    "",
    "## Entries: ",
    "Linked To: |Entries: ",
    ""};

// Exports to out.docx beside the mythfolio and parses the result; the display name becomes the
// second title line.
DocxReader Export(TempMythfolio& file, const QString& displayName = "Tales.Mythfolio")
{
    const QString path = file.dir() + "/out.docx";
    WordExporter(file.db(), displayName).ExportToWord(path);
    return DocxReader(path);
}

} // namespace

class TestWordExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The registry is built before the menu test compares the dialog filter with its Docx
        // entry. Test mode keeps dialogs and message boxes from blocking and lets tests set their
        // answers and read what was asked.
        FileTypeGroup1::Build();
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }

    // File > Export To Word... over an earlier export of the same story.
    void exportFromTheFileMenu()
    {
        TempMythfolio file("Tales.Mythfolio");
        FillFixture(file);
        QTemporaryDir folder;
        const QString target = folder.filePath("Tales.docx");
        // An earlier export already sits at the target, so Run has to ask before replacing it.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier export");
        old.close();
        FileDialog::clear();
        MessageBox::clearShown();
        FileDialog::setNextFileName(target);
        MessageBox::setNextAnswer(true); // replace the earlier export
        QStringList status;
        QVERIFY(WordExport::Run(file.ptr(), file.path(),
                                [&status](const QString& text) { status << text; }));

        QCOMPARE(FileDialog::requests().size(), 1);
        QCOMPARE(FileDialog::requests().first().title, QString("Export Mythfolio to Word"));
        // The suggested name is the mythfolio's file name with .docx in place of .Mythfolio.
        QCOMPARE(FileDialog::requests().first().suggestedName, QString("Tales.docx"));
        QCOMPARE(FileDialog::requests().first().filter, FileTypeGroup1::Docx()->DialogFilter());
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Tales.docx already exists.\nDo you want to replace it?"});
        // The status names the target with the platform's native separators.
        QCOMPARE(status, QStringList({"Exported to Word: " + QDir::toNativeSeparators(target)}));
        const DocxReader read(target);
        QCOMPARE(read.error, QString());
        // mid(2) skips the two title lines; the second of them is the mythfolio's file name.
        QCOMPARE(Shapes(read).mid(2), kFixtureBody);
        QCOMPARE(Shapes(read).value(1), QString("= Tales.Mythfolio"));
    }

    void exportWithoutAMythfolio()
    {
        FileDialog::clear();
        MessageBox::clearShown();
        QStringList status;
        // With no mythfolio open, Run refuses before any dialog appears and reports nothing in the
        // status.
        QVERIFY(!WordExport::Run(nullptr, QString(),
                                 [&status](const QString& text) { status << text; }));
        QCOMPARE(MessageBox::shownMessages(), QStringList({"No mythfolio is currently loaded."}));
        QVERIFY(FileDialog::requests().isEmpty());
        QVERIFY(status.isEmpty());
    }

    void emptyMythfolio()
    {
        TempMythfolio file;
        const DocxReader read = Export(file);
        QCOMPARE(read.error, QString());
        // Story Profile is followed by a record end even with no metadata row, while the other
        // sections without rows show only their headings.
        QCOMPARE(Shapes(read),
                 QStringList({"= Mythfolio", "= Tales.Mythfolio", "# Story Profile", ""}) +
                     kEmptySections);
        // Every page margin is 720 twips, half an inch, not the 1440 a new document has.
        for (const char* side : {"top", "right", "bottom", "left"})
            QCOMPARE(read.margins.value(side), 720);
        // Without matching styles in the document, no paragraph carries a style and all formatting
        // is direct.
        for (const DocxReadParagraph& p : read.paragraphs)
            QCOMPARE(p.style, QString());
    }

    void everySection()
    {
        TempMythfolio file;
        FillFixture(file);
        const DocxReader read = Export(file);
        QCOMPARE(read.error, QString());
        const QStringList shapes = Shapes(read);
        QCOMPARE(shapes.mid(0, 2), QStringList({"= Mythfolio", "= Tales.Mythfolio"}));
        const QStringList body = shapes.mid(2);
        // Compare line by line first, so that a failure names the first difference.
        for (qsizetype i = 0; i < qMin(body.size(), kFixtureBody.size()); ++i)
            QCOMPARE(body[i], kFixtureBody[i]);
        // The sizes are compared last, which catches paragraphs missing or added at the end.
        QCOMPARE(body.size(), kFixtureBody.size());
    }

    void headingStylesWhenTheDocumentHasThem()
    {
        TempMythfolio file;
        FillFixture(file);
        DocxDocument document;
        // These names differ in case from the ones looked up, and the lookup still finds them.
        document.AddParagraphStyle("T", "title");
        document.AddParagraphStyle("S", "SUBTITLE");
        document.AddParagraphStyle("H1", "Heading 1");
        document.AddParagraphStyle("H2", "heading 2");
        WordExporter(file.db(), "Tales.Mythfolio").WriteDocument(document);
        const QString path = file.dir() + "/styled.docx";
        document.Save(path);

        const DocxReader read(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.paragraphs[0].style, QString("T"));
        QCOMPARE(read.paragraphs[1].style, QString("S"));
        // Section headings take the Heading 1 style, record titles Heading 2, and every other
        // paragraph none.
        for (const DocxReadParagraph& p : read.paragraphs.mid(2)) {
            const QString shape = Shape(p);
            if (shape.startsWith("## "))
                QCOMPARE(p.style, QString("H2"));
            else if (shape.startsWith("# "))
                QCOMPARE(p.style, QString("H1"));
            else
                QCOMPARE(p.style, QString());
        }
        // Direct formatting stays on top of the styles.
        QCOMPARE(Shape(read.paragraphs[0]), QString("= Mythfolio"));
        QCOMPARE(Shape(read.paragraphs[2]), QString("# Story Profile"));
        // The Worlds heading text appears only once; "Worlds: Banana" in the links is a different
        // text.
        QCOMPARE(read.texts().count("Worlds"), 1);
    }

    void paragraphStyleByName()
    {
        DocxDocument document;
        // Null when nothing matches, for an empty name, and for a null document.
        QVERIFY(!WordExporter::ParagraphStyleByName(&document, "Heading 1"));
        QVERIFY(!WordExporter::ParagraphStyleByName(&document, ""));
        QVERIFY(!WordExporter::ParagraphStyleByName(nullptr, "Normal"));
        document.AddParagraphStyle("a", "Heading 1");
        document.AddParagraphStyle("b", "heading 1");
        // The match ignores case, and with two matches the style added first wins.
        const DocxParagraphStyle* found =
            WordExporter::ParagraphStyleByName(&document, "HEADING 1");
        QVERIFY(found);
        QCOMPARE(found->styleId, QString("a"));
    }

    // A section that cannot be read shows why in the document; the export goes on.
    void sectionFailure_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("next");
        QTest::newRow("worlds") << "Worlds"
                                << "# Worlds"
                                << "Error loading worlds: "
                                << "# Locations";
        QTest::newRow("locations") << "Locations"
                                   << "# Locations"
                                   << "Error loading locations: "
                                   << "# Characters";
        QTest::newRow("characters") << "Characters"
                                    << "# Characters"
                                    << "Error loading characters: "
                                    << "# Timeline";
        QTest::newRow("timeline") << "Timeline"
                                  << "# Timeline"
                                  << "Error loading timeline: "
                                  << "# Plot Points";
        QTest::newRow("plot points") << "Plot_Points"
                                     << "# Plot Points"
                                     << "Error loading plot points: "
                                     << "# World Rules";
        QTest::newRow("world rules") << "World_Rules"
                                     << "# World Rules"
                                     << "Error loading world rules: "
                                     << "# Interactions";
        QTest::newRow("interactions") << "Interactions"
                                      << "# Interactions"
                                      << "Error loading interactions: "
                                      << "# Inventory";
        QTest::newRow("inventory") << "Inventory"
                                   << "# Inventory"
                                   << "Error loading inventory: "
                                   << "# Goal";
        QTest::newRow("themes") << "Themes"
                                << "# Theme"
                                << "Error loading section: "
                                << "# Constant";
        QTest::newRow("other files") << "Other_Files"
                                     << "# Other"
                                     << "Error loading other files: "
                                     << "# Entry Links";
        QTest::newRow("entry links") << "Entry_Links"
                                     << "# Entry Links"
                                     << "Error loading links: "
                                     << "";
    }
    void sectionFailure()
    {
        QFETCH(QString, table);
        QFETCH(QString, heading);
        QFETCH(QString, prefix);
        QFETCH(QString, next);
        TempMythfolio file;
        FillFixture(file);
        // An older or damaged file: the table lacks the columns the export reads.
        file.db().exec("PRAGMA foreign_keys = OFF");
        // The replacement keeps only an id and an unrelated column, so the export's query meets a
        // missing column.
        file.db().exec(("DROP TABLE " + table + "; CREATE TABLE " + table +
                        " (ID INTEGER PRIMARY KEY, Extra TEXT)")
                           .toStdString());
        const DocxReader read = Export(file);
        QCOMPARE(read.error, QString());
        const QStringList shapes = Shapes(read);
        const int at = shapes.indexOf(heading);
        QVERIFY(at > 0);
        // The error paragraph carries the section's prefix followed by SQLite's own message;
        // Themes uses the general prefix.
        QVERIFY2(shapes.value(at + 1).startsWith("! " + prefix + "no such column: "),
                 qPrintable(shapes.value(at + 1)));
        // Entry Links is the last section, so its error paragraph ends the document.
        if (next.isEmpty())
            QCOMPARE(shapes.size(), at + 2);
        else
            QCOMPARE(shapes.value(at + 2), next);
        // The heading appears only once. For the count below, the four links take 4, 5, 3 and 3
        // paragraphs: the title, Linked To, Relationship and Notes where present, and a record
        // end.
        QCOMPARE(shapes.count(heading), 1);
        // The export went on to the end: the fixture's four links take 15 paragraphs.
        QCOMPARE(shapes.size(), shapes.indexOf("# Entry Links") + (next.isEmpty() ? 2 : 16));
    }

    void failureInTheMiddleOfTheRows()
    {
        TempMythfolio file;
        // Rows come from an index in name order, so the failing value is met
        // only when its row is reached, after the rows before it were written.
        file.db().exec("DROP TABLE Worlds; CREATE TABLE WorldRows (Name TEXT, Extra TEXT); "
                       "CREATE INDEX WorldRowsByName ON WorldRows (Name); "
                       "CREATE VIEW Worlds AS SELECT Name, Extra AS System_Or_Galaxy, "
                       "CASE WHEN Name = 'Bad' THEN abs(-9223372036854775807 - 1) ELSE NULL END "
                       "AS Lore_Summary FROM WorldRows; "
                       "INSERT INTO WorldRows VALUES ('Alpha', 'One'), ('Bad', 'Two'), "
                       "('Gamma', 'Three')");
        // Worlds becomes a view over WorldRows. For the row "Bad", abs of the smallest 64-bit
        // integer raises SQLite's integer overflow error while rows are read, after Alpha has been
        // written.
        const QStringList shapes = Shapes(Export(file));
        const int at = shapes.indexOf("# Worlds");
        // Alpha is complete with its record end. The error paragraph takes the place of Bad and
        // Gamma, and the next section follows.
        QCOMPARE(shapes.mid(at, 5), QStringList({"# Worlds", "## Alpha", "System/Galaxy: |One", "",
                                                 "! Error loading worlds: integer overflow"}));
        QCOMPARE(shapes.value(at + 5), QString("# Locations"));
    }

    void structuredSectionOutsideTheStructuredRange()
    {
        TempMythfolio file;
        DocxDocument document;
        // 99 is no structured section, so the heading falls back to Entries and the body is the
        // general error paragraph.
        WordExporter(file.db(), "x").ExportStructuredSectionToWord(document, 99);
        const QString path = file.dir() + "/one.docx";
        document.Save(path);
        const QStringList shapes = Shapes(DocxReader(path));
        // Only the one section is written: its heading and its error.
        QCOMPARE(shapes.size(), 2);
        QCOMPARE(shapes[0], QString("# Entries"));
        QVERIFY(shapes[1].startsWith("! Error loading section: "));
    }

    // A failure of the document writer is no section failure: it ends the export.
    void writerFailureLeavesTheExport()
    {
        TempMythfolio file;
        FillFixture(file);
        // The target folder is missing, so Save throws, and the DocxException passes through
        // instead of becoming an error paragraph.
        QVERIFY_THROWS_EXCEPTION(
            DocxException, WordExporter(file.db(), "x").ExportToWord(file.dir() + "/gone/x.docx"));
        // The missing folder is not created.
        QVERIFY(!QFileInfo::exists(file.dir() + "/gone"));
    }

    // Values are stored as typed; ones that XML cannot carry must not make
    // the document unreadable.
    void valuesXmlCannotCarry_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // The same rules as for DocxDocument's run text: control characters and U+FFFF are
        // dropped, and CR LF and lone CR become LF.
        QTest::newRow("vertical tab") << "a\vb"
                                      << "ab";
        QTest::newRow("escape and bell") << "a\x1b\x07z"
                                         << "az";
        QTest::newRow("CR LF") << "one\r\ntwo"
                               << "one\ntwo";
        QTest::newRow("lone CR") << "one\rtwo"
                                 << "one\ntwo";
        QTest::newRow("U+FFFF") << QString("x") + QChar(0xFFFF) << "x";
    }
    void valuesXmlCannotCarry()
    {
        QFETCH(QString, value);
        TempMythfolio file;
        SQLite::Statement insert(file.db(),
                                 "INSERT INTO Worlds (Name, Lore_Summary) VALUES (?, ?)");
        // toStdString gives UTF-8, so SQLite stores the characters as given.
        insert.bind(1, value.toStdString());
        insert.bind(2, value.toStdString());
        insert.exec();
        // The same value also goes into the display name, the title block's second line.
        const DocxReader read = Export(file, value + ".Mythfolio");
        QCOMPARE(read.error, QString());
        QFETCH(QString, written);
        const QStringList shapes = Shapes(read);
        QCOMPARE(shapes[1], "= " + written + ".Mythfolio");
        const int at = shapes.indexOf("# Worlds");
        // The value is both the world's name and its Lore Summary.
        QCOMPARE(shapes.mid(at + 1, 2),
                 QStringList({"## " + written, "Lore Summary: |" + written}));
    }
};

QTEST_GUILESS_MAIN(TestWordExport)
#include "test_word_export.moc"
