/*
 * Produces the XML of every part of the .docx package. The small parts (content types, both
 * relationship files and styles) are built whole by WritePart into byte arrays. The body is
 * streamed through a writer the caller owns: StartDocumentXml once, WriteParagraph for each
 * paragraph, then EndDocumentXml. Every text from the document passes through XmlSafeText, and
 * each run's line feeds and tabs become Word break and tab elements.
 */
#include "export/DocxXml.h"

#include "export/DocxDocument.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <functional>

namespace DocxXml {

namespace {

// Bound to the "w" prefix on the document and styles roots; element names are written with the
// prefix already in them.
const QString kMainNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

void WriteStartDocument(QXmlStreamWriter& xml)
{
    // Writes an XML 1.0 declaration with standalone="yes".
    xml.writeStartDocument(QStringLiteral("1.0"), true);
}

// The buffer writes straight into `bytes`. writeEndDocument closes any element the body lambda
// left open before the bytes are returned.
QByteArray WritePart(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    WriteStartDocument(xml);
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

// Attributes written right after writeEmptyElement belong to it, for example <w:sz w:val="22"/>.
void WriteValueElement(QXmlStreamWriter& xml, const QString& name, const QString& value)
{
    xml.writeEmptyElement(name);
    xml.writeAttribute(QStringLiteral("w:val"), value);
}

bool IsAllowedCharacter(char16_t c)
{
    // Below U+0020, XML 1.0 allows only tab, line feed and carriage return. U+FFFE and U+FFFF are
    // never allowed; surrogates are judged by AllowedLengthAt.
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// How many UTF-16 units the character at `i` takes (2 for a surrogate pair),
// or 0 when XML does not allow it.
qsizetype AllowedLengthAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (!c.isSurrogate())
        return IsAllowedCharacter(c.unicode()) ? 1 : 0;
    // A high surrogate at the end of the text or without a following low surrogate, and any lone
    // low surrogate, count as not allowed and are dropped.
    return c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 0;
}

void WriteRunProperties(QXmlStreamWriter& xml, const DocxRun& run)
{
    // A plain run gets no w:rPr at all and takes the document defaults.
    if (!run.bold() && run.fontSize() == 0 && run.underline() == DocxUnderline::None)
        return;
    xml.writeStartElement(QStringLiteral("w:rPr"));
    if (run.bold())
        xml.writeEmptyElement(QStringLiteral("w:b"));
    if (run.fontSize() > 0) {
        // w:sz counts half-points, so 12 pt becomes "24". szCs gives complex scripts the same
        // size.
        const QString halfPoints = QString::number(run.fontSize() * 2);
        WriteValueElement(xml, QStringLiteral("w:sz"), halfPoints);
        WriteValueElement(xml, QStringLiteral("w:szCs"), halfPoints);
    }
    if (run.underline() == DocxUnderline::Single)
        WriteValueElement(xml, QStringLiteral("w:u"), QStringLiteral("single"));
    xml.writeEndElement();
}

void WriteTextPiece(QXmlStreamWriter& xml, const QString& piece)
{
    // Empty pieces are skipped, so two breaks in a row give no empty w:t between them.
    if (piece.isEmpty())
        return;
    xml.writeStartElement(QStringLiteral("w:t"));
    // Labels end in a blank and values may be blanks alone: keep them.
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(piece);
    xml.writeEndElement();
}

// Line feeds become breaks and tabs tabs; CR LF and a lone CR are one break.
void WriteRunContent(QXmlStreamWriter& xml, const QString& text)
{
    // Trace for "a\r\nb\tc": w:t "a", then w:br (i moves past the \n), w:t "b", w:tab, w:t "c".
    const QString safe = XmlSafeText(text);
    // Pieces are cut out whole between the breaks: most texts are one piece.
    qsizetype start = 0;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        const QChar c = safe.at(i);
        if (c != u'\n' && c != u'\r' && c != u'\t')
            continue;
        WriteTextPiece(xml, safe.mid(start, i - start));
        if (c == u'\t') {
            xml.writeEmptyElement(QStringLiteral("w:tab"));
        } else {
            if (c == u'\r' && i + 1 < safe.size() && safe.at(i + 1) == u'\n')
                ++i;
            xml.writeEmptyElement(QStringLiteral("w:br"));
        }
        start = i + 1;
    }
    // When no break or tab was found, start is still 0 and the whole string is written without a
    // copy.
    WriteTextPiece(xml, start == 0 ? safe : safe.mid(start));
}

void WriteSectionProperties(QXmlStreamWriter& xml, const DocxSection& section)
{
    xml.writeStartElement(QStringLiteral("w:sectPr"));
    xml.writeEmptyElement(QStringLiteral("w:pgSz"));
    xml.writeAttribute(QStringLiteral("w:w"), QString::number(section.pageWidthTwips()));
    xml.writeAttribute(QStringLiteral("w:h"), QString::number(section.pageHeightTwips()));
    xml.writeEmptyElement(QStringLiteral("w:pgMar"));
    xml.writeAttribute(QStringLiteral("w:top"),
                       QString::number(section.marginTwips(DocxSide::Top)));
    xml.writeAttribute(QStringLiteral("w:right"),
                       QString::number(section.marginTwips(DocxSide::Right)));
    xml.writeAttribute(QStringLiteral("w:bottom"),
                       QString::number(section.marginTwips(DocxSide::Bottom)));
    xml.writeAttribute(QStringLiteral("w:left"),
                       QString::number(section.marginTwips(DocxSide::Left)));
    // Header and footer distances of 720 twips are half an inch each (720 / 1440).
    xml.writeAttribute(QStringLiteral("w:header"), QStringLiteral("720"));
    xml.writeAttribute(QStringLiteral("w:footer"), QStringLiteral("720"));
    xml.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    xml.writeEndElement();
}

void WriteRelationship(QXmlStreamWriter& xml, const QString& id, const QString& type,
                       const QString& target)
{
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), id);
    xml.writeAttribute(QStringLiteral("Type"), type);
    xml.writeAttribute(QStringLiteral("Target"), target);
}

