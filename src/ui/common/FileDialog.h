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
    // next queued name as the name the person typed (an empty name, or none
    // queued, is a cancel), and completes it as the dialog does; a name of
    // nothing but dots and blanks is passed over for the next. The question
    // before replacing a file is answered through MessageBox; after a "No"
    // the save dialog takes the next queued name.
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
