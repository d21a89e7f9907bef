/*
 * Tests two CurrentFile helpers. GetTheFileName takes the file part of a path and drops what
 * follows its last dot. StoryMetadataValue reads one named column of the Story_Metadata row from a
 * temporary file.
 */
#include "data/CurrentFile.h"
#include "support/TempMythfolio.h"

#include <QtTest>

class TestCurrentFile : public QObject {
    Q_OBJECT
private slots:
    void defaultExportName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Only the last dot counts: a.b.c gives a.b, .x gives an empty name, x. gives x and a..b
        // gives a. with one dot kept.
        QTest::newRow("suggested") << "/home/w/MyMythfolio.Mythfolio" << "MyMythfolio";
        QTest::newRow("several dots") << "/d/a.b.c" << "a.b";
        QTest::newRow("no dot") << "/d/abc" << "abc";
        QTest::newRow("leading dot") << "/d/.x" << "";
        QTest::newRow("trailing dot") << "/d/x." << "x";
        QTest::newRow("empty part") << "/d/a..b" << "a.";
        QTest::newRow("no file") << "" << "";
    }
    void defaultExportName()
    {
        QFETCH(QString, path);
        QTEST(CurrentFile::GetTheFileName(path), "expected");
    }

    void storyMetadataValue()
    {
        TempMythfolio file;
        // A fresh file has no Story_Metadata row, so the lookup is empty until the row with ID 1
        // is inserted.
        QCOMPARE(CurrentFile::StoryMetadataValue(file.ptr(), "Genre"), QString());
        file.insert("INSERT INTO Story_Metadata (ID, Genre, Tone_Voice) VALUES (1, NULL, '  Tone: Dark  ')");
        QCOMPARE(CurrentFile::StoryMetadataValue(file.ptr(), "Genre"), QString());
        QCOMPARE(CurrentFile::StoryMetadataValue(file.ptr(), "Tone_Voice"), QString("  Tone: Dark  "));
        // An unknown or blank column name gives an empty QString, as a NULL value does, while a
        // stored value keeps its spaces.
        QCOMPARE(CurrentFile::StoryMetadataValue(file.ptr(), "Nope"), QString());
        QCOMPARE(CurrentFile::StoryMetadataValue(file.ptr(), "   "), QString());
        QCOMPARE(CurrentFile::StoryMetadataValue(nullptr, "Genre"), QString());
    }
};

QTEST_GUILESS_MAIN(TestCurrentFile)
#include "test_currentfile.moc"
