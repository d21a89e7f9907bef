/*
 * Checks the question Delete asks about a selected world, answered once with each button. Real
 * message boxes are switched on just for the click, and the WhenShown callback records the box's
 * icon, text and informative text, then clicks the button named by the data row. The row count
 * left in the file tells whether the answer was honoured: Delete removes the world, Cancel keeps
 * it.
 */
#include "MainWindowHarness.h"

#include "support/TempMythfolio.h"
#include "support/WindowHarness.h"

#include <QAbstractButton>
#include <QMessageBox>

// The question Delete asks, as the person sees it.
class TestDeleteConfirmation : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { FileTypeGroup1::Build(); }

    void askedWithTheWarningIcon_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qint64>("worldsLeft");
        QTest::newRow("Delete") << "Delete" << qint64(0);
        QTest::newRow("Cancel") << "Cancel" << qint64(1);
    }
    void askedWithTheWarningIcon()
    {
        QFETCH(QString, button);
        QFETCH(qint64, worldsLeft);
        TempMythfolio file;
        file.insert("INSERT INTO Worlds (Name) VALUES ('Aether')");
        auto window = NewMainWindow();
        LoadThroughMenu(*window, file.path());
        ChooseSection(*window, 0);
        SelectRow(window->lstWorlds, 0);
        // Test mode must be off before the click so a real box appears for WhenShown; it is
        // switched back on right after the click, so later dialogs are faked again.
        MessageBox::setTestMode(false);

        bool shown = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text, explanation;
        WhenShown([&](QMessageBox* box) {
            shown = true;
            icon = box->icon();
            text = box->text();
            explanation = box->informativeText();
            // Only the button whose label matches the row's text is clicked, and that answer
            // decides the expected worldsLeft.
            for (QAbstractButton* candidate : box->buttons()) {
                if (candidate->text() == button)
                    candidate->click();
            }
        });
        QTest::mouseClick(window->btnDelete, Qt::LeftButton);
        MessageBox::setTestMode(true);

        QVERIFY(shown);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(text, QString("Delete World?"));
        QCOMPARE(
            explanation,
            QString("Are you sure you want to delete \"Aether\"? This action cannot be undone."));
        // The rows are counted straight from the file, not from the window's list.
        QCOMPARE(file.count("Worlds"), worldsLeft);
    }
};

QTEST_MAIN(TestDeleteConfirmation)
#include "test_delete_confirmation.moc"
