/*
 * Reads a .docx file through ZipReader. The constructor first parses every .xml and .rels entry
 * only to see whether it is well formed, and stops at the first error. It then walks
 * word/document.xml into paragraphs of runs, with paragraph style, alignment, run text and run
 * properties, plus page margins and the element names directly under w:body. Last it reads
 * word/styles.xml into a map from style id to display name.
 */
#include "support/DocxReader.h"

#include "support/ZipReader.h"

#include <QXmlStreamReader>

namespace {

QString ValueOf(const QXmlStreamReader& xml)
{
    return xml.attributes().value(QStringLiteral("w:val")).toString();
}

// Returns an empty string when the whole part parses, else the part's name with the reader's
// error.
QString CheckXml(const QString& part, const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? part + QStringLiteral(": ") + xml.errorString() : QString();
}

void ReadRunProperty(const QXmlStreamReader& xml, DocxReadRun& run)
{
    const QString name = xml.qualifiedName().toString();
    const QString value = ValueOf(xml);
    if (name == QLatin1String("w:b"))
        run.bold = value.isEmpty() || value == QLatin1String("1") || value == QLatin1String("true");
    else if (name == QLatin1String("w:sz"))
        run.halfPoints = value.toInt();
    else if (name == QLatin1String("w:szCs"))
        run.csHalfPoints = value.toInt();
    else if (name == QLatin1String("w:u"))
        run.underline = value;
}

} // namespace

QString DocxReadParagraph::text() const
{
    QString all;
    for (const DocxReadRun& run : runs)
        all += run.text;
    return all;
}

DocxReader::DocxReader(const QString& path)
{
    ZipReader zip(path);
    if (!zip.isOpen()) {
        error = QStringLiteral("not a zip archive");
        return;
    }
    parts = zip.entryNames();
    for (const QString& part : parts) {
        // Only XML parts are checked; media and other entries are listed in parts but never
        // parsed.
        if (!part.endsWith(QStringLiteral(".xml")) && !part.endsWith(QStringLiteral(".rels")))
            continue;
        error = CheckXml(part, zip.entry(part));
        // On the first malformed part, error is set and the document and styles are left unread.
        if (!error.isEmpty())
            return;
    }
    ReadDocument(zip.entry(QStringLiteral("word/document.xml")));
    ReadStyles(zip.entry(QStringLiteral("word/styles.xml")));
}

void DocxReader::ReadDocument(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    DocxReadParagraph* paragraph = nullptr;
    DocxReadRun* run = nullptr;
    int depth = 0;
    int bodyDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.qualifiedName().toString();
        if (xml.isEndElement()) {
            --depth;
            if (name == QLatin1String("w:p"))
                paragraph = nullptr;
            else if (name == QLatin1String("w:r"))
                run = nullptr;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++depth;
        // depth counts open elements, so bodyChildren gets only the elements one level below
        // w:body, such as w:p, w:tbl or w:sectPr.
        if (name == QLatin1String("w:body"))
            bodyDepth = depth;
        else if (bodyDepth > 0 && depth == bodyDepth + 1)
            bodyChildren << name;

        if (name == QLatin1String("w:p")) {
            paragraphs.append(DocxReadParagraph());
            paragraph = &paragraphs.last();
        } else if (name == QLatin1String("w:r") && paragraph) {
            paragraph->runs.append(DocxReadRun());
            run = &paragraph->runs.last();
        } else if (name == QLatin1String("w:pStyle") && paragraph) {
            paragraph->style = ValueOf(xml);
        } else if (name == QLatin1String("w:jc") && paragraph) {
            paragraph->alignment = ValueOf(xml);
        } else if (name == QLatin1String("w:t") && run) {
            // readElementText consumes the end tag of w:t, which the end-element branch then never
            // sees, so depth is lowered here instead.
            run->text += xml.readElementText(); // also reads the end element
            --depth;
        } else if (name == QLatin1String("w:br") && run) {
            run->text += QLatin1Char('\n');
        } else if (name == QLatin1String("w:tab") && run) {
            run->text += QLatin1Char('\t');
        } else if (name == QLatin1String("w:pgMar")) {
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                margins.insert(attribute.name().toString(), attribute.value().toInt());
        } else if (run) {
            ReadRunProperty(xml, *run);
        }
    }
}

void DocxReader::ReadStyles(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    QString styleId;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.qualifiedName() == QLatin1String("w:style"))
            styleId = xml.attributes().value(QStringLiteral("w:styleId")).toString();
        else if (xml.qualifiedName() == QLatin1String("w:name"))
            styleNames.insert(styleId, ValueOf(xml));
    }
}

QStringList DocxReader::texts() const
{
    QStringList all;
    for (const DocxReadParagraph& paragraph : paragraphs)
        all << paragraph.text();
    return all;
}

// Finds the first paragraph at or after `from` whose joined run text equals `text` exactly, or -1.
int DocxReader::indexOf(const QString& text, int from) const { return texts().indexOf(text, from); }
