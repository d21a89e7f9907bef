#include "../../app/MainWindowHarness.h"

#include "support/CaptionFault.h"
#include "support/DrawnText.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

// The room the style gives a sidebar row's text in `font`: the row's text
// rectangle as far as the viewport shows it, less the margin the item
// painter keeps on each side.
qreal RowTextRoom(const QListWidget* list, int row, const QFont& font)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    // Rows scrolled out of sight still have their width.
    const QRect rowRect = list->visualItemRect(list->item(row));
    option.rect =
        QRect(rowRect.left(), rowRect.top(),
              qMin(rowRect.width(), list->viewport()->width() - rowRect.left()), rowRect.height());
    QStyle* style = list->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, list).width() - 2 * margin;
}

bool RowFits(const QListWidget* list, int row, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(list->item(row)->text()) <=
           RowTextRoom(list, row, font);
}

} // namespace

class TestFittingTexts : public QObject {
    Q_OBJECT
private slots:
    void sidebarRowsShowWhole_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("as designed") << QWIDGETSIZE_MAX;
        // Stands in for a window too short for the rows: the scroll bar
        // takes its width from the rows.
        QTest::newRow("too short for its rows") << 150;
    }
    void sidebarRowsShowWhole()
    {
        QFETCH(int, height);
        auto window = NewMainWindow();
        QListWidget* sidebar = window->lstSidebar;
        sidebar->setMaximumHeight(height);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(sidebar->verticalScrollBar()->isVisible(), height < 600);
        QStringList captions;
        for (int row = 0; row < sidebar->count(); ++row)
            captions << sidebar->item(row)->text();
        QCOMPARE(captions.size(), 16);

        // What is drawn: every caption in sight whole, all in the list's one
        // font. Scrolled to the end, the rows in sight include the widest.
        sidebar->scrollToBottom();
        const QList<DrawnText::Run> runs = DrawnText::Of(sidebar);
        QStringList drawn;
        for (const DrawnText::Run& run : runs) {
            drawn << run.text;
            QCOMPARE(run.font.pointSizeF(), sidebar->font().pointSizeF());
            QVERIFY(run.font.bold());
        }
        QVERIFY2(drawn.contains("Magic, Science & Tech"), qPrintable(drawn.join(" | ")));
        QCOMPARE(drawn, captions.mid(captions.size() - drawn.size()));

        // Measured: each row within the room the style gives its text, and
        // not one half point smaller than needed.
        const QFont font = sidebar->font();
        QVERIFY(font.pointSizeF() >= 8 && font.pointSizeF() <= 16);
        for (int row = 0; row < sidebar->count(); ++row)
            QVERIFY2(RowFits(sidebar, row, font), qPrintable(captions[row]));
        if (font.pointSizeF() < 16) {
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.5);
            bool someRowTooWide = false;
            for (int row = 0; row < sidebar->count(); ++row)
                someRowTooWide = someRowTooWide || !RowFits(sidebar, row, larger);
            QVERIFY2(someRowTooWide, "the sidebar's font could be larger");
        }
    }

    void commandButtonCaptionsShowWhole()
    {
        auto window = NewMainWindow();
        const QString fault =
            CaptionFault({window->btnAdd, window->btnEdit, window->btnDelete, window->btnOpen,
                          window->btnLinks, window->btnStoryProfile},
                         12);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(window->btnAdd->font().bold());
    }
};

QTEST_MAIN(TestFittingTexts)
#include "test_fitting_texts.moc"
