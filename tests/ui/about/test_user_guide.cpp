/*
 * Checks the user guide, User.html beside the built program, against what the program does. The
 * guide is read once in initTestCase and shared by every test. A test cuts out a chapter by its
 * heading id and a sentence by a phrase. It then compares the sections the guide names, or the
 * question it quotes, with what the link manager offers or what an export or New actually asks.
 * MessageBox and FileDialog run in test mode, so a test sets the next file name and answer
 * beforehand and reads back the messages shown.
 */
#include "app/ExportCommand.h"
#include "data/FileTypeGroup1.h"
#include "data/MythfolioSupport.h"
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/links/winLinkManager.h"
#include "ui/main/SectionList.h"
#include "ui/main/winMain.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

using ExportRun = bool (*)(SQLite::Database*, const QString&,
                           const std::function<void(const QString&)>&);

// The sentence of `text` that holds `phrase`; empty when none does.
QString SentenceWith(const QString& text, const QString& phrase)
{
    // Splits after a full stop or question mark followed by space, keeping the mark, so "One. Two?
    // Three" gives "One.", "Two?" and "Three". The first sentence holding the phrase wins.
    const QStringList sentences = text.split(QRegularExpression(QStringLiteral("(?<=[.?])\\s+")));
    for (const QString& sentence : sentences)
        if (sentence.contains(phrase))
            return sentence;
    return QString();
}

// The plural names of the sections among 0..15 that `sentence` mentions.
QStringList SectionsNamedIn(const QString& sentence)
{
    QStringList named;
    // Names come back in section order, not in the order the sentence uses them.
    for (qint64 section = 0; section <= 15; ++section) {
        const QString name = MythfolioSupport::SectionPluralName(section);
        if (sentence.contains(name))
            named << name;
    }
    return named;
}

} // namespace

// Help > Documentation opens "User.html" in the program's own folder.
class TestUserGuide : public WindowTest {
    Q_OBJECT

    // The text a reader sees under the heading with this id, up to the next
    // heading, with its lines run together.
    QString chapterText(const QString& id) const
    {
        const qsizetype start = mGuide.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(id));
        // An unknown id gives an empty chapter, which then fails the containment checks.
        if (start < 0)
            return QString();
        // With no later heading, `end` is -1, the length given to mid() is negative and the
        // chapter runs to the end of the file. simplified() joins the lines, so a phrase broken
        // over two lines still matches.
        const qsizetype end = mGuide.indexOf(QStringLiteral("<h2"), start + 1);
        return QTextDocumentFragment::fromHtml(mGuide.mid(start, end - start))
            .toPlainText()
            .simplified();
    }

