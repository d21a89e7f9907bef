#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <map>
#include <utility>

class PdfCanvas;

struct PdfMargins {
    double left = 36;
    double top = 36;
    double right = 36;
    double bottom = 36;
};

// Lays text out from the top of a page downwards: lines with greedy word wrap,
// paragraphs, label/value pairs and gaps, starting a new page whenever the
// next line or gap does not fit above the bottom margin.
class PdfLayout {
public:
    PdfLayout(PdfCanvas& canvas, const PdfMargins& margins, double lineSpacing);

    // The baseline of the next line, in points from the top edge.
    double Y() const { return mY; }
    double LineSpacing() const { return mLineSpacing; }

    // Page-break test before something of `height` is placed at the cursor.
    void PDFEnsureSpace(double height);
    void PDFAddSpacer(double height);
    void PDFDrawSingleLine(const QString& text, double fontSize, bool bold, bool underline);
    void PDFWriteWrappedLine(const QString& text, double fontSize, bool bold, bool underline);
    void PDFWriteParagraph(const QString& text, double fontSize, bool bold, bool underline);
    // "label:" in bold, then the value below it; nothing for a blank value.
    void PDFWriteLabelValue(const QString& label, const QString& value, double fontSize);

private:
    double UsableWidth() const;
    double MeasureText(const QString& text, double fontSize, bool bold);
    void WriteWrappedLine(QStringView text, double fontSize, bool bold, bool underline);
    // How many of `words`, from `next` on, still fit on the line after
    // `pending`, each after one blank.
    qsizetype WordsThatFit(const QString& pending, const QList<QStringView>& words, qsizetype next,
                           double fontSize, bool bold);
    // A word's width alone, and whether it is written in the Latin alphabets
    // only (no tab, no control character, no right-to-left or joining
    // script), so that its width on a line is its width alone.
    struct KnownWord {
        double width = 0;
        bool plain = false;
    };
    // Measured once per font while the word is among the words kept.
    KnownWord MeasureWord(QStringView word, double fontSize, bool bold);
    double WordWidth(QStringView word, double fontSize, bool bold);
    // The width one blank adds between two plain words ending and starting
    // with these letters, kerning on either side of it included.
    double BlankBetween(QChar before, QChar after, double fontSize, bool bold);
    // Draws the leading pieces of a word too wide for a line, cut between
    // characters, and returns the piece that still fits on a line.
    QString BreakOverlongWord(QStringView word, double fontSize, bool bold, bool underline);
    // The index into `ends` of the last character from `first` on whose piece
    // of `word`, from `start`, fits on a line.
    qsizetype LastFittingCharacter(const QString& word, qsizetype start,
                                   const QList<qsizetype>& ends, qsizetype first, double fontSize,
                                   bool bold);

    PdfCanvas& mCanvas;
    PdfMargins mMargins;
    double mLineSpacing;
    double mY;
    std::map<std::pair<double, bool>, QHash<QString, KnownWord>> mWordWidths;
    std::map<std::pair<double, bool>, QHash<quint32, double>> mBlankWidths;
};
