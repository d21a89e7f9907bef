// The column headers as a person sees them: a caption that does not fit its
// column is drawn shortened with an ellipsis and shown whole in a tooltip.
#include "../../app/MainWindowHarness.h"

#include "support/DrawnText.h"
#include "support/TempMythfolio.h"
#include "support/TextFace.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

const QChar kEllipsis(0x2026);

// The text runs the header draws within one column.
QList<DrawnText::Run> DrawnIn(QHeaderView* header, int column)
{
    const QRectF section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                         header->height());
    QList<DrawnText::Run> inSection;
    for (const DrawnText::Run& run : DrawnText::Of(header)) {
        if (section.contains(run.box.center()))
            inSection << run;
    }
    return inSection;
}

// The tooltip a person gets holding the mouse over the column's header.
QString ToolTipOver(QHeaderView* header, int column)
{
    QToolTip::hideText();
    WaitUntil([] { return !QToolTip::isVisible(); });
    QWidget* viewport = header->viewport();
    const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                     header->height() / 2);
    QHelpEvent event(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestColumnHeaders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString fault = TextFaceFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        FileTypeGroup1::Build();
    }

    void captionsAtTheDesignWidths_data()
    {
        // Whether a caption fits its design width depends on the system's
        // font: each is drawn within its column, whole or with an ellipsis.
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("column");
        QTest::newRow("Physical Description") << 2 << 3;
        QTest::newRow("Question / Lens") << 9 << 2;
        QTest::newRow("Anchor / Usage") << 10 << 2;
        QTest::newRow("Power / Influence") << 11 << 2;
        QTest::newRow("Mechanic / Scope") << 13 << 2;
        QTest::newRow("Home World") << 2 << 2;
        QTest::newRow("Story Role") << 14 << 2;
        QTest::newRow("Subcategory") << 9 << 1;
        QTest::newRow("Lore Summary") << 0 << 2;
    }
    void captionsAtTheDesignWidths()
    {
        QFETCH(int, section);
        QFETCH(int, column);
        TempMythfolio file;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        window->show();
        QVERIFY(WaitUntilExposed(window.get()));
        ChooseSection(*window, section);
        SectionList* list = window->mSectionLists[section];
        WaitUntil([list] { return list->isVisible(); });
        QHeaderView* header = list->header();
        const QString caption = list->headerItem()->text(column);
        QCOMPARE(caption, QString(QTest::currentDataTag()));

        const QList<DrawnText::Run> runs = DrawnIn(header, column);
        QCOMPARE(runs.size(), 1);
        const DrawnText::Run& run = runs.first();
        QVERIFY(run.font.bold());
        const int left = header->sectionViewportPosition(column);
        QVERIFY2(run.box.left() >= left && run.box.right() <= left + header->sectionSize(column),
                 qPrintable(run.text));
        if (run.text == caption) {
            QCOMPARE(ToolTipOver(header, column), QString());
        } else {
            QVERIFY2(run.text.endsWith(kEllipsis), qPrintable(run.text));
            QVERIFY2(caption.startsWith(run.text.chopped(1)), qPrintable(run.text));
            QCOMPARE(ToolTipOver(header, column), caption);
        }
    }

    void widenedColumnShowsTheWholeCaption()
    {
        TempMythfolio file;
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        window->show();
        QVERIFY(WaitUntilExposed(window.get()));
        ChooseSection(*window, 2);
        SectionList* list = window->lstCharacters;
        QHeaderView* header = list->header();
        WaitUntil([header] { return header->isVisible(); });

        // As a person drags the column's right edge: to half the caption's
        // width in the face the test gets, then to far more than it needs.
        const QString caption = QStringLiteral("Physical Description");
        QCOMPARE(list->headerItem()->text(3), caption);
        const int captionWidth =
            qCeil(QFontMetricsF(header->font(), header).horizontalAdvance(caption));
        const int designWidth = header->sectionSize(3);
        const int narrowWidth = captionWidth / 2;
        header->resizeSection(3, narrowWidth);
        const QList<DrawnText::Run> narrow = DrawnIn(header, 3);
        QCOMPARE(narrow.size(), 1);
        QVERIFY2(narrow.first().text.endsWith(kEllipsis), qPrintable(narrow.first().text));
        QVERIFY2(narrow.first().box.right() <= header->sectionViewportPosition(3) + narrowWidth,
                 qPrintable(narrow.first().text));
        QCOMPARE(ToolTipOver(header, 3), caption);

        header->resizeSection(3, qMax(designWidth, 2 * captionWidth));
        const QList<DrawnText::Run> runs = DrawnIn(header, 3);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().text, caption);
        QCOMPARE(ToolTipOver(header, 3), QString());
    }
};

QTEST_MAIN(TestColumnHeaders)
#include "test_column_headers.moc"