void WriteOverride(QXmlStreamWriter& xml, const QString& part, const QString& contentType)
{
    xml.writeEmptyElement(QStringLiteral("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), part);
    xml.writeAttribute(QStringLiteral("ContentType"), contentType);
}

void WriteDefault(QXmlStreamWriter& xml, const QString& extension, const QString& contentType)
{
    xml.writeEmptyElement(QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), extension);
    xml.writeAttribute(QStringLiteral("ContentType"), contentType);
}

// Sets Calibri for all four script slots, a size of 22 half-points (11 pt) and the en-US language;
// paragraph defaults stay empty.
void WriteDocumentDefaults(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("w:docDefaults"));
    xml.writeStartElement(QStringLiteral("w:rPrDefault"));
    xml.writeStartElement(QStringLiteral("w:rPr"));
    xml.writeEmptyElement(QStringLiteral("w:rFonts"));
    for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        xml.writeAttribute(QLatin1String(script), QStringLiteral("Calibri"));
    WriteValueElement(xml, QStringLiteral("w:sz"), QStringLiteral("22"));
    WriteValueElement(xml, QStringLiteral("w:szCs"), QStringLiteral("22"));
    WriteValueElement(xml, QStringLiteral("w:lang"), QStringLiteral("en-US"));
    xml.writeEndElement(); // rPr
    xml.writeEndElement(); // rPrDefault
    xml.writeEmptyElement(QStringLiteral("w:pPrDefault"));
    xml.writeEndElement(); // docDefaults
}

void WriteParagraphStyle(QXmlStreamWriter& xml, const DocxParagraphStyle& style, bool isDefault)
{
    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
    // Only the first style is the default, and only the other styles are based on Normal, so the
    // default must be the Normal style that DocxDocument puts first.
    if (isDefault)
        xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("w:styleId"), XmlSafeText(style.styleId));
    WriteValueElement(xml, QStringLiteral("w:name"), XmlSafeText(style.name));
    if (!isDefault)
        WriteValueElement(xml, QStringLiteral("w:basedOn"), QStringLiteral("Normal"));
    xml.writeEmptyElement(QStringLiteral("w:qFormat"));
    xml.writeEndElement();
}

} // namespace

