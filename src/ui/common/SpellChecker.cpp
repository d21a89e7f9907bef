#include "ui/common/SpellChecker.h"

#include <hunspell/hunspell.hxx>

#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCharFormat>

SpellChecker& SpellChecker::instance()
{
    static SpellChecker checker;
    return checker;
}

SpellChecker::SpellChecker()
{
    const QString base = QStringLiteral(MYTHFOLIO_HUNSPELL_DIR "/en_US");
    const QString aff = base + QStringLiteral(".aff");
    const QString dic = base + QStringLiteral(".dic");
    if (QFile::exists(aff) && QFile::exists(dic))
        mHunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                               QFile::encodeName(dic).constData());
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::IsCorrect(const QString& word) const
{
    if (!mHunspell || word.isEmpty())
        return true;
    return mHunspell->spell(word.toStdString());
}

SpellHighlighter::SpellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

SpellHighlighter* SpellHighlighter::Attach(QPlainTextEdit* area)
{
    return new SpellHighlighter(area->document());
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    const SpellChecker& checker = SpellChecker::instance();
    if (!checker.IsAvailable())
        return;

    // Words are runs of letters with inner apostrophes ("don't"); numbers and
    // words with digits ("R2D2", "4th") are left alone.
    static const QRegularExpression wordPattern(
        QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}])[\\p{L}\\p{M}]+(?:['’][\\p{L}\\p{M}]+)*"
                       "(?![\\p{L}\\p{M}\\p{N}])"));
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);

    auto matches = wordPattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString word = match.captured();
        word.replace(QChar(0x2019), QLatin1Char('\''));
        if (!checker.IsCorrect(word))
            setFormat(match.capturedStart(), match.capturedLength(), misspelt);
    }
}
