/*
 * Tests the Browse button, the save checks and the stored location of the other-file editor.
 * FileDialog runs in test mode: each test queues the answers the file dialog will give, one per
 * Browse click, and reads back the requests it received. A WhenShown callback drives the dialog
 * while EditOtherFile runs it against a temporary mythfolio. The tests then check the inputs, the
 * stored row and, for a browsed file, that the desktop opens that same file.
 */
#include "support/DesktopRecorder.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/Desktop.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/winOtherFileEditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the named file in the temporary directory with a few bytes, so it exists when browsed.
// The path is returned even if the file could not be opened.
QString MakeFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("notes");
    return path;
}

} // namespace

class TestOtherFileEditor : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }
    void init()
    {
        MessageBox::clearShown();
        FileDialog::clear();
    }

    // typedName goes into the name input before browsing. In chosen, an empty entry makes that
    // dialog return no file, and a leading '!' queues a path that is never created. A blank or
    // blanks-only name is replaced by the chosen file's name with its extension; any other name
    // stays, spaces and all, e.g. "  My map  ".
    void browse_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QStringList>("chosen"); // files created, then chosen in turn
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedFile"); // "" keeps the typed location
        QTest::newRow("blank name") << "" << QStringList{"map.final.png"} << "map.final.png"
                                    << "map.final.png";
        QTest::newRow("blanks-only name")
            << "   " << QStringList{"map.final.png"} << "map.final.png"
            << "map.final.png";
        QTest::newRow("kept name") << "  My map  " << QStringList{"map.final.png"} << "  My map  "
                                   << "map.final.png";
        QTest::newRow("no extension") << "" << QStringList{"README"} << "README"
                                      << "README";
        // With two Browse clicks, the first file sets the name, which is then no longer blank and
        // stays; the location follows the second file.
        QTest::newRow("two files") << "" << QStringList{"first.txt", "second.txt"} << "first.txt"
                                   << "second.txt";
        QTest::newRow("cancelled") << "typed" << QStringList{""} << "typed"
                                   << "";
        // A chosen file that does not exist changes neither input and shows no message.
        QTest::newRow("missing file") << "" << QStringList{"!gone.txt"} << ""
                                      << "";
    }
    void browse()
    {
        QFETCH(QString, typedName);
        QFETCH(QStringList, chosen);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedFile);
        QTemporaryDir dir;
        // Queues one answer per entry, in order, before the dialog opens; each Browse click below
        // takes the next one.
        for (const QString& name : chosen) {
            if (name.isEmpty())
                FileDialog::setNextFileName(QString());
            else if (name.startsWith(QLatin1Char('!')))
                FileDialog::setNextFileName(dir.filePath(name.mid(1)));
            else
                FileDialog::setNextFileName(MakeFile(dir, name));
        }
        const QString typedPath = QStringLiteral("/typed/by hand.txt");
        QString name;
        QString path;
        WhenShown([&](QDialog* dialog) {
            SetInput(dialog, "txtFileName", typedName);
            SetInput(dialog, "txtFilePath", typedPath);
            for (int i = 0; i < chosen.size(); ++i)
                Click(dialog, "btnBrowse");
            name = InputText(dialog, "txtFileName");
            path = InputText(dialog, "txtFilePath");
        });
        TempMythfolio file;
        winOtherFileEditor editor;
        QVERIFY(!editor.EditOtherFile(file.ptr(), 0));
        QCOMPARE(name, expectedName);
        // A browsed location is written with native separators. When expectedFile is empty, the
        // hand-typed path must be left as it was.
        QCOMPARE(path, expectedFile.isEmpty()
                           ? typedPath
                           : QDir::toNativeSeparators(dir.filePath(expectedFile)));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        // There is one open-file request per Browse click, all with the same title and no filter.
        const auto requests = FileDialog::requests();
        QCOMPARE(requests.size(), chosen.size());
        for (const FileDialog::Request& request : requests) {
            QVERIFY(!request.save);
            QCOMPARE(request.title, QStringLiteral("Select a File"));
            QCOMPARE(request.filter, QString());
        }
        // No row is stored because Save is never pressed, which is also why EditOtherFile returns
        // false.
        QCOMPARE(file.count("Other_Files"), 0);
    }

    // With both inputs empty, Save reports only the missing name, not the missing location, and
    // moves the focus to the name input.
    void nameIsCheckedBeforeLocation()
    {
        TempMythfolio file;
        QString focused;
        WhenShown([&](QDialog* dialog) {
            Click(dialog, "btnSave");
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        });
        winOtherFileEditor editor;
        QVERIFY(!editor.EditOtherFile(file.ptr(), 0));
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{QStringLiteral("File name is required.")});
        QCOMPARE(focused, QStringLiteral("txtFileName"));
    }

    // A typed location is stored with its surrounding blanks trimmed, even though no such file
    // exists, and no message appears.
    void locationTypedByHandIsStoredUnchecked()
    {
        TempMythfolio file;
        WhenShown([&](QDialog* dialog) {
            SetInput(dialog, "txtFileName", QStringLiteral("Notes"));
            SetInput(dialog, "txtFilePath", QStringLiteral(" C:\\Missing\\notes.txt "));
            Click(dialog, "btnSave");
        });
        winOtherFileEditor editor;
        QVERIFY(editor.EditOtherFile(file.ptr(), 0));
        QCOMPARE(file.scalar("SELECT File_Path FROM Other_Files"),
                 QStringLiteral("C:\\Missing\\notes.txt"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    // A file chosen with Browse is stored as a path that the desktop opens as
    // that very file, spaces and '#' included.
    void browsedFileOpensAsStored()
    {
        QTemporaryDir dir;
        const QString chosen = MakeFile(dir, QStringLiteral("My Notes #2 (draft).txt"));
        FileDialog::setNextFileName(chosen);
        TempMythfolio file;
        WhenShown([&](QDialog* dialog) {
            Click(dialog, "btnBrowse");
            Click(dialog, "btnSave");
        });
        winOtherFileEditor editor;
        QVERIFY(editor.EditOtherFile(file.ptr(), 0));
        QCOMPARE(file.scalar("SELECT File_Name FROM Other_Files"),
                 QStringLiteral("My Notes #2 (draft).txt"));
        const QString stored = file.scalar("SELECT File_Path FROM Other_Files");
        QCOMPARE(stored, QDir::toNativeSeparators(chosen));

        // DesktopRecorder collects the URLs passed on for opening. The single URL must convert
        // back to the stored path and name an existing file, so spaces, '#' and parentheses
        // survive the round trip.
        DesktopRecorder desktop;
        QVERIFY(Desktop::OpenFile(stored));
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(QDir::toNativeSeparators(desktop.opened.front().toLocalFile()), stored);
        QVERIFY(QFileInfo::exists(desktop.opened.front().toLocalFile()));
    }
};

QTEST_MAIN(TestOtherFileEditor)
#include "test_other_file_editor.moc"
