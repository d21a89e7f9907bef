#pragma once

#include <QString>
#include <QSyntaxHighlighter>

#include <memory>

class Hunspell;
class QPlainTextEdit;

// The program's one spelling dictionary (en_US from the system's hunspell
// folder). Without a dictionary every word counts as correct.
class SpellChecker {
public:
    static SpellChecker& instance();
    bool IsAvailable() const { return mHunspell != nullptr; }
    bool IsCorrect(const QString& word) const;

    ~SpellChecker();

private:
    SpellChecker();
    std::unique_ptr<Hunspell> mHunspell;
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
