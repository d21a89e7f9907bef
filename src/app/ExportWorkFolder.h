#pragma once

#include <QString>

// Where an export builds its document: a folder beside the target, named
// after it so that a person sees what it is ("Tales.docx.unfinished"), and
// locked for as long as the export runs. The complete document is renamed
// into place, so that it is written once and the old file stays whole until
// then. Whatever an export leaves when it is killed, the next export to the
// same target removes.
class ExportWorkFolder {
public:
    // Makes the folder for an export to `target`. Throws std::runtime_error,
    // or OverwriteRefused where an old file is at the target, with a message
    // that names the target.
    explicit ExportWorkFolder(const QString& target);
    // Removes the folder with anything left in it.
    ~ExportWorkFolder();
    ExportWorkFolder(const ExportWorkFolder&) = delete;
    ExportWorkFolder& operator=(const ExportWorkFolder&) = delete;

    // Where the writer puts the document.
    QString DocumentPath() const;

    // Puts the complete document in place of the target, with the old file's
    // permissions. Throws as the constructor does.
    void Commit();

private:
    // Throws `reason` after the target's name; Refuse throws it as
    // OverwriteRefused where an old file is at the target.
    [[noreturn]] void Fail(const QString& reason) const;
    [[noreturn]] void Refuse(const QString& reason) const;
    void Acquire();

    QString mShownTarget; // as the person chose it
    QString mTarget;      // the file replaced, links followed
    QString mFolder;
    int mLock = -1;
};
