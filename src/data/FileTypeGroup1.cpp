/*
 * Describes the program's four file kinds and turns one into a Qt file-dialog filter. All four
 * FileType objects live in one function-local Slots struct, filled by MakeType the first time
 * Build runs. The accessors hand out raw pointers into that struct, so those pointers stay valid
 * for the rest of the program. Before Build has run, the accessors return null.
 */
#include "data/FileTypeGroup1.h"

#include <QStringList>

#include <memory>

namespace {

struct Slots {
    std::unique_ptr<FileType> mythfolio, pdf, docx, xlsx;
};

// The function-local static is created on first use, so the accessors can be called at any time
// without an ordering problem; they just see nulls until Build runs.
Slots& Group()
{
    static Slots group;
    return group;
}

// CreatorCode is always left empty; every other field is copied from the UTF-8 arguments.
std::unique_ptr<FileType> MakeType(const char* name, const char* extensions, const char* typeCode,
                                   const char* mime, bool imported, const char* conformsTo,
                                   const char* uti)
{
    auto type = std::make_unique<FileType>();
    type->DisplayName = QString::fromUtf8(name);
    type->Extensions = QString::fromUtf8(extensions);
    type->TypeCode = QString::fromUtf8(typeCode);
    type->CreatorCode = QString();
    type->MimeType = QString::fromUtf8(mime);
    type->Imported = imported;
    type->ConformsTo = QString::fromUtf8(conformsTo);
    type->UniformTypeIdentifier = QString::fromUtf8(uti);
    return type;
}

} // namespace

// Worked example: "*.Mythfolio" stays as it is, its lower-case form "*.mythfolio" differs, and the
// result is "Mythfolio (*.Mythfolio *.mythfolio)". For the PDF, ".pdf" becomes "*.pdf", which has
// no lower-case variant, giving "application/pdf (*.pdf)".
QString FileType::DialogFilter() const
{
    // Every entry stands for "names ending in this extension"; the PDF entry
    // is written without its "*".
    QString pattern = Extensions.startsWith(QLatin1Char('*')) ? Extensions
                                                                : QStringLiteral("*") + Extensions;
    QStringList patterns{pattern};
    // Linux file names are case-sensitive; a mythfolio copied from another
    // system may be spelt in lower case.
    const QString lower = pattern.toLower();
    if (lower != pattern)
        patterns << lower;
    return DisplayName + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QStringLiteral(")");
}

void FileTypeGroup1::Build()
{
    Slots& group = Group();
    // All four slots are filled together, so checking one is enough. A second call would otherwise
    // replace the objects and leave earlier pointers dangling.
    if (group.mythfolio)
        return; // built once; callers hold on to the types
    group.mythfolio = MakeType("Mythfolio", "*.Mythfolio", "", "", true, "public.data", "");
    group.pdf = MakeType("application/pdf", ".pdf", "PDF ", "", true,
                         "public.data, public.composite-content", "com.adobe.pdf");
    group.docx = MakeType("Microsoft Word Document", "*.docx", "",
                          "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
                          false, "public.data", "org.openxmlformats.wordprocessingml.document");
    group.xlsx = MakeType("Microsoft Excel Spreadsheet", "*.xlsx", "",
                          "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                          false, "public.data", "org.openxmlformats.spreadsheetml.sheet");
}

const FileType* FileTypeGroup1::Mythfolio() { return Group().mythfolio.get(); }
const FileType* FileTypeGroup1::Pdf() { return Group().pdf.get(); }
const FileType* FileTypeGroup1::Docx() { return Group().docx.get(); }
const FileType* FileTypeGroup1::Xlsx() { return Group().xlsx.get(); }
