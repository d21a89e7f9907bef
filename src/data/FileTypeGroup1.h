#pragma once

#include <QString>

// One kind of file that the program's file dialogs deal with.
struct FileType {
    QString DisplayName;
    QString Extensions;
    QString TypeCode;
    QString CreatorCode;
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;
    QString UniformTypeIdentifier;

    // The type's text form is its display name.
    QString ToString() const { return DisplayName; }
    // The filter a Qt file dialog takes, such as "Mythfolio (*.Mythfolio *.mythfolio)".
    QString DialogFilter() const;
};

// The data file and the three export formats. Build() runs once at start-up;
// before that every accessor returns null.
class FileTypeGroup1 {
public:
    static void Build();

    static const FileType* Mythfolio();
    static const FileType* Pdf();
    static const FileType* Docx();
    static const FileType* Xlsx();
};
