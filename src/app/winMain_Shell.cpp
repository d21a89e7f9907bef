// The main window's opening and closing, section navigation, the command
// buttons' states and the status line.
#include "ui/main/winMain.h"

#include "data/MythfolioSupport.h"
#include "ui/main/SectionList.h"

#include <SQLiteCpp/Database.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
// The interval at which the tab index is polled, so a tab change shows up within about 150 ms.
const int kTabPollMilliseconds = 150;
}

// Keeps the window's designed title, which later titles are built on, and selects the first
// section in the sidebar and the tabs.
void winMain::Event_Opening()
{
    mDefaultTitle = windowTitle();
    // The section lists are configured as they are created (CreateSectionLists).

    mSidebarUpdating = true;
    // The guard flag makes SidebarSelectionChanged ignore this change.
    lstSidebar->setCurrentRow(0);
    mSidebarUpdating = false;

    mTabUpdating = true;
    // The guard flag makes TabSelectionChanged ignore this change.
    tabSections->setCurrentIndex(0);
    mTabUpdating = false;

    UpdateListVisibility(0);
    UpdateButtons();
    SetStatus(QStringLiteral("Create or load a mythfolio to begin."));
    // Starts from the current index, so the first poll finds no change.
    mLastTabIndex = tabSections->currentIndex();

    // The tab panel reports no page change of its own that we rely on, so a
    // light poll notices the page the writer chose.
    mTabMonitor = new QTimer(this);
    mTabMonitor->setInterval(kTabPollMilliseconds);
    // The timer is a child of the window, and each tick runs through RunHandler.
    connect(mTabMonitor, &QTimer::timeout, this,
            [this] { RunHandler([this] { MonitorTabChanges(); }); });
    mTabMonitor->start();
}

void winMain::closeEvent(QCloseEvent* event)
{
    Event_Closing();
    event->accept();
}

// The timer is stopped, disconnected and deleted before quitting, so no tick reaches a window that
// is closing; mTabMonitor is set to null so that a second close skips this step.
void winMain::Event_Closing()
{
    if (mTabMonitor) {
        mTabMonitor->stop();
        mTabMonitor->disconnect(this);
        delete mTabMonitor;
        mTabMonitor = nullptr;
    }
    // Quits also while an About or licence window is still open.
    QCoreApplication::quit();
}

// Only a change from the last index it saw calls TabSelectionChanged, which keeps the poll cheap
// on every tick.
void winMain::MonitorTabChanges()
{
    if (!tabSections)
        return;
    const qint64 index = tabSections->currentIndex();
    if (index == mLastTabIndex)
        return;
    mLastTabIndex = index;
    TabSelectionChanged();
}

// Copies the tab's index to the sidebar and records it in mLastTabIndex, so the next poll does not
// report the same change again.
void winMain::TabSelectionChanged()
{
    if (mTabUpdating)
        return;
    const qint64 index = tabSections->currentIndex();
    mLastTabIndex = index;
    mTabUpdating = true;
    lstSidebar->setCurrentRow(int(index));
    mTabUpdating = false;
    UpdateListVisibility(index);
    UpdateButtons();
}

// The sidebar's row is the tab index; with nothing selected, nothing changes.
void winMain::SidebarSelectionChanged(QListWidget* sidebar)
{
    if (mSidebarUpdating)
        return;
    const QList<QListWidgetItem*> selected = sidebar->selectedItems();
    if (selected.isEmpty())
        return;
    const qint64 row = sidebar->row(selected.first());
    mSidebarUpdating = true;
    tabSections->setCurrentIndex(int(row));
    // Recorded here so that the poll does not treat this switch as a change made by the writer.
    mLastTabIndex = row;
    mSidebarUpdating = false;
    UpdateListVisibility(row);
    UpdateButtons();
}

void winMain::DataListSelectionChanged() { UpdateButtons(); }

// The tab index is the section number, so the tab order must match the section numbers.
qint64 winMain::CurrentSection() const { return tabSections->currentIndex(); }

// Null for no current tab (-1) or a tab with no list behind it.
SectionList* winMain::CurrentDataList() const
{
    const qint64 section = CurrentSection();
    if (section < 0 || section >= mSectionLists.size())
        return nullptr;
    return mSectionLists[section];
}

// Add and Story Profile need an open file; Edit, Delete and Links also need a selected row. Open
// is shown whenever a file is open, but enabled only for a selected row in Other Files.
void winMain::UpdateButtons()
{
    const bool hasFile = mDB != nullptr;
    btnAdd->setEnabled(hasFile);
    btnStoryProfile->setEnabled(hasFile);
    SectionList* list = CurrentDataList();
    const bool hasRow = hasFile && list && list->SelectedRowIndex() >= 0;
    btnEdit->setEnabled(hasRow);
    btnDelete->setEnabled(hasRow);
    btnLinks->setEnabled(hasRow);
    const qint64 section = CurrentSection();
    btnOpen->setVisible(hasFile);
    btnOpen->setEnabled(hasRow && section == MythfolioSupport::kOtherFilesSection);
}

void winMain::SetStatus(const QString& text) { lblStatus->setText(text); }
