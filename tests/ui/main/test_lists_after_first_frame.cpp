// The program's main window creates its sixteen section lists, hidden until a
// mythfolio is open, only after its first frame, so that it shows sooner;
// once there, they are the lists of a window that made them at once.
#include "../../app/MainWindowHarness.h"

#include "support/TempMythfolio.h"

#include <QHeaderView>
#include <QPointer>

namespace {

// What a person can tell of each list: its page, whether it shows, its fonts
// and its captions.
QStringList DescribeLists(winMain& window)
{
    QStringList lists;
    for (SectionList* list : window.mSectionLists) {
        QStringList captions;
        for (int column = 0; column < list->columnCount(); ++column)
            captions << list->headerItem()->text(column);
        lists << QStringLiteral("%1 on page %2, hidden %3, font %4, header font %5: %6")
                     .arg(list->objectName())
                     .arg(window.tabSections->indexOf(list->parentWidget()))
                     .arg(list->isHidden())
                     .arg(list->font().toString(), list->header()->font().toString(),
                          captions.join(QLatin1Char('|')));
    }
    return lists;
}

// The lists and buttons in the order Tab goes through them.
QStringList TabOrder(winMain& window)
{
    QStringList names;
    QWidget* widget = window.btnAdd;
    do {
        const QString name = widget->objectName();
        if ((name.startsWith(QLatin1String("lst")) || name.startsWith(QLatin1String("btn"))) &&
            !names.contains(name))
            names << name;
        widget = widget->nextInFocusChain();
    } while (widget != window.btnAdd);
    return names;
}

} // namespace

class TestListsAfterFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FileTypeGroup1::Build();
        FileDialog::setTestMode(true);
        MessageBox::setTestMode(true);
    }

    void listsFollowTheFirstFrame()
    {
        const std::unique_ptr<winMain> atOnce = NewMainWindow();
        QPointer<winMain> window = winMain::instance();
        QVERIFY(window->mSectionLists.isEmpty());
        window->show();
        QVERIFY(WaitUntilExposed(window));
        WaitUntil([&window] { return window->mSectionLists.size() == 16; });
        QCOMPARE(DescribeLists(*window), DescribeLists(*atOnce));
        QCOMPARE(TabOrder(*window), TabOrder(*atOnce));
        delete window;
    }

    void mythfolioOpenedBeforeTheFirstFrame()
    {
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        QPointer<winMain> window = winMain::instance();
        QVERIFY(window->mSectionLists.isEmpty());
        LoadThroughMenu(*window, file.path());
        QCOMPARE(MessageBox::shownMessages(), QStringList());
        QCOMPARE(window->mSectionLists.size(), 16);
        QVERIFY(!window->lstWorlds->isHidden());
        QCOMPARE(RowTexts(window->lstWorlds, 0).first(), QString("Aether"));

        // The first frame then leaves the lists as they are.
        window->show();
        QVERIFY(WaitUntilExposed(window));
        QCoreApplication::processEvents();
        QCOMPARE(window->lstWorlds->topLevelItemCount(), 1);
        QVERIFY(!window->lstWorlds->isHidden());
        delete window;
    }
};

QTEST_MAIN(TestListsAfterFirstFrame)
#include "test_lists_after_first_frame.moc"