// Worked example: "A\x01B" stops the scan at index 1 and copies "A". The \x01 is then skipped, and
// the result is "AB".
QString XmlSafeText(const QString& text)
{
    // Nearly every text is clean: hand it back shared, and copy only from the
    // first character that has to go.
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = AllowedLengthAt(text, i);
        if (length == 0)
            break;
        i += length;
    }
    // Qt strings are implicitly shared, so handing back `text` unchanged costs no copy.
    if (i == text.size())
        return text;
    QString safe = text.left(i);
    safe.reserve(text.size());
    while (i < text.size()) {
        const qsizetype length = AllowedLengthAt(text, i);
        if (length > 0)
            safe.append(text.constData() + i, length);
        // A dropped unit still moves i forward by one, so the loop always ends.
        i += qMax<qsizetype>(length, 1);
    }
    return safe;
}

QByteArray ContentTypesXml()
{
    // Files ending in .rels and .xml get a generic type by extension, and the two Overrides give
    // the document and styles parts their WordprocessingML types.
    return WritePart([](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("Types"));
        xml.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        WriteDefault(xml, QStringLiteral("rels"),
                     QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        WriteDefault(xml, QStringLiteral("xml"), QStringLiteral("application/xml"));
        WriteOverride(xml, QStringLiteral("/word/document.xml"),
                      QStringLiteral("application/vnd.openxmlformats-officedocument."
                                     "wordprocessingml.document.main+xml"));
        WriteOverride(
            xml, QStringLiteral("/word/styles.xml"),
            QStringLiteral(
                "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"));
        xml.writeEndElement();
    });
}

QByteArray PackageRelationshipsXml()
{
    return WritePart([](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("Relationships"));
        xml.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
        // Points the package at its main part; the target is relative to the package root.
        WriteRelationship(xml, QStringLiteral("rId1"),
                          kRelationshipsNamespace + QStringLiteral("/officeDocument"),
                          QStringLiteral("word/document.xml"));
        xml.writeEndElement();
    });
}

QByteArray DocumentRelationshipsXml()
{
    return WritePart([](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("Relationships"));
        xml.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
        // Target is relative to word/, the folder of document.xml. Its rId1 is separate from the
        // rId1 in the package relationships.
        WriteRelationship(xml, QStringLiteral("rId1"),
                          kRelationshipsNamespace + QStringLiteral("/styles"),
                          QStringLiteral("styles.xml"));
        xml.writeEndElement();
    });
}

void StartDocumentXml(QXmlStreamWriter& xml)
{
    WriteStartDocument(xml);
    xml.writeStartElement(QStringLiteral("w:document"));
    xml.writeNamespace(kMainNamespace, QStringLiteral("w"));
    xml.writeNamespace(kRelationshipsNamespace, QStringLiteral("r"));
    // w:document and w:body are left open for the paragraphs; only EndDocumentXml closes them.
    xml.writeStartElement(QStringLiteral("w:body"));
}

void WriteParagraph(QXmlStreamWriter& xml, const DocxParagraph& paragraph)
{
    xml.writeStartElement(QStringLiteral("w:p"));
    const bool centred = paragraph.alignment() == DocxAlignment::Center;
    // w:pPr is written only when it has something in it. pStyle is written before jc, the order
    // w:pPr requires.
    if (!paragraph.styleId().isEmpty() || centred) {
        xml.writeStartElement(QStringLiteral("w:pPr"));
        if (!paragraph.styleId().isEmpty())
            WriteValueElement(xml, QStringLiteral("w:pStyle"), XmlSafeText(paragraph.styleId()));
        if (centred)
            WriteValueElement(xml, QStringLiteral("w:jc"), QStringLiteral("center"));
        xml.writeEndElement();
    }
    for (const DocxRun& run : paragraph.runs()) {
        xml.writeStartElement(QStringLiteral("w:r"));
        WriteRunProperties(xml, run);
        WriteRunContent(xml, run.text());
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void EndDocumentXml(QXmlStreamWriter& xml, const DocxSection& section)
{
    // The section properties close the body, after every paragraph.
    WriteSectionProperties(xml, section);
    xml.writeEndElement(); // body
    xml.writeEndElement(); // document
    xml.writeEndDocument();
}

QByteArray StylesXml(const DocxDocument& document)
{
    return WritePart([&document](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("w:styles"));
        xml.writeNamespace(kMainNamespace, QStringLiteral("w"));
        WriteDocumentDefaults(xml);
        bool first = true;
        for (const DocxParagraphStyle& style : document.ParagraphStyles()) {
            // The first style in the document's list gets w:default="1"; all later ones are based
            // on Normal.
            WriteParagraphStyle(xml, style, first);
            first = false;
        }
        xml.writeEndElement();
    });
}

} // namespace DocxXml
