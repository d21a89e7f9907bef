#include "../../app/MainWindowHarness.h"

#include "support/DrawnCaption.h"
#include "support/DrawnText.h"
#include "ui/common/Fonts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

const QString kNewPrefix = QStringLiteral("Created new mythfolio at: ");

// A path of `folders` nested folders ending in `fileName`, as the status line shows it.
QString DeepPath(int folders, const QString& fileName)
{
    QString path = QStringLiteral("/home/writer");
    for (int folder = 1; folder <= folders; ++folder)
        path += QStringLiteral("/Drafts of chapter %1").arg(folder);
    return QDir::toNativeSeparators(path + QLatin1Char('/') + fileName);
}

// Texts compared without their blanks, which a line break may swallow.
QString WithoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

QString Joined(const QList<DrawnText::Run>& runs)
{
    QString text;
    for (const DrawnText::Run& run : runs)
        text += run.text;
    return text;
}

// What is wrong with how `runs` lie in `label`, or nothing: every line
// inside it, for a line that crosses an edge is drawn cut through, and all in
// one font.
QString LinesFault(const QLabel* label, const QList<DrawnText::Run>& runs)
{
    if (runs.isEmpty())
        return QStringLiteral("nothing is drawn");
    for (const DrawnText::Run& run : runs) {
        if (!QRectF(label->rect()).contains(run.box))
            return run.text + QStringLiteral(" crosses an edge");
        if (run.font != runs.first().font)
            return run.text + QStringLiteral(" is in a font of its own");
    }
    return QString();
}

// The tooltip a person sees who rests the mouse on `widget`, or nothing.
QString ShownToolTip(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    const QString shown = event.isAccepted() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

std::unique_ptr<winMain> ShownMainWindow()
{
    auto window = NewMainWindow();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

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
            DrawnCaptionFault({window->btnAdd, window->btnEdit, window->btnDelete, window->btnOpen,
                               window->btnLinks, window->btnStoryProfile},
                              12);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(DrawnCaption::Of(window->btnAdd).runs.first().font.bold());
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("beginning");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("designSize");
        // The text drawn before `text` is set as on any label; none when
        // `text` is written as the window writes it.
        QTest::addColumn<QString>("previous");
        // The label's font; one other than the design's is set as on any
        // label once `text` was drawn.
        QTest::addColumn<QFont>("font");

        const QFont design = SystemFont(12, true);
        const QString profile = QStringLiteral("Story profile updated.");
        QTest::newRow("short text")
            << profile << profile << profile << true << true << QString() << design;

        const QString fitting = kNewPrefix + DeepPath(3, "Story.Mythfolio");
        const QString fittingEnd = QStringLiteral("Story.Mythfolio");
        QTest::newRow("path that fits a smaller size")
            << fitting << kNewPrefix << fittingEnd << true << false << QString() << design;

        const QString deepPath = kNewPrefix + DeepPath(12, "Story Bible.Mythfolio");
        const QString fileName = QDir::separator() + QStringLiteral("Story Bible.Mythfolio");
        QTest::newRow("path of more than three lines")
            << deepPath << kNewPrefix << fileName << false << false << QString() << design;

        const QString failure =
            QStringLiteral("Unable to load worlds: ") +
            QStringLiteral("the disk reported a fault while reading ").repeated(8) +
            QStringLiteral("the last page.");
        QTest::newRow("long text without a path")
            << failure << "Unable to load worlds: "
            << "the last page." << false << false << QString() << design;

        QTest::newRow("short text set after a long one")
            << profile << profile << profile << true << true << failure << design;
        QTest::newRow("path that fits a smaller size set after a short text")
            << fitting << kNewPrefix << fittingEnd << true << false << profile << design;
        QTest::newRow("path of more than three lines set after a short text")
            << deepPath << kNewPrefix << fileName << false << false << profile << design;

        QTest::newRow("larger font")
            << profile << profile << profile << true << true << QString() << SystemFont(14, true);
        QTest::newRow("regular weight")
            << profile << profile << profile << true << true << QString() << SystemFont(12);
        QTest::newRow("larger font for a path that fits a smaller size")
            << fitting << kNewPrefix << fittingEnd << true << false << QString()
            << SystemFont(14, true);
        QTest::newRow("font smaller than the path was fitted to")
            << fitting << kNewPrefix << fittingEnd << true << true << QString()
            << SystemFont(9, true);
    }
    void statusLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, beginning);
        QFETCH(QString, ending);
        QFETCH(bool, whole);
        QFETCH(bool, designSize);
        QFETCH(QString, previous);
        QFETCH(QFont, font);
        auto window = ShownMainWindow();
        QVERIFY(window);
        QLabel* label = window->lblStatus;
        if (previous.isNull()) {
            window->SetStatus(text);
        } else {
            window->SetStatus(previous);
            DrawnText::Of(label);
            label->setText(text);
        }
        if (font != label->font()) {
            DrawnText::Of(label);
            label->setFont(font);
        }
        QCOMPARE(label->text(), text);

        const QList<DrawnText::Run> runs = DrawnText::Of(label);
        const QString fault = LinesFault(label, runs);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(runs.first().font.family(), font.family());
        QCOMPARE(runs.first().font.bold(), font.bold());
        const qreal points = runs.first().font.pointSizeF();
        if (designSize)
            QCOMPARE(points, font.pointSizeF());
        else
            QVERIFY2(points >= 8 && points < font.pointSizeF(),
                     qPrintable(QString::number(points)));

        const QString drawn = WithoutBlanks(Joined(runs));
        QVERIFY2(drawn.startsWith(WithoutBlanks(beginning)), qPrintable(drawn));
        QVERIFY2(drawn.endsWith(WithoutBlanks(ending)), qPrintable(drawn));
        if (whole) {
            QCOMPARE(drawn, WithoutBlanks(text));
            QVERIFY(ShownToolTip(label).isEmpty());
        } else {
            QVERIFY2(drawn.contains(QChar(0x2026)), qPrintable(drawn));
            QCOMPARE(points, 8.0);
            // As many whole lines as the label holds.
            QSet<qreal> lineTops;
            for (const DrawnText::Run& run : runs)
                lineTops << run.box.top();
            QCOMPARE(lineTops.size(), int(label->height() / runs.first().box.height()));
            QCOMPARE(ShownToolTip(label), text);
        }
    }

    void statusLineShowsMoreWhenWidened()
    {
        auto window = ShownMainWindow();
        QVERIFY(window);
        QLabel* label = window->lblStatus;
        const QString text = kNewPrefix + DeepPath(12, "Story.Mythfolio");
        window->SetStatus(text);
        QCOMPARE(ShownToolTip(label), text);

        window->resize(window->width() + 900, window->height());
        QTRY_COMPARE(label->width(), 438 + 900);
        const QList<DrawnText::Run> runs = DrawnText::Of(label);
        QCOMPARE(WithoutBlanks(Joined(runs)), WithoutBlanks(text));
        const QString fault = LinesFault(label, runs);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(ShownToolTip(label).isEmpty());
        QCOMPARE(label->text(), text);
    }
};

QTEST_MAIN(TestFittingTexts)
#include "test_fitting_texts.moc"
