#include "export/PdfExporter.h"

#include "export/ExportSection.h"
#include "export/PdfInfo.h"
#include "export/PdfLayout.h"
#include "export/PdfPainterCanvas.h"
#include "export/SectionRecord.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>
#include <QPdfWriter>

#include <stdexcept>

namespace {

constexpr double kTitleSize = 26;
constexpr double kHeadingSize = 22;
constexpr double kRecordTitleSize = 14;
constexpr double kFieldSize = 12;
constexpr double kTitleGap = 8;
constexpr double kLineSpacing = 4;

// The file QPdfWriter writes into. The writer ignores failed writes and
// QFile forgets a failure at its next write, so the first one is kept here.
class PdfFile : public QFile {
public:
    using QFile::QFile;

    // Flushes and closes the file; throws with the first failure of any
    // write, the last flush included.
    void Complete()
    {
        if (mFailure.isEmpty() && !flush())
            mFailure = errorString();
        close();
        if (mFailure.isEmpty() && error() != QFileDevice::NoError)
            mFailure = errorString();
        ThrowAnyFailure();
    }

    // Throws the first failure of a write, if one failed.
    void ThrowAnyFailure() const
    {
        if (!mFailure.isEmpty())
            throw std::runtime_error(mFailure.toStdString());
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = QFile::writeData(data, length);
        if (written != length && mFailure.isEmpty())
            mFailure = errorString();
        return written;
    }

private:
    QString mFailure;
};

} // namespace

PdfExporter::PdfExporter(SQLite::Database& db, const QString& dataFileDisplayName)
    : mDB(db), mDisplayName(dataFileDisplayName)
{
}

void PdfExporter::Write(const QString& path)
{
    // The pages go straight into `path` and the information fields are
    // appended to them: a large mythfolio makes a PDF of hundreds of
    // megabytes, which is neither held in memory nor copied.
    PdfFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    try {
        QPdfWriter writer(&file);
        PdfPainterCanvas canvas(writer);
        WriteDocument(canvas);
        canvas.Finish();
    } catch (const std::exception&) {
        // Qt's engine says no more than that a page could not be added; the
        // file knows why (a full disk, say).
        file.ThrowAnyFailure();
        throw;
    }
    file.Complete();
    PdfInfo::SetDocumentInformation(path, QStringLiteral("Zelkaro Mythfolio"), mDisplayName);
}

void PdfExporter::WriteDocument(PdfCanvas& canvas)
{
    PdfLayout layout(canvas, PdfMargins(), kLineSpacing);
    layout.PDFWriteParagraph(QStringLiteral("Mythfolio"), kTitleSize, true, false);
    layout.PDFWriteParagraph(mDisplayName, kTitleSize, false, false);
    layout.PDFAddSpacer(kTitleGap);

    ExportStoryProfileToPDF(layout);
    for (const ExportSection& section : ExportSection::All())
        ExportRecordsToPDF(layout, section);
}

void PdfExporter::ExportStoryProfileToPDF(PdfLayout& layout)
{
    const SectionRecord profile = SectionRecord::ReadStoryProfile(mDB);
    WriteHeading(layout, profile.title);
    for (const auto& [label, value] : profile.fields)
        layout.PDFWriteLabelValue(label, value, kFieldSize);
}

void PdfExporter::ExportRecordsToPDF(PdfLayout& layout, const ExportSection& section)
{
    // The links stand closer together than the records of a section.
    const double gapLines = section.section == ExportSection::kEntryLinks ? 3 : 4;
    WriteHeading(layout, section.heading);
    try {
        SQLite::Statement query(mDB, section.statement);
        while (query.executeStep()) {
            SectionRecord record = SectionRecord::Read(mDB, query, section);
            // Two joined names are trimmed: a missing character leaves the
            // ampersand at the edge, so the title is never blank and every
            // interaction shows up.
            if (section.title.source == ExportSource::CharacterPair)
                record.title = record.title.trimmed();
            layout.PDFWriteParagraph(record.title, kRecordTitleSize, true, false);
            // A blank value writes nothing, label included.
            for (const auto& [label, value] : record.fields)
                layout.PDFWriteLabelValue(label, value, kFieldSize);
            layout.PDFAddSpacer(gapLines * layout.LineSpacing());
        }
    } catch (const SQLite::Exception& e) {
        layout.PDFWriteParagraph(section.errorPrefix + QString::fromUtf8(e.what()), kFieldSize,
                                 false, false);
    }
}

void PdfExporter::WriteHeading(PdfLayout& layout, const QString& heading)
{
    layout.PDFAddSpacer(2 * layout.LineSpacing());
    layout.PDFWriteParagraph(heading, kHeadingSize, true, true);
}
