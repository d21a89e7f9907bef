// The sixteen section lists: their array, headers and visibility.
#include "ui/main/winMain.h"

#include "ui/main/SectionList.h"

void winMain::ConfigureLists()
{
    mSectionLists = {lstWorlds,       lstLocations,        lstCharacters,
                     lstTimeline,     lstPlotPoints,       lstWorldRules,
                     lstInteractions, lstInventory,        lstGoal,
                     lstTheme,        lstConstant,         lstCultureSociety,
                     lstLoreHistory,  lstMagicScienceTech, lstMetaProduction,
                     lstOtherFiles};
    for (SectionList* list : mSectionLists) {
        if (!list)
            continue;
        list->RemoveAllRows();
        list->setVisible(false);
    }

    const QStringList structured = {"Title", "Subcategory", QString(), "Summary"};
    auto structuredHeaders = [&structured](const QString& focus) {
        QStringList headers = structured;
        headers[2] = focus;
        return headers;
    };
    lstWorlds->setHeaderLabels({"Name", "System / Galaxy", "Lore Summary"});
    lstLocations->setHeaderLabels({"Name", "World", "Geography", "Climate", "Culture Notes"});
    lstCharacters->setHeaderLabels(
        {"Name", "Role", "Home World", "Physical Description", "Profile"});
    lstTimeline->setHeaderLabels({"Event", "Date", "Order", "Description"});
    lstPlotPoints->setHeaderLabels({"Title", "Act", "POV", "Summary"});
    lstWorldRules->setHeaderLabels({"Category", "Rule", "Effect", "Limitations"});
    lstInteractions->setHeaderLabels({"Character 1", "Character 2", "Relationship", "Status"});
    lstInventory->setHeaderLabels({"Item", "Owner", "Location", "Notes"});
    lstGoal->setHeaderLabels(structuredHeaders("Owner / Scope"));
    lstTheme->setHeaderLabels(structuredHeaders("Question / Lens"));
    lstConstant->setHeaderLabels(structuredHeaders("Anchor / Usage"));
    lstCultureSociety->setHeaderLabels(structuredHeaders("Power / Influence"));
    lstLoreHistory->setHeaderLabels(structuredHeaders("Era / Source"));
    lstMagicScienceTech->setHeaderLabels(structuredHeaders("Mechanic / Scope"));
    lstMetaProduction->setHeaderLabels(structuredHeaders("Story Role"));
    lstOtherFiles->setHeaderLabels({"File Name", "Description", "Location"});
}

void winMain::UpdateListVisibility(qint64 section)
{
    // Every list follows whether a file is open; the tab panel shows the one
    // of the current section.
    Q_UNUSED(section);
    for (SectionList* list : mSectionLists) {
        if (list)
            list->setVisible(mDB != nullptr);
    }
}
