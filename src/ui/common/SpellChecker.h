#pragma once

#include <QString>
#include <QSyntaxHighlighter>

struct Hunhandle;
class QPlainTextEdit;

// The program's one spelling dictionary (en_US from the system's hunspell
// folder), with libhunspell loaded on the first check. Without the library or
// a dictionary every word counts as correct.
class SpellChecker {
public:
    static SpellChecker& instance();
    bool IsAvailable() const { return mHunspell != nullptr; }
    bool IsCorrect(const QString& word) const;

    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

private:
    SpellChecker();

    // libhunspell's own functions, found when it is loaded.
    int (*mSpell)(Hunhandle*, const char*) = nullptr;
    void (*mDestroy)(Hunhandle*) = nullptr;
    Hunhandle* mHunspell = nullptr;
};

// Underlines misspelt words of a text area in red as the person types.
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SpellHighlighter(QTextDocument* document);

    // Turns spell checking on for a multi-line text area.
    static SpellHighlighter* Attach(QPlainTextEdit* area);

protected:
    void highlightBlock(const QString& text) override;
};
