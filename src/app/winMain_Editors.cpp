// The windows that the commands open. Each is made fresh for one command and
// gets the open connection; none of them reaches back into the main window.
#include "ui/main/winMain.h"

#include "ui/links/winLinkManager.h"
#include "ui/main/SectionViews.h"
#include "ui/profile/winStoryProfileEditor.h"

#include <SQLiteCpp/Database.h>

bool winMain::OpenEditorForSection(qint64 section, qint64 recordID)
{
    const SectionViews::View* view = SectionViews::Find(section);
    return view && view->openEditor(this, mDB.get(), section, recordID);
}

bool winMain::OpenLinkManager(qint64 section, qint64 recordID, const QString& displayText)
{
    return winLinkManager(this).EditLinks(mDB.get(), section, recordID, displayText);
}

bool winMain::OpenStoryProfile() { return winStoryProfileEditor(this).EditStoryProfile(mDB.get()); }
