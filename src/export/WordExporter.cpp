/*
 * Turns the database into a Word document: ExportToWord makes a DocxDocument rooted in the
 * target's folder, WriteDocument fills it and Save writes it. Every writer appends at the end, so
 * the order of calls is the order in the document. A section is a 22-point underlined heading,
 * then for each row an 18-point title, its non-empty label/value paragraphs and a blank paragraph.
 */
#include "export/WordExporter.h"

#include "export/DocxDocument.h"
#include "export/ExportSection.h"
#include "export/SectionRecord.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

namespace {

constexpr int kTitleSize = 26;
constexpr int kHeadingSize = 22;
constexpr int kRecordTitleSize = 18;

} // namespace

WordExporter::WordExporter(SQLite::Database& db, const QString& displayName)
    : mDB(db), mDisplayName(displayName)
{
}

void WordExporter::ExportToWord(const QString& path)
{
    // The body waits beside the document, where the export works.
    DocxDocument document(QFileInfo(path).absolutePath());
    WriteDocument(document);
    document.Save(path);
}

void WordExporter::WriteDocument(DocxDocument& document)
{
    // Without a default section, the page margins stay as the document has them.
    if (DocxSection* section = document.DefaultSection()) {
        for (DocxSide side : {DocxSide::Left, DocxSide::Right, DocxSide::Top, DocxSide::Bottom})
            section->SetPageMargin(side, 0.5);
    }
    // Every writer appends at the end, so changing this order changes the document's order.
    WriteTitleBlock(document);
    ExportStoryProfileToWord(document);
    for (const ExportSection& section : ExportSection::All())
        ExportRecordsToWord(document, section);
}

const DocxParagraphStyle* WordExporter::ParagraphStyleByName(const DocxDocument* document,
                                                             const QString& name)
{
    // A null result lets callers fall back on the run size alone to mark titles and headings.
    if (!document || name.isEmpty())
        return nullptr;
    // The first style in the document's order wins, so "heading 1" and "Heading 1" find the same
    // style.
    for (const DocxParagraphStyle& style : document->ParagraphStyles()) {
        if (style.name.compare(name, Qt::CaseInsensitive) == 0)
            return &style;
    }
    return nullptr;
}

void WordExporter::ExportStoryProfileToWord(DocxDocument& document)
{
    const SectionRecord profile = SectionRecord::ReadStoryProfile(mDB);
    AppendHeading(document, profile.title, ParagraphStyleByName(&document, "Heading 1"));
    for (const auto& [label, value] : profile.fields) {
        if (!value.isEmpty())
            AppendLabelValue(document, label, value);
    }
    // The blank paragraph keeps the next section's heading apart from the profile.
    document.AppendParagraph(QString());
}

void WordExporter::ExportStructuredSectionToWord(DocxDocument& document, qint64 section)
{
    ExportRecordsToWord(document, ExportSection::Structured(section));
}

void WordExporter::ExportRecordsToWord(DocxDocument& document, const ExportSection& section)
{
    const DocxParagraphStyle* headingStyle = ParagraphStyleByName(&document, "Heading 1");
    const DocxParagraphStyle* titleStyle = ParagraphStyleByName(&document, "Heading 2");
    AppendHeading(document, section.heading, headingStyle);
    // The try covers preparing the statement and every step, so a failure partway keeps the
    // records already appended and puts the error paragraph after them.
    try {
        SQLite::Statement query(mDB, section.statement);
        while (query.executeStep()) {
            const SectionRecord record = SectionRecord::Read(mDB, query, section);
            AppendSizedParagraph(document, record.title, titleStyle, kRecordTitleSize);
            // An empty value is left out, label and all.
            for (const auto& [label, value] : record.fields) {
                if (!value.isEmpty())
                    AppendLabelValue(document, label, value);
            }
            document.AppendParagraph(QString());
        }
    } catch (const SQLite::Exception& e) {
        AppendErrorParagraph(document, section.errorPrefix + QString::fromUtf8(e.what()));
    }
}

void WordExporter::WriteTitleBlock(DocxDocument& document)
{
    const DocxParagraphStyle* titleStyle = ParagraphStyleByName(&document, "Title");
    const DocxParagraphStyle* subtitleStyle = ParagraphStyleByName(&document, "Subtitle");
    // Both the title and the subtitle use 26 points; the subtitle is left out when there is no
    // display name.
    AppendSizedParagraph(document, QStringLiteral("Mythfolio"), titleStyle, kTitleSize)
        .SetAlignment(DocxAlignment::Center);
    if (!mDisplayName.isEmpty())
        AppendSizedParagraph(document, mDisplayName, subtitleStyle, kTitleSize)
            .SetAlignment(DocxAlignment::Center);
}

void WordExporter::AppendHeading(DocxDocument& document, const QString& text,
                                 const DocxParagraphStyle* style)
{
    AppendSizedParagraph(document, text, style, kHeadingSize, DocxUnderline::Single);
}

DocxParagraph& WordExporter::AppendSizedParagraph(DocxDocument& document, const QString& text,
                                                  const DocxParagraphStyle* style, int points,
                                                  DocxUnderline underline)
{
    // Size and underline go to the first run only; where the paragraph has no first run, only the
    // style applies.
    DocxParagraph& paragraph = document.AppendParagraph(text);
    if (style)
        paragraph.SetStyle(*style);
    if (DocxRun* run = paragraph.Run(0)) {
        run->SetFontSize(points);
        run->SetUnderline(underline);
    }
    return paragraph;
}

void WordExporter::AppendLabelValue(DocxDocument& document, const QString& label,
                                    const QString& value)
{
    DocxParagraph& paragraph = document.AppendParagraph(QString());
    // For example, "Genre" and "Fantasy" give a bold run "Genre: " followed by a plain run
    // "Fantasy".
    paragraph.AppendRun(label + QStringLiteral(": ")).SetBold(true);
    paragraph.AppendRun(value);
}

void WordExporter::AppendErrorParagraph(DocxDocument& document, const QString& text)
{
    // The error text is a plain run with no style and no size, so it reads as body text.
    document.AppendParagraph(QString()).AppendRun(text);
}
