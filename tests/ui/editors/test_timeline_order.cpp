/*
 * Tests the Order field of winTimelineEditor. It checks which typed texts are saved as a 64-bit
 * integer, which are refused with a message and focus on the field, that the title is checked
 * first, how stored values are displayed, and where the buttons sit. SaveWithOrder drives one
 * new-event dialog through WhenShown and the name-keyed helpers SetInput, Click and InputText, and
 * returns the focused widget's name. The tests then read the Timeline table. Test mode for
 * MessageBox is set once for the suite, and the record of shown messages is cleared before each
 * test.
 */
#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"
#include "ui/common/MessageBox.h"
#include "ui/editors/winTimelineEditor.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Types a title and the order, presses Save, then closes the window if it is
// still open. Gives where the focus was after Save.
QString SaveWithOrder(TempMythfolio& file, const QString& title, const QString& order, bool* saved)
{
    QString focused;
    WhenShown([&](QDialog* dialog) {
        SetInput(dialog, "txtTitle", title);
        SetInput(dialog, "txtOrder", order);
        Click(dialog, "btnSave");
        // Focus is read only while the window is still visible after Save, which happens only when
        // the save was refused.
        if (dialog->isVisible() && dialog->focusWidget())
            focused = dialog->focusWidget()->objectName();
        if (dialog->isVisible()) {
            // A refused save leaves the Order text exactly as typed, for example "12abc".
            QCOMPARE(InputText(dialog, "txtOrder"), order);
        }
    });
    winTimelineEditor editor;
    *saved = editor.EditTimelineEvent(file.ptr(), 0);
    return focused;
}

} // namespace

class TestTimelineOrder : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { MessageBox::setTestMode(true); }
    void init() { MessageBox::clearShown(); }

    void orderText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        // Accepted texts are blanks (stored as 0), or an optional sign followed by digits, with
        // surrounding blanks trimmed and leading zeros allowed, within the qint64 range. Anything
        // else is refused, including a value one past either bound.
        QTest::newRow("empty") << "" << true << "0";
        QTest::newRow("blanks") << "  " << true << "0";
        QTest::newRow("negative") << "-3" << true << "-3";
        QTest::newRow("padded") << " \t12 " << true << "12";
        QTest::newRow("plus sign") << "+7" << true << "7";
        QTest::newRow("leading zeros") << "007" << true << "7";
        // These are the qint64 limits, 2^63 - 1 and -2^63.
        QTest::newRow("largest") << "9223372036854775807" << true << "9223372036854775807";
        QTest::newRow("smallest") << "-9223372036854775808" << true << "-9223372036854775808";
        QTest::newRow("letters") << "abc" << false << "";
        QTest::newRow("fraction") << "1.5" << false << "";
        QTest::newRow("trailing letters") << "12abc" << false << "";
        QTest::newRow("inner blank") << "1 2" << false << "";
        QTest::newRow("grouped") << "1,000" << false << "";
        QTest::newRow("hexadecimal") << "0x10" << false << "";
        QTest::newRow("too large") << "99999999999999999999" << false << "";
        QTest::newRow("one past largest") << "9223372036854775808" << false << "";
        QTest::newRow("too small") << "-9223372036854775809" << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
    }
    void orderText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        TempMythfolio file;
        bool saved = false;
        const QString focused = SaveWithOrder(file, QStringLiteral("The fall"), typed, &saved);
        QCOMPARE(saved, accepted);
        if (accepted) {
            QCOMPARE(MessageBox::shownMessages(), QStringList());
            // QTEST compares the stored value with the "stored" column, and the typeof check
            // requires an integer rather than text.
            QTEST(file.scalar("SELECT Order_Index FROM Timeline"), "stored");
            QCOMPARE(file.scalar("SELECT typeof(Order_Index) FROM Timeline"),
                     QStringLiteral("integer"));
        } else {
            QCOMPARE(MessageBox::shownMessages(),
                     QStringList{QStringLiteral("Order must be a number.")});
            // On refusal the focus moves to txtOrder and no row is written.
            QCOMPARE(focused, QStringLiteral("txtOrder"));
            QCOMPARE(file.count("Timeline"), 0);
        }
    }

    void titleIsCheckedBeforeOrder()
    {
        TempMythfolio file;
        bool saved = true;
        // Both the title and the order are bad here, yet only the title message appears and focus
        // goes to txtTitle, so the title is validated first.
        const QString focused =
            SaveWithOrder(file, QStringLiteral("   "), QStringLiteral("x"), &saved);
        QVERIFY(!saved);
        QCOMPARE(MessageBox::shownMessages(),
                 QStringList{QStringLiteral("Event title is required.")});
        QCOMPARE(focused, QStringLiteral("txtTitle"));
    }

    void storedOrderShown_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative") << "-3"
                                  << "-3";
        // A NULL order is shown as 0, large values appear without digit grouping, and a NULL date
        // is shown as empty text.
        QTest::newRow("null") << "NULL"
                              << "0";
        QTest::newRow("no grouping") << "1234567"
                                     << "1234567";
        QTest::newRow("largest") << "9223372036854775807"
                                 << "9223372036854775807";
    }
    void storedOrderShown()
    {
        QFETCH(QString, literal);
        TempMythfolio file;
        const qint64 id = file.insert(
            "INSERT INTO Timeline (Event_Title, Event_Date, Description, Order_Index) VALUES "
            "('Dawn', NULL, NULL, " +
            literal.toStdString() + ")");
        QString shown;
        QString date;
        WhenShown([&](QDialog* dialog) {
            shown = InputText(dialog, "txtOrder");
            date = InputText(dialog, "txtDate");
        });
        winTimelineEditor editor;
        // Nothing is saved in this run, so the result is false.
        QVERIFY(!editor.EditTimelineEvent(file.ptr(), id));
        QTEST(shown, "shown");
        QCOMPARE(date, QString());
    }

    void buttonsFitInsideTheWindow()
    {
        winTimelineEditor editor;
        const QRect inside(QPoint(0, 0), editor.size());
        const auto buttons = editor.findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            QVERIFY2(inside.contains(button->geometry()), qPrintable(button->objectName()));
        // QRect::bottom() is top + height - 1, hence the - 1. For example, a height of 300 with
        // btnSave's bottom at 279 gives a margin of 300 - 279 - 1 = 20 pixels.
        QCOMPARE(
            editor.size().height() -
                editor.findChild<QPushButton*>(QStringLiteral("btnSave"))->geometry().bottom() - 1,
            20);
    }
};

QTEST_MAIN(TestTimelineOrder)
#include "test_timeline_order.moc"
