/*
 * Tests FileTypeGroup1, four shared FileType descriptions that exist only after Build has run. The
 * first slot relies on running before any Build in this process. The later slots call Build
 * themselves and check that a second call keeps the same objects. The fields and dialog filter
 * strings of each type are compared with fixed values.
 */
#include "data/FileTypeGroup1.h"

#include <QtTest>

class TestFileTypes : public QObject {
    Q_OBJECT
private slots:
    // This must stay the first slot, since once Build has run the accessors hand back objects for
    // the rest of the process.
    void accessorsAreEmptyBeforeTheGroupIsBuilt()
    {
        QVERIFY(!FileTypeGroup1::Mythfolio());
        QVERIFY(!FileTypeGroup1::Pdf());
        QVERIFY(!FileTypeGroup1::Docx());
        QVERIFY(!FileTypeGroup1::Xlsx());
    }

    void buildingGivesFourDistinctSharedTypes()
    {
        FileTypeGroup1::Build();
        const FileType* types[] = {FileTypeGroup1::Mythfolio(), FileTypeGroup1::Pdf(),
                                   FileTypeGroup1::Docx(), FileTypeGroup1::Xlsx()};
        // Each of the four pointers must be non-null and differ from every later one, so no two
        // types share an object.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(types[i]);
            for (int j = i + 1; j < 4; ++j)
                QVERIFY(types[i] != types[j]);
        }
        FileTypeGroup1::Build(); // a second build keeps the same objects
        QCOMPARE(FileTypeGroup1::Mythfolio(), types[0]);
        QCOMPARE(FileTypeGroup1::Xlsx(), types[3]);
    }

    void fields()
    {
        FileTypeGroup1::Build();
        const FileType& data = *FileTypeGroup1::Mythfolio();
        // The Mythfolio type has a name and extension but no type, creator, MIME or uniform type
        // codes, and it is marked Imported while the Xlsx type is not.
        QCOMPARE(data.ToString(), QString("Mythfolio"));
        QCOMPARE(data.Extensions, QString("*.Mythfolio"));
        QVERIFY(data.TypeCode.isEmpty() && data.CreatorCode.isEmpty() && data.MimeType.isEmpty() &&
                data.UniformTypeIdentifier.isEmpty());
        QVERIFY(data.Imported);

        const FileType& pdf = *FileTypeGroup1::Pdf();
        QCOMPARE(pdf.ToString(), QString("application/pdf"));
        QCOMPARE(pdf.Extensions, QString(".pdf"));
        // The PDF type code is four characters, ending in a space.
        QCOMPARE(pdf.TypeCode, QString("PDF "));
        QCOMPARE(pdf.ConformsTo, QString("public.data, public.composite-content"));
        QCOMPARE(pdf.UniformTypeIdentifier, QString("com.adobe.pdf"));

        QCOMPARE(FileTypeGroup1::Docx()->ToString(), QString("Microsoft Word Document"));
        QCOMPARE(FileTypeGroup1::Docx()->MimeType,
                 QString("application/vnd.openxmlformats-officedocument.wordprocessingml.document"));
        QCOMPARE(FileTypeGroup1::Xlsx()->ToString(), QString("Microsoft Excel Spreadsheet"));
        QCOMPARE(FileTypeGroup1::Xlsx()->UniformTypeIdentifier,
                 QString("org.openxmlformats.spreadsheetml.sheet"));
        QVERIFY(!FileTypeGroup1::Xlsx()->Imported);
        for (const FileType* t : {&data, &pdf, FileTypeGroup1::Docx(), FileTypeGroup1::Xlsx()})
            QVERIFY(t->CreatorCode.isEmpty());
    }

    void dialogFilters()
    {
        FileTypeGroup1::Build();
        // A filter is the display name followed by the patterns in parentheses. The Mythfolio
        // filter adds a lower-case pattern beside the stored *.Mythfolio. The stored .pdf gains a
        // leading asterisk.
        QCOMPARE(FileTypeGroup1::Mythfolio()->DialogFilter(),
                 QString("Mythfolio (*.Mythfolio *.mythfolio)"));
        QCOMPARE(FileTypeGroup1::Pdf()->DialogFilter(), QString("application/pdf (*.pdf)"));
        QCOMPARE(FileTypeGroup1::Docx()->DialogFilter(), QString("Microsoft Word Document (*.docx)"));
        QCOMPARE(FileTypeGroup1::Xlsx()->DialogFilter(),
                 QString("Microsoft Excel Spreadsheet (*.xlsx)"));
    }
};

QTEST_GUILESS_MAIN(TestFileTypes)
#include "test_filetypes.moc"
