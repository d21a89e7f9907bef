#pragma once

#include <QString>
#include <QList>

// Open and save dialogs, replaceable by tests. An empty result means the
// person cancelled.
class FileDialog {
public:
    static QString GetSaveFileName(const QString& title, const QString& suggestedName,
                                   const QString& filter);
    static QString GetOpenFileName(const QString& title, const QString& filter);

    // --- for tests -------------------------------------------------------
    // In test mode no dialog is shown: each call takes the next queued name
    // (an empty name, or none queued, is a cancel) and is recorded.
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
