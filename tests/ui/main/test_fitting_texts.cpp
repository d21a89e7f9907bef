#include "../../app/MainWindowHarness.h"

#include "support/DrawnCaption.h"
#include "support/DrawnText.h"
#include "support/TextFace.h"
#include "ui/common/Fonts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QToolTip>

#include <functional>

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
    if (!WaitUntilExposed(window.get()))
        return nullptr;
    return window;
}

// Whether `text` drawn in `font` at `points` shows whole in the room of
// `label` (as wide as `width` when that is more than 0): laid out as the
// status line wraps it, between words where it can and anywhere where it
// must, its lines are no taller than the room. Measured here, in the face
// the test gets, so that each case is what it says in any face.
bool FitsRoom(const QLabel* label, const QString& text, QFont font, qreal points, int width = 0)
{
    font.setPointSizeF(points);
    const QRect room = label->contentsRect();
    QTextLayout layout(text, font, label);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width > 0 ? width : room.width());
        height += line.height();
    }
    layout.endLayout();
    return height <= room.height();
}

// The first of `texts(1)`, `texts(2)`, ... (each longer than the one before)
// for which `wanted` holds; nothing when none up to a hundred does.
QString FirstText(const std::function<QString(int)>& texts,
                  const std::function<bool(const QString&)>& wanted)
{
    for (int count = 1; count <= 100; ++count) {
        const QString text = texts(count);
        if (wanted(text))
            return text;
    }
    return QString();
}

// The status line's report of a new mythfolio `fileName` in `folders` nested folders.
QString NewPathText(int folders, const QString& fileName)
{
    return kNewPrefix + DeepPath(folders, fileName);
}

const QString kFailurePrefix = QStringLiteral("Unable to load worlds: ");

// The report of a failure, its middle said `count` times.
QString FailureText(int count)
{
    return kFailurePrefix +
           QStringLiteral("the disk reported a fault while reading ").repeated(count) +
           QStringLiteral("the last page.");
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
    void initTestCase()
    {
        const QString fault = TextFaceFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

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
        QVERIFY(WaitUntilExposed(window.get()));
        WaitUntil([sidebar, height] {
            return sidebar->verticalScrollBar()->isVisible() == (height < 600);
        });
        QStringList captions;
        for (int row = 0; row < sidebar->count(); ++row)
            captions << sidebar->item(row)->text();
        QCOMPARE(captions.size(), 16);

        // What is drawn: every caption in sight whole, all in the list's one
        // font. The widest caption in the face the test gets is scrolled
        // into sight.
        const QFontMetricsF metrics(sidebar->font());
        int widest = 0;
        for (int row = 1; row < sidebar->count(); ++row) {
            if (metrics.horizontalAdvance(captions[row]) >
                metrics.horizontalAdvance(captions[widest]))
                widest = row;
        }
        sidebar->scrollToItem(sidebar->item(widest));
        const QList<DrawnText::Run> runs = DrawnText::Of(sidebar);
        QStringList drawn;
        for (const DrawnText::Run& run : runs) {
            drawn << run.text;
            QCOMPARE(run.font.pointSizeF(), sidebar->font().pointSizeF());
            QVERIFY(run.font.bold());
        }
        QVERIFY2(drawn.contains(captions[widest]), qPrintable(drawn.join(" | ")));
        QCOMPARE(drawn, captions.mid(captions.indexOf(drawn.value(0)), drawn.size()));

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

        // Each text is built for the face the test gets, measured in the
        // status line's room: how long a path overflows it depends on the face.
        const auto window = ShownMainWindow();
        QVERIFY(window);
        const QLabel* label = window->lblStatus;
        const QFont design = SystemFont(12, true);
        QCOMPARE(label->font(), design);
        const auto fits = [label, &design](qreal points) {
            return [label, design, points](const QString& text) {
                return FitsRoom(label, text, design, points);
            };
        };
        const auto overflows = [&fits](qreal points) {
            return [fits = fits(points)](const QString& text) { return !fits(text); };
        };

        const QString profile = QStringLiteral("Story profile updated.");
        QVERIFY(fits(14)(profile));
        QTest::newRow("short text")
            << profile << profile << profile << true << true << QString() << design;

        // The shortest path too long for the room at 12 and at 14 pt, the
        // sizes its rows are set at; it must fit at 9 pt, the smallest.
        const QString fittingEnd = QStringLiteral("Story.Mythfolio");
        const QString fitting =
            FirstText([&fittingEnd](int folders) { return NewPathText(folders, fittingEnd); },
                      [&overflows](const QString& text) {
                          return overflows(12)(text) && overflows(14)(text);
                      });
        QVERIFY2(!fitting.isEmpty() && fits(9)(fitting),
                 qPrintable("no path that overflows at 12 pt fits at 9 pt in " + TextFace()));
        QTest::newRow("path that fits a smaller size")
            << fitting << kNewPrefix << fittingEnd << true << false << QString() << design;

        // The shortest path that does not fit even at 8 pt: more lines than the room holds.
        const QString fileName = QDir::separator() + QStringLiteral("Story Bible.Mythfolio");
        const QString deepPath =
            FirstText([](int folders) { return NewPathText(folders, "Story Bible.Mythfolio"); },
                      overflows(8));
        QVERIFY2(!deepPath.isEmpty(), "no path overflows at 8 pt");
        QTest::newRow("path of more than three lines")
            << deepPath << kNewPrefix << fileName << false << false << QString() << design;

        const QString failure = FirstText(FailureText, overflows(8));
        QVERIFY2(!failure.isEmpty(), "no failure overflows at 8 pt");
        QTest::newRow("long text without a path") << failure << kFailurePrefix << "the last page."
                                                  << false << false << QString() << design;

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
        // The shortest path that does not fit the room even at 8 pt, and
        // does at 8 pt when the room is 900 px wider.
        const QFont design = label->font();
        const int wider = label->contentsRect().width() + 900;
        const QString text = FirstText(
            [](int folders) { return NewPathText(folders, "Story.Mythfolio"); },
            [label, &design](const QString& text) { return !FitsRoom(label, text, design, 8); });
        QVERIFY2(!text.isEmpty() && FitsRoom(label, text, design, 8, wider),
                 qPrintable("no path overflows at 8 pt and fits when widened in " + TextFace()));
        window->SetStatus(text);
        QCOMPARE(ShownToolTip(label), text);

        window->resize(window->width() + 900, window->height());
        WaitUntil([label] { return label->width() == 438 + 900; });
        QCOMPARE(label->contentsRect().width(), wider);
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
