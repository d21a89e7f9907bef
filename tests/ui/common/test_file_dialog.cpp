/*
 * Checks FileDialog's chosen names two ways for each case: through a real QFileDialog that a
 * helper types into, and through the test-mode seam where queued names stand for what was typed,
 * and both must give the same path. The helpers set FileDialog's test mode before every call, so
 * no call depends on the mode a previous one left behind. Real-dialog checks register a WhenShown
 * handler before calling Get...FileName, because the handler does its typing and answering while
 * that call is still waiting on the dialog. Replace questions are watched as QMessageBox windows
 * over the dialog, or answered through MessageBox's test mode and its record of shown messages.
 */
#include "data/FileTypeGroup1.h"
#include "support/FileBytes.h"
#include "support/Waiting.h"
#include "support/WindowHarness.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Maps a row's type column to its file type's dialog filter; any name other than Word, Excel or
// PDF, such as "Mythfolio", gives the Mythfolio filter.
QString FilterOf(const QString& type)
{
    const FileType* fileType = type == "Word"    ? FileTypeGroup1::Docx()
                               : type == "Excel" ? FileTypeGroup1::Xlsx()
                               : type == "PDF"   ? FileTypeGroup1::Pdf()
                                                 : FileTypeGroup1::Mythfolio();
    return fileType->DialogFilter();
}

QString SaveThroughDialog(const QString& filter, const QString& folder, const QString& typed)
{
    // Test mode is switched off so the real dialog is shown, and the typing is arranged before the
    // call because the call does not return until the dialog has closed.
    FileDialog::setTestMode(false);
    TypeIntoNextFileDialog(folder, typed);
    return FileDialog::GetSaveFileName("Save a Test File", "Suggested", filter);
}

QString OpenThroughDialog(const QString& filter, const QString& folder, const QString& typed)
{
    FileDialog::setTestMode(false);
    TypeIntoNextFileDialog(folder, typed);
    return FileDialog::GetOpenFileName("Open a Test File", filter);
}

// What the seam gives when `typed` stands for what the person typed.
QString SaveInTestMode(const QString& filter, const QString& folder, const QString& typed)
{
    FileDialog::setTestMode(true);
    // Queues folder plus raw typed text, e.g. "<folder>/Tales..", so the seam gets exactly what
    // the real dialog got, trailing dots and all.
    FileDialog::setNextFileName(folder + '/' + typed);
    return FileDialog::GetSaveFileName("Save a Test File", "Suggested", filter);
}

QString OpenInTestMode(const QString& filter, const QString& folder, const QString& typed)
{
    FileDialog::setTestMode(true);
    FileDialog::setNextFileName(folder + '/' + typed);
    return FileDialog::GetOpenFileName("Open a Test File", filter);
}

// The names an open dialog filtered by `filter` lists in `folder`.
QStringList ListedNames(const QString& filter, const QString& folder, int expected)
{
    QStringList names;
    FileDialog::setTestMode(false);
    // The handler runs while GetOpenFileName below waits; it reads the list and then rejects the
    // dialog so that call returns, its result being of no use here.
    WhenShown([&](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        // Finds the file list by its object name, so this relies on a widget-based dialog with a
        // QListView called listView.
        auto* view = dialog->findChild<QListView*>("listView");
        // The folder is read in the background, as slowly as a busy machine
        // reads it.
        WaitUntil([&] { return view->model()->rowCount(view->rootIndex()) >= expected; });
        // Reads every row, not just `expected` of them, so an extra listed file shows up as a
        // mismatch.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        dialog->reject();
    });
    FileDialog::GetOpenFileName("Open a Test File", filter);
    // Sorted so the comparison does not depend on the order the view lists files in.
    names.sort();
    return names;
}

// What the person saw of the question before a file is replaced.
struct Question {
    bool shown = false;
    // True only while the file dialog is still open and is the box's parent, meaning the question
    // was asked over it rather than after it closed.
    bool overTheDialog = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    // Button texts with mnemonic ampersands removed, sorted, e.g. {"No", "Yes"}.
    QStringList buttons;
    QString defaultButton;
};

} // namespace

