#pragma once

#include <QString>

#include <functional>

// Where an export builds its document: a folder beside the target, named
// after it so that a person sees what it is ("Tales.docx.unfinished"). The
// complete document is renamed into place, so that it is written once and
// the old file stays whole until then.
//
// The folder bears a mark, a file made inside it with the folder, and the
// export holds a lock on the mark for as long as it runs. A folder at that
// name is removed only when it bears the mark and its lock is free: then an
// export was killed and left it. A folder of the writer's own, or one whose
// export still runs or cannot be told apart from a running one, is left
// alone and the export refused.
class ExportWorkFolder {
public:
    // Makes the folder for an export to `target`. Throws std::runtime_error,
    // or OverwriteRefused where the old file at the target is what cannot be
    // replaced, with a message that names the target and says why.
    explicit ExportWorkFolder(const QString& target);
    // Removes the folder with anything left in it.
    ~ExportWorkFolder();
    ExportWorkFolder(const ExportWorkFolder&) = delete;
    ExportWorkFolder& operator=(const ExportWorkFolder&) = delete;

    // Where the writer puts the document.
    QString DocumentPath() const;

    // Has `write` produce the document at DocumentPath(). Its failure is
    // thrown again naming the target, as "the disk is full" where that is
    // why; an ExportRefused passes as it is.
    void Write(const std::function<void(const QString& path)>& write) const;

    // Puts the complete document in place of the target, with the old file's
    // permissions, and flushes the target's folder, so that the new file is
    // on the disk when this returns. Throws as the constructor does.
    void Commit();

private:
    // Throws `reason` after the target's name; Refuse throws it as
    // OverwriteRefused where an old file is at the target.
    [[noreturn]] void Fail(const QString& reason) const;
    [[noreturn]] void Refuse(const QString& reason) const;
    void Acquire();
    bool MakeFolder();
    void RemoveLeftover();
    void Release();
    // Lets go of the folder and its mark without removing anything.
    void CloseHandles();
    bool HoldsThePaths() const;
    QString ShownFolder() const;
    QString TargetFolder() const;

    QString mShownTarget; // as the person chose it
    QString mTarget;      // the file replaced, links followed
    QString mFolder;
    int mFolderHandle = -1;
    int mMark = -1; // locked while the export runs, where the disk allows it
};
