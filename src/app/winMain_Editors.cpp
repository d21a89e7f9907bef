// The windows that the commands open. Each is made fresh for one command and
// gets the open connection; none of them reaches back into the main window.
#include "ui/main/winMain.h"

#include <SQLiteCpp/Database.h>

bool winMain::OpenEditorForSection(qint64 section, qint64 recordID)
{
    Q_UNUSED(section);
    Q_UNUSED(recordID);
    return false;
}

bool winMain::OpenLinkManager(qint64 section, qint64 recordID, const QString& displayText)
{
    Q_UNUSED(section);
    Q_UNUSED(recordID);
    Q_UNUSED(displayText);
    return false;
}

bool winMain::OpenStoryProfile() { return false; }
