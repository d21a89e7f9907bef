// The sixteen section lists: their array, headers and visibility.
#include "ui/main/winMain.h"

#include "data/MythfolioSupport.h"
#include "ui/main/SectionList.h"
#include "ui/main/SectionViews.h"

void winMain::ConfigureLists()
{
    // Held by section number, which is not the order the lists are created in.
    mSectionLists = QVector<SectionList*>(MythfolioSupport::kSectionCount, nullptr);
    for (const SectionViews::View& view : SectionViews::All()) {
        SectionList* list = this->*view.list;
        mSectionLists[view.section] = list;
        list->RemoveAllRows();
        list->setVisible(false);
        list->setHeaderLabels(SectionViews::Headers(view));
    }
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
