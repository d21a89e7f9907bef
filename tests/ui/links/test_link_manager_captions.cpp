/*
 * Checks, on a window never opened with EditLinks, that the Add, Delete and Close captions are
 * drawn without fault and that the Add caption is not bold. initTestCase stops the run first if
 * the text face is faulty.
 */
#include "support/DrawnCaption.h"
#include "support/TextFace.h"
#include "ui/links/winLinkManager.h"

#include <QPushButton>
#include <QtTest>

class TestLinkManagerCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString fault = TextFaceFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void buttonCaptionsShowWhole()
    {
        winLinkManager window;
        const QList<QPushButton*> buttons = {window.btnAddLink(), window.btnDeleteLink(),
                                             window.btnClose()};
        const QString fault = DrawnCaptionFault(buttons, 12);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!DrawnCaption::Of(buttons.first()).runs.first().font.bold());
    }
};

QTEST_MAIN(TestLinkManagerCaptions)
#include "test_link_manager_captions.moc"