private slots:
    void initTestCase()
    {
        QFile guide(MYTHFOLIO_PROGRAM_DIR "/User.html");
        QVERIFY2(guide.open(QIODevice::ReadOnly), "User.html is not beside the built program");
        mGuide = QString::fromUtf8(guide.readAll());
        FileTypeGroup1::Build();
        MessageBox::setTestMode(true);
        FileDialog::setTestMode(true);
    }

    void guideIsACompleteHtmlPage()
    {
        QVERIFY(mGuide.startsWith("<!DOCTYPE html>", Qt::CaseInsensitive));
        QVERIFY(mGuide.contains("<title>"));
        QVERIFY(mGuide.trimmed().endsWith("</html>"));
        QVERIFY(mGuide.contains("charset=\"utf-8\"", Qt::CaseInsensitive));
    }

    void guideNamesEverySection()
    {
        for (qint64 section = 0; section <= 15; ++section) {
            // Escaped because the raw file holds a name's & or < as an entity.
            const QString name = MythfolioSupport::SectionPluralName(section).toHtmlEscaped();
            QVERIFY2(mGuide.contains(name), qPrintable(name));
        }
    }

    // The guide names the sections that the link manager offers as targets,
    // and the others as sections no link can point to.
    void guideNamesTheSectionsALinkCanPointTo()
    {
        TempMythfolio file;
        const qint64 map = file.insert(
            "INSERT INTO Other_Files (File_Name, File_Path) VALUES ('Map', '/maps/a.png')");
        QStringList offered;
        // Arranged before EditLinks, whose modal window blocks until the script clicks Close. The
        // script records every target section the popup offers.
        WhenShown([&](winLinkManager* window) {
            for (int row = 0; row < window->popupTargetSection()->count(); ++row)
                offered << window->popupTargetSection()->itemText(row);
            QTest::mouseClick(window->btnClose(), Qt::LeftButton);
        });
        winLinkManager window;
        QVERIFY(window.EditLinks(file.ptr(), 15, map, "Map"));
        QVERIFY(!offered.isEmpty());

        QStringList notOffered;
        for (qint64 section = 0; section <= 15; ++section) {
            const QString name = MythfolioSupport::SectionPluralName(section);
            if (!offered.contains(name))
                notOffered << name;
        }
        const QString chapter = chapterText(QStringLiteral("links"));
        // Both sides are in section order, so the first comparison also needs the popup to list
        // its sections in that order.
        QCOMPARE(SectionsNamedIn(SentenceWith(chapter, "can point to an entry of")), offered);
        QCOMPARE(SectionsNamedIn(SentenceWith(chapter, "no link can point to")), notOffered);
    }

    // The guide quotes the question an export asks before it replaces a
    // file, and the answers do what it says.
    void guideTellsHowAnExportReplacesAFile_data()
    {
        QTest::addColumn<ExportRun>("run");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("replace");
        QTest::newRow("word, yes") << ExportRun(&WordExport::Run) << ".docx" << true;
        QTest::newRow("pdf, yes") << ExportRun(&PdfExport::Run) << ".pdf" << true;
        QTest::newRow("excel, yes") << ExportRun(&ExcelExport::Run) << ".xlsx" << true;
        QTest::newRow("excel, no") << ExportRun(&ExcelExport::Run) << ".xlsx" << false;
    }
    void guideTellsHowAnExportReplacesAFile()
    {
        QFETCH(ExportRun, run);
        QFETCH(QString, extension);
        QFETCH(bool, replace);
        TempMythfolio file(QStringLiteral("Saga.Mythfolio"));
        const QString fileName = "Saga" + extension;
        QFile old(file.dir() + "/" + fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        FileDialog::clear();
        MessageBox::clearShown();
        // Typed without its extension, the name still leads to the old file.
        FileDialog::setNextFileName(file.dir() + "/Saga");
        MessageBox::setNextAnswer(replace);
        // The export must report success exactly when the answer was Yes.
        QCOMPARE(run(file.ptr(), file.path(), [](const QString&) {}), replace);

        const QStringList asked = MessageBox::shownMessages();
        // Exactly one message is shown, the replace question, with nothing after it.
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().startsWith(fileName));
        // The message begins with the file name, and the guide writes "name" in its place. So
        // "Saga.xlsx" followed by the question is looked for as "name" followed by the same words.
        const QString question = "name " + asked.first().mid(fileName.size()).simplified();
        QVERIFY2(chapterText(QStringLiteral("export")).contains(question), qPrintable(question));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old content is gone exactly when the answer was Yes.
        QCOMPARE(old.readAll() != "old", replace);
    }

    // New on a mythfolio that exists asks whether to replace it and, on
    // Yes, opens it as it is; the guide says so.
    void guideTellsWhatNewDoesWithAnExistingMythfolio()
    {
        TempMythfolio file(QStringLiteral("Saga.Mythfolio"));
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        winMain window;
        // Clearing first leaves only this test's dialog script and messages.
        FileDialog::clear();
        MessageBox::clearShown();
        FileDialog::setNextFileName(file.path());
        MessageBox::setNextAnswer(true);
        QVERIFY(window._FileNewMythfolio_Action());

        // Yes opens the existing file: its path becomes the current one and its one world is
        // listed.
        QCOMPARE(window.mDatabaseFile, file.path());
        QCOMPARE(window.lstWorlds->topLevelItemCount(), 1);
        QCOMPARE(window.lstWorlds->CellTextAt(0, 0), QString("Aether"));
        // The file still has one row, so New did not empty it.
        QCOMPARE(file.count("Worlds"), 1);
        const QStringList asked = MessageBox::shownMessages();
        QCOMPARE(asked.size(), 1);
        const QString fileName = QStringLiteral("Saga.Mythfolio");
        QVERIFY(asked.first().startsWith(fileName));
        const QString question = "name " + asked.first().mid(fileName.size()).simplified();
        const QString start = chapterText(QStringLiteral("start"));
        QVERIFY2(start.contains(question), qPrintable(question));
        QVERIFY2(SentenceWith(start, "Answering Yes").contains("opens that mythfolio unchanged"),
                 qPrintable(start));
    }

private:
    // The raw HTML of the guide, read once for all tests.
    QString mGuide;
};

QTEST_MAIN(TestUserGuide)
#include "test_user_guide.moc"
