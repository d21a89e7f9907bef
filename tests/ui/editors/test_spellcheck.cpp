// Spell checking: misspelt words are marked in the editors' text areas as
// the person types, and only there.

#include "EditorHarness.h"
#include "EditorKinds.h"
#include "ui/common/SpellChecker.h"

#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The words of a text area drawn with the spelling underline.
QStringList MarkedWords(QPlainTextEdit* area)
{
    // Walks every block of the document and keeps the text of each format range drawn with the
    // spell-check underline. Words come in block order, then in the order the layout lists its
    // ranges, and ranges with any other underline are skipped.
    QStringList words;
    for (QTextBlock block = area->document()->firstBlock(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}

} // namespace

// Checks the highlighter on a bare text area, then that each editor kind's plain text areas,
// exactly the listed ones, mark a misspelt word while it is typed.
class TestSpellCheck : public QObject {
    Q_OBJECT
private slots:
    // Stops the suite at once when the checker has no dictionary, so later mismatches are not
    // caused by a missing dictionary.
    void initTestCase() { QVERIFY2(SpellChecker::instance().IsAvailable(), "no en_US dictionary"); }

    void marksMisspeltWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("plain") << "The wrold is round" << QStringList{"wrold"};
        // Straight and curly apostrophes inside real words pass, while "dont'x" is marked as one
        // whole word.
        QTest::newRow("apostrophes") << "don't won’t dont'x" << QStringList{"dont'x"};
        // Words containing a digit are left unchecked, so only "zzxq" is marked.
        QTest::newRow("digits left alone") << "R2D2 4th abc123 zzxq" << QStringList{"zzxq"};
        QTest::newRow("several lines") << "frist line\nsecnd line" << QStringList{"frist", "secnd"};
        QTest::newRow("capitals") << "Hello WORLD Recieve" << QStringList{"Recieve"};
    }
    void marksMisspeltWords()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, marked);
        QPlainTextEdit area;
        // The highlighter is attached before any text exists, so the marking comes from its
        // reaction to the inserted text.
        SpellHighlighter::Attach(&area);
        area.insertPlainText(typed);
        // Marking adds formats only; the characters themselves must be unchanged.
        QCOMPARE(area.toPlainText(), typed);
        QCOMPARE(MarkedWords(&area), marked);
    }

    void editorTextAreasCheckSpelling_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QStringList>("areas");
        QTest::newRow("world") << QByteArray("world") << QStringList{"txtSummary"};
        QTest::newRow("location") << QByteArray("location") << QStringList{"txtCulture"};
        QTest::newRow("character")
            << QByteArray("character") << QStringList{"txtPhysical", "txtCoreWound"};
    }
    void editorTextAreasCheckSpelling()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QStringList, areas);
        // Every QPlainTextEdit child is visited in findChildren order, and the names collected
        // must equal the listed areas exactly, so an extra or a missing area fails.
        auto editor = KindNamed(kind).make();
        QStringList found;
        for (QPlainTextEdit* area : editor->findChildren<QPlainTextEdit*>()) {
            found << area->objectName();
            // Typed key by key; only "tipo" may be marked, so any text already in the area must be
            // spelt correctly.
            QTest::keyClicks(area, "a tipo here");
            QCOMPARE(MarkedWords(area), QStringList{"tipo"});
        }
        QCOMPARE(found, areas);
    }
};

QTEST_MAIN(TestSpellCheck)
#include "test_spellcheck.moc"
