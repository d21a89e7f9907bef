#pragma once

#include "app/FileHandle.h"

#include <QString>

#include <functional>
#include <optional>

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
// alone and the export refused; one without the mark is taken for the
// writer's only once it has stayed so for a moment, as another export makes
// its folder before the mark and removes the mark before the folder. An
// export stopped in one of those moments leaves its folder empty and
// without the mark, but with the permissions it was made with, which tell
// it for an export's: such a folder is removed too.
// Removing never enters another disk mounted inside the folder, and the
// mark goes last, so that a folder that could not be removed is still known
// for an export's by the next one.
class ExportWorkFolder {
public:
    // Makes the folder for an export to `target`. Throws std::runtime_error,
    // or OverwriteRefused where the old file at the target is what cannot be
    // replaced, with a message that names the target and says why.
    explicit ExportWorkFolder(const QString& target);
    // Removes the folder with anything left in it, where it can.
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
    // A work folder this export holds: the folder, worked in through its
    // descriptor, and its mark, locked where the disk locks.
    struct HeldFolder {
        FileHandle folder;
        FileHandle mark;
    };

    // What the export was doing when something failed.
    enum class Step {
        CheckOldFile,   // the old file at the target
        MakeFolder,     // mkdir of the work folder
        MarkFolder,     // opening the folder just made and marking it
        LockFolder,     // taking the mark's lock
        LookAtLeftover, // looking at what stands at the folder's name, and its mark
        RemoveLeftover,
        FindDocument,  // the writer's document in the folder
        StoreDocument, // writing it or flushing it to the disk
        ReplaceTarget, // renaming it over the target
        ConfirmStored, // flushing the target's folder
    };

    // What the export found, where the system reported no error.
    enum class Finding {
        NotWritable,   // the old file, by its permissions
        Unmarked,      // a folder without the mark, looked at again and again
        MarkNotAFile,  // a mark that is no plain file
        DiskAtItsName, // a disk mounted at the folder's name
        KeptChanging,  // the folder went or changed each time it was looked at
        NoDocument,    // no plain file of the writer's in the folder
        DiskFilled,    // a writer failed, and its document filled the disk
    };

    // Why a step failed: the system's error, or what the export found.
    struct Cause {
        Cause(int systemError) : error(systemError) {}
        Cause(Finding found) : finding(found) {}
        int error = 0;
        std::optional<Finding> finding;
    };

    void ClaimFolder();
    std::optional<HeldFolder> MarkNewFolder() const;
    std::optional<HeldFolder> HoldLeftover() const;
    bool OpenMark(HeldFolder& leftover) const;
    bool RemoveStoppedExportsFolder(const HeldFolder& leftover) const;
    bool OpenWorkFolder(HeldFolder& held, Step step) const;
    int RemoveHeldFolder(const HeldFolder& held) const;
    bool StandsAtItsName(const HeldFolder& held) const;

    // Throws what failed at `step`, and why, as the reason a writer can act
    // on; the one place that words an export's failure.
    [[noreturn]] void Fail(Step step, Cause cause) const;
    // Throws `reason` after the target's name.
    [[noreturn]] void Fail(const QString& reason) const;
    QString ShownFolder() const;
    QString TargetFolder() const;

    QString mShownTarget; // as the person chose it
    QString mTarget;      // the file replaced, links followed
    QString mFolder;
    QString mDocumentName; // in the folder
    HeldFolder mHeld;
};
