// The windows that the commands open. Each is made fresh for one command and
// gets the open connection; none of them reaches back into the main window.
#include "ui/main/winMain.h"

#include "data/MythfolioSupport.h"
#include "ui/editors/winCharacterEditor.h"
#include "ui/editors/winInteractionEditor.h"
#include "ui/editors/winInventoryEditor.h"
#include "ui/editors/winLocationEditor.h"
#include "ui/editors/winOtherFileEditor.h"
#include "ui/editors/winPlotPointEditor.h"
#include "ui/editors/winStructuredEntryEditor.h"
#include "ui/editors/winTimelineEditor.h"
#include "ui/editors/winWorldEditor.h"
#include "ui/editors/winWorldRuleEditor.h"
#include "ui/links/winLinkManager.h"
#include "ui/profile/winStoryProfileEditor.h"

#include <SQLiteCpp/Database.h>

bool winMain::OpenEditorForSection(qint64 section, qint64 recordID)
{
    SQLite::Database* db = mDB.get();
    switch (section) {
    case 0: return winWorldEditor(this).EditWorld(db, recordID);
    case 1: return winLocationEditor(this).EditLocation(db, recordID);
    case 2: return winCharacterEditor(this).EditCharacter(db, recordID);
    case 3: return winTimelineEditor(this).EditTimelineEvent(db, recordID);
    case 4: return winPlotPointEditor(this).EditPlotPoint(db, recordID);
    case 5: return winWorldRuleEditor(this).EditWorldRule(db, recordID);
    case 6: return winInteractionEditor(this).EditInteraction(db, recordID);
    case 7: return winInventoryEditor(this).EditInventoryItem(db, recordID);
    case 15: return winOtherFileEditor(this).EditOtherFile(db, recordID);
    default:
        if (MythfolioSupport::IsStructuredSection(section))
            return winStructuredEntryEditor(this).EditEntry(db, section, recordID);
        return false;
    }
}

bool winMain::OpenLinkManager(qint64 section, qint64 recordID, const QString& displayText)
{
    return winLinkManager(this).EditLinks(mDB.get(), section, recordID, displayText);
}

bool winMain::OpenStoryProfile() { return winStoryProfileEditor(this).EditStoryProfile(mDB.get()); }
