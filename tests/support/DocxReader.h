#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a test needs of one run of an exported document.xml.
struct DocxReadRun {
    QString text; // w:br read as "\n", w:tab as "\t"
    bool bold = false;
    int halfPoints = 0;   // w:sz, 0 when unset
    int csHalfPoints = 0; // w:szCs, 0 when unset
    QString underline;    // w:u's value, empty when unset
};

struct DocxReadParagraph {
    QString style;     // w:pStyle's value
    QString alignment; // w:jc's value
    QList<DocxReadRun> runs;

    // All runs' text joined.
    QString text() const;
};

// Reads a .docx back: its parts, the paragraphs of word/document.xml and the
// body's page margins. `error` is empty when every XML part parsed.
class DocxReader {
public:
    explicit DocxReader(const QString& path);

    QString error;
    QStringList parts;
    QList<DocxReadParagraph> paragraphs;
    // w:pgMar's attributes by local name ("top", "left", ...).
    QMap<QString, int> margins;
    // The body's element names in order, to check that w:sectPr comes last.
    QStringList bodyChildren;
    // The paragraph style identifiers and names that styles.xml defines.
    QMap<QString, QString> styleNames;

    QStringList texts() const;
    // Index of the first paragraph with exactly `text`, or -1.
    int indexOf(const QString& text, int from = 0) const;

private:
    void ReadDocument(const QByteArray& xml);
    void ReadStyles(const QByteArray& xml);
};
