#pragma once

#include <QList>
#include <QString>

// Open and save dialogs, replaceable by tests. The result is the file that is
// saved or opened: a save dialog gives a name typed without the filter's
// extension that extension, once trailing dots and blanks are dropped, and
// asks before it replaces an existing file; an open dialog takes the file
// under the completed name, with the filter's extensions in order, when the
// typed one does not exist. An empty result means the person cancelled.
class FileDialog {
public:
    static QString GetSaveFileName(const QString& title, const QString& suggestedName,
                                   const QString& filter);
    static QString GetOpenFileName(const QString& title, const QString& filter);

    // --- for tests -------------------------------------------------------
    // In test mode no dialog is shown: each call is recorded and takes the
    // queued names as the names the person types, one after another, until
    // the dialog would close (an empty name, or none queued, is a cancel).
    // Each is taken as the dialog takes it: completed the same way; a folder
    // is entered, and a relative name queued after it is taken there; a
    // name of nothing but dots and blanks is passed over; the question before
    // replacing a file, typed in full or completed, is answered through
    // MessageBox, and after a "No" the next name is taken. A missing file to
    // open is handed back, where the dialog would report it.
    struct Request {
        bool save = false;
        QString title;
        QString suggestedName;
        QString filter;
    };
    static void setTestMode(bool on);
    static void setNextFileName(const QString& path);
    static QList<Request> requests();
    static void clear();
};
