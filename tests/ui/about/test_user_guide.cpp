#include "data/MythfolioSupport.h"

#include <QFile>
#include <QtTest>

// Help > Documentation opens "User.html" in the program's own folder.
class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFile guide(MYTHFOLIO_PROGRAM_DIR "/User.html");
        QVERIFY2(guide.open(QIODevice::ReadOnly), "User.html is not beside the built program");
        mGuide = QString::fromUtf8(guide.readAll());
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
            const QString name = MythfolioSupport::SectionPluralName(section).toHtmlEscaped();
            QVERIFY2(mGuide.contains(name), qPrintable(name));
        }
    }

private:
    QString mGuide;
};

QTEST_MAIN(TestUserGuide)
#include "test_user_guide.moc"