// Each slot below is a test function; as a WindowTest, each one is checked at its end for windows
// it waited on with WhenShown.
class TestFileDialog : public WindowTest {
    Q_OBJECT
private slots:
    // Runs once before any test; FilterOf and the tests read the group's file types.
    void initTestCase() { FileTypeGroup1::Build(); }
    void init()
    {
        // A question nobody expects is recorded rather than left waiting.
        MessageBox::setTestMode(true);
        // init runs before every test function and every data row, so the message record and
        // FileDialog are reset here rather than in initTestCase.
        MessageBox::clearShown();
        FileDialog::clear();
    }

    // Expected names: trailing dots and blanks go first, then the filter's extension is added
    // unless the name already ends in it in any letter case, so "Tales. " gives "Tales" and then
    // "Tales.Mythfolio"; another last extension such as .bak or .docx stays part of the name.
    void savedName_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name") << "Mythfolio"
                                   << "Tales"
                                   << "Tales.Mythfolio";
        QTest::newRow("full name") << "Mythfolio"
                                   << "Tales.Mythfolio"
                                   << "Tales.Mythfolio";
        QTest::newRow("lower case extension") << "Mythfolio"
                                              << "Tales.mythfolio"
                                              << "Tales.mythfolio";
        QTest::newRow("capitals") << "Mythfolio"
                                  << "Tales.MYTHFOLIO"
                                  << "Tales.MYTHFOLIO";
        QTest::newRow("a dot in the name") << "Mythfolio"
                                           << "Vol. 2"
                                           << "Vol. 2.Mythfolio";
        QTest::newRow("several dots") << "Mythfolio"
                                      << "a.b.c"
                                      << "a.b.c.Mythfolio";
        QTest::newRow("trailing dot") << "Mythfolio"
                                      << "Tales."
                                      << "Tales.Mythfolio";
        QTest::newRow("trailing dots") << "Mythfolio"
                                       << "Tales.."
                                       << "Tales.Mythfolio";
        QTest::newRow("trailing blanks") << "Mythfolio"
                                         << "Tales   "
                                         << "Tales.Mythfolio";
        QTest::newRow("trailing dot and blank") << "Mythfolio"
                                                << "Tales. "
                                                << "Tales.Mythfolio";
        // Stripping comes before the extension check: once the dot is gone the name already ends
        // in .Mythfolio, so nothing is added.
        QTest::newRow("full name, trailing dot") << "Mythfolio"
                                                 << "Tales.Mythfolio."
                                                 << "Tales.Mythfolio";
        QTest::newRow("extension inside") << "Mythfolio"
                                          << "Tales.Mythfolio.bak"
                                          << "Tales.Mythfolio.bak.Mythfolio";
        QTest::newRow("another type's extension") << "Mythfolio"
                                                  << "Tales.docx"
                                                  << "Tales.docx.Mythfolio";
        QTest::newRow("Word") << "Word"
                              << "Report"
                              << "Report.docx";
        QTest::newRow("Word, capitals") << "Word"
                                        << "Report.DOCX"
                                        << "Report.DOCX";
        QTest::newRow("Word, trailing dots") << "Word"
                                             << "Report.."
                                             << "Report.docx";
        QTest::newRow("Excel") << "Excel"
                               << "Vol. 2"
                               << "Vol. 2.xlsx";
        QTest::newRow("Excel, trailing blank") << "Excel"
                                               << "Vol. 2 "
                                               << "Vol. 2.xlsx";
        QTest::newRow("PDF") << "PDF"
                             << "Report"
                             << "Report.pdf";
        QTest::newRow("PDF, full name") << "PDF"
                                        << "Report.pdf"
                                        << "Report.pdf";
    }
    void savedName()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        const QString filter = FilterOf(type);

        // Real dialog and seam must agree, and neither may ask anything, since the folder is new
        // and empty.
        QCOMPARE(SaveThroughDialog(filter, folder.path(), typed), folder.filePath(saved));
        QCOMPARE(SaveInTestMode(filter, folder.path(), typed), folder.filePath(saved));
        QCOMPARE(MessageBox::shownMessages(), QStringList());

        // The same type's dialog shows the file, so it can be found again.
        WriteFile(folder.filePath(saved));
        // Waits for at least one row; Tales.MYTHFOLIO must still be listed, so the filter has to
        // match the extension in any letter case.
        QCOMPARE(ListedNames(filter, folder.path(), 1), QStringList{saved});
    }

    // A name of nothing but dots and blanks names no file: the dialog stays
    // open for another name, as it does for any name it refuses.
    void nameOfDotsAndBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("dots") << "...";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("dots and blanks") << ". .";
    }
    void nameOfDotsAndBlanks()
    {
        QFETCH(QString, typed);
        QTemporaryDir folder;
        const QString filter = FileTypeGroup1::Mythfolio()->DialogFilter();
        // Real message boxes are let through, so a box raised for the bad name would reach the
        // handler below rather than the record.
        MessageBox::setTestMode(false);
        FileDialog::setTestMode(false);

        QStringList messages;
        bool openForAnotherName = false;
        QStringList filesLeft;
        WhenShown([&](QFileDialog* dialog) {
            // A nested handler for message boxes raised while the file dialog is open; it records
            // the text and rejects the box so nothing is left waiting.
            WhenShown(dialog, [&](QMessageBox* box) {
                messages << box->text();
                box->reject();
            });
            TypeFileName(dialog, folder.path(), typed);
            openForAnotherName = dialog->isVisible();
            // Read while the dialog is still open; Hidden is included because a name starting with
            // a dot is hidden on Unix, so a file named "..." would otherwise go unseen.
            filesLeft = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            // The second name is typed only if the first was refused; if the dialog had closed,
            // the call below returns the bad name and the comparison fails.
            if (openForAnotherName)
                TypeFileName(dialog, "Draft");
        });
        QCOMPARE(FileDialog::GetSaveFileName("Save a Test File", "Suggested", filter),
                 folder.filePath("Draft.Mythfolio"));
        QVERIFY(openForAnotherName);
        QCOMPARE(filesLeft, QStringList());
        QCOMPARE(messages, QStringList());

        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
        // Two queued names: the seam must refuse the first and take the second in its place, as
        // "Draft" was typed above.
        FileDialog::setNextFileName(folder.filePath(typed));
        FileDialog::setNextFileName(folder.filePath("Draft"));
        QCOMPARE(FileDialog::GetSaveFileName("Save a Test File", "Suggested", filter),
                 folder.filePath("Draft.Mythfolio"));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    // A typed folder is entered, and the next name is typed in there; queued
    // names after the first stand for what is typed in the folder shown.
    void typedFolderIsEntered_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("chosen");
        // In the second row the folder is named Tales.Mythfolio, so typing Tales completes to that
        // folder, which is entered, and Draft typed there gives Tales.Mythfolio/Draft.Mythfolio.
        QTest::newRow("save") << true << QStringList{"Drafts"} << QStringList()
                              << QStringList{"Drafts", "Tales"} << "Drafts/Tales.Mythfolio";
        QTest::newRow("save, completed name of a folder")
            << true << QStringList{"Tales.Mythfolio"} << QStringList()
            << QStringList{"Tales", "Draft"} << "Tales.Mythfolio/Draft.Mythfolio";
        QTest::newRow("open") << false << QStringList{"Drafts"}
                              << QStringList{"Drafts/Tales.Mythfolio"}
                              << QStringList{"Drafts", "Tales"} << "Drafts/Tales.Mythfolio";
    }
    void typedFolderIsEntered()
    {
        QFETCH(bool, save);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QStringList, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        for (const QString& name : folders)
            QVERIFY(QDir(folder.path()).mkpath(name));
        // Files are written after folders, so "Drafts/Tales.Mythfolio" already has its folder.
        for (const QString& name : files)
            WriteFile(folder.filePath(name));
        const QString filter = FileTypeGroup1::Mythfolio()->DialogFilter();
        // One lambda for both modes so the real dialog and the seam are called identically.
        const auto choose = [&] {
            return save ? FileDialog::GetSaveFileName("Save a Test File", "Suggested", filter)
                        : FileDialog::GetOpenFileName("Open a Test File", filter);
        };

        FileDialog::setTestMode(false);
        WhenShown([&](QFileDialog* dialog) {
            // Only the first name carries the folder; the rest are typed bare in whatever folder
            // the dialog shows after entering one.
            TypeFileName(dialog, folder.path(), typed.first());
            for (const QString& name : typed.mid(1)) {
                // A name is typed only while the dialog is open; once a file is chosen the dialog
                // closes and leftover names are skipped.
                if (dialog->isVisible())
                    TypeFileName(dialog, name);
            }
        });
        QCOMPARE(choose(), folder.filePath(chosen));

        FileDialog::setTestMode(true);
        // In the seam only the first queued name is a full path; later ones are bare, standing for
        // text typed in the folder just entered.
        FileDialog::setNextFileName(folder.filePath(typed.first()));
        for (const QString& name : typed.mid(1))
            FileDialog::setNextFileName(name);
        QCOMPARE(choose(), folder.filePath(chosen));
        QCOMPARE(MessageBox::shownMessages(), QStringList());
    }

    void replaceQuestion_data()
    {
        // Report.docx exists in every row; the bare-name rows show .docx is added before the
        // existence check, so typing Report still asks.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        QTest::newRow("bare name, Yes") << "Report" << true;
        QTest::newRow("bare name, No") << "Report" << false;
        QTest::newRow("full name, No") << "Report.docx" << false;
    }
    void replaceQuestion()
    {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        QTemporaryDir folder;
        const QString existing = folder.filePath("Report.docx");
        WriteFile(existing);
        MessageBox::setTestMode(false);
        FileDialog::setTestMode(false);

        Question question;
        bool openForAnotherName = false;
        WhenShown([&](QFileDialog* dialog) {
            WhenShown(dialog, [&](QMessageBox* box) {
                question.shown = true;
                // The box must be a child of the file dialog while it is still shown, so the
                // question comes before the dialog closes.
                question.overTheDialog = dialog->isVisible() && box->parentWidget() == dialog;
                question.icon = box->icon();
                question.title = box->windowTitle();
                question.text = box->text();
                for (QAbstractButton* button : box->buttons())
                    question.buttons << button->text().remove('&');
                question.buttons.sort();
                // Mnemonic markers are removed so "&No" and "No" compare equal.
                question.defaultButton = box->defaultButton()->text().remove('&');
                // Answering inside the handler lets the file dialog go on: Yes accepts the name,
                // No leaves the dialog open.
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            TypeFileName(dialog, folder.path(), typed);
            openForAnotherName = dialog->isVisible();
            // After No, a second full name is typed; Draft.docx does not exist, so no second
            // question overwrites the recorded one.
            if (openForAnotherName)
                TypeFileName(dialog, folder.path(), "Draft.docx");
        });
        // The question is expected to carry this same title as the dialog.
        const QString chosen = FileDialog::GetSaveFileName("Export Mythfolio to Word", "Tales.docx",
                                                           FileTypeGroup1::Docx()->DialogFilter());

        QVERIFY(question.shown);
        QVERIFY(question.overTheDialog);
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.title, QString("Export Mythfolio to Word"));
        QCOMPARE(question.text, QString("Report.docx already exists.\nDo you want to replace it?"));
        QCOMPARE(question.buttons, QStringList({"No", "Yes"}));
        QCOMPARE(question.defaultButton, QString("No"));
        QCOMPARE(openForAnotherName, !replace);
        QCOMPARE(chosen, replace ? existing : folder.filePath("Draft.docx"));
        // Choosing the name never touches the file: its bytes must still read "old" even after
        // Yes.
        QCOMPARE(ReadFile(existing), QByteArray("old"));
    }

    // Queued names stand for what the person types: after "No" the next one.
    void replaceQuestionInTestMode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        QTest::newRow("bare name, Yes") << "Tales" << true;
        QTest::newRow("bare name, No") << "Tales" << false;
        QTest::newRow("full name, Yes") << "Tales.Mythfolio" << true;
        QTest::newRow("full name, No") << "Tales.Mythfolio" << false;
    }
    void replaceQuestionInTestMode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        QTemporaryDir folder;
        WriteFile(folder.filePath("Tales.Mythfolio"));
        FileDialog::setTestMode(true);
        FileDialog::setNextFileName(folder.filePath(typed));
        // The second queued name is used only after the answer No.
        FileDialog::setNextFileName(folder.filePath("Other"));
        // The recorded answer stands for clicking Yes or No on the replace question.
        MessageBox::setNextAnswer(replace);

        const QString chosen =
            FileDialog::GetSaveFileName("Create Your Mythfolio Database", "MyMythfolio.Mythfolio",
                                        FileTypeGroup1::Mythfolio()->DialogFilter());
        // After No, "Other" gets the filter's extension like any typed name, giving
        // Other.Mythfolio.
        QCOMPARE(chosen, folder.filePath(replace ? "Tales.Mythfolio" : "Other.Mythfolio"));
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{"Tales.Mythfolio already exists.\nDo you want to replace it?"});
        // The refusal and the second name count within a single request.
        QCOMPARE(FileDialog::requests().size(), 1);
    }

    void openedName_data()
    {
        // A file that exists exactly as typed wins, otherwise the filter's extension is tried:
        // "Tales" with Tales and Tales.Mythfolio present opens Tales, and "Tales.txt" opens
        // Tales.txt rather than Tales.txt.Mythfolio.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("bare name") << QStringList{"Tales.Mythfolio"} << "Tales"
                                   << "Tales.Mythfolio";
        QTest::newRow("a dot in the name") << QStringList{"Vol. 2.Mythfolio"} << "Vol. 2"
                                           << "Vol. 2.Mythfolio";
        QTest::newRow("existing file without extension")
            << QStringList{"Tales", "Tales.Mythfolio"} << "Tales"
            << "Tales";
        QTest::newRow("existing file of another type")
            << QStringList{"Tales.txt", "Tales.txt.Mythfolio"} << "Tales.txt"
            << "Tales.txt";
        QTest::newRow("lower-case extension") << QStringList{"tales.mythfolio"} << "tales"
                                              << "tales.mythfolio";
        // Both spellings exist on a case-sensitive file system; the expected one is .Mythfolio, as
        // the row's name says the filter's first pattern is tried first.
        QTest::newRow("the filter's first pattern first")
            << QStringList{"tales.Mythfolio", "tales.mythfolio"} << "tales"
            << "tales.Mythfolio";
        QTest::newRow("trailing dots") << QStringList{"Tales.Mythfolio"} << "Tales.."
                                       << "Tales.Mythfolio";
        QTest::newRow("trailing blanks") << QStringList{"Tales.Mythfolio"} << "Tales   "
                                         << "Tales.Mythfolio";
        QTest::newRow("lower case, trailing dot and blank")
            << QStringList{"tales.mythfolio"} << "tales. "
            << "tales.mythfolio";
    }
    void openedName()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        for (const QString& file : files)
            WriteFile(folder.filePath(file));
        const QString filter = FileTypeGroup1::Mythfolio()->DialogFilter();

        // Both paths must open the same existing file; the lower-case rows show the extension is
        // matched against what is on disk, not rewritten.
        QCOMPARE(OpenThroughDialog(filter, folder.path(), typed), folder.filePath(opened));
        QCOMPARE(OpenInTestMode(filter, folder.path(), typed), folder.filePath(opened));
    }
};

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
