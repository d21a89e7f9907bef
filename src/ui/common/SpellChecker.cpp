/*
 * Loads the en_US hunspell files and the hunspell library once, when instance is first called, and
 * lets SpellHighlighter underline every word the checker rejects in each block Qt rehighlights. If
 * either file, the library or any of the three functions is missing, the handle stays null,
 * IsAvailable is false and nothing is underlined.
 */
#include "ui/common/SpellChecker.h"

#include <hunspell/hunspell.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCharFormat>

#include <dlfcn.h>

namespace {

// Looks a name up in a library opened with dlopen and casts its address to the function type; the
// result is null when the name is not found.
template <typename Function> Function LibraryFunction(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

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
    if (!QFile::exists(aff) || !QFile::exists(dic))
        return;
    // Loaded at the first check rather than with the program, whose start
    // checks no spelling; kept until the program ends.
    void* library = dlopen(MYTHFOLIO_HUNSPELL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    const auto create = LibraryFunction<decltype(&Hunspell_create)>(library, "Hunspell_create");
    mSpell = LibraryFunction<decltype(&Hunspell_spell)>(library, "Hunspell_spell");
    mDestroy = LibraryFunction<decltype(&Hunspell_destroy)>(library, "Hunspell_destroy");
    // A handle is created only when all three functions were found, so IsCorrect and the
    // destructor can call mSpell and mDestroy whenever mHunspell is set.
    if (create && mSpell && mDestroy)
        mHunspell = create(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
}

SpellChecker::~SpellChecker()
{
    if (mHunspell)
        mDestroy(mHunspell);
}

bool SpellChecker::IsCorrect(const QString& word) const
{
    if (!mHunspell || word.isEmpty())
        return true;
    return mSpell(mHunspell, word.toStdString().c_str()) != 0;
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
        // The typographic apostrophe becomes a plain one only in the word that is checked, so
        // "don’t" is looked up as "don't" while the underline still spans the text as typed.
        word.replace(QChar(0x2019), QLatin1Char('\''));
        if (!checker.IsCorrect(word))
            setFormat(match.capturedStart(), match.capturedLength(), misspelt);
    }
}
