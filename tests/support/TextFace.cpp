/*
 * Finds the face the application's text actually resolves to. TextFaceFault checks that face
 * against the ones the test run names in the environment and logs which face is in use.
 */
#include "support/TextFace.h"

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QtGlobal>

namespace {

bool SameFace(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString TextFace()
{
    // Fontconfig names a face that more than one foundry makes as
    // "Nimbus Sans [urw]".
    return QFontInfo(QApplication::font())
        .family()
        .remove(QRegularExpression(QStringLiteral("\\s*\\[[^]]*\\]$")));
}

QString TextFaceFault()
{
    const QString face = TextFace();
    const QString bound = qEnvironmentVariable("MYTHFOLIO_TEST_FACE");
    const QString second = qEnvironmentVariable("MYTHFOLIO_TEST_SECOND_FACE");
    qInfo("Text is measured in %s", qPrintable(face));
    // Only a warning: measuring in the second run's face is not wrong here, it just duplicates
    // that run.
    if (!second.isEmpty() && SameFace(face, second))
        qWarning("The machine's default face is %s, the one the second run binds: both runs "
                 "measure in it. scripts/install-deps installs DejaVu Sans, fontconfig's first "
                 "choice.",
                 qPrintable(face));
    // An empty MYTHFOLIO_TEST_FACE binds no face, so any face passes; names are compared without
    // regard to case.
    if (!bound.isEmpty() && !SameFace(face, bound))
        return QStringLiteral("the application's font is drawn in %1, not in %2, the face "
                              "FONTCONFIG_FILE=%3 binds")
            .arg(face, bound, qEnvironmentVariable("FONTCONFIG_FILE"));
    return QString();
}
