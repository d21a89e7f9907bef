#pragma once

#include "data/FileTypeGroup1.h"
#include "support/Waiting.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/main/SectionList.h"
#include "ui/main/winMain.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// A main window driven through the dialog and message seams: no dialog or
// message box is ever shown.
inline std::unique_ptr<winMain> NewMainWindow()
{
    FileTypeGroup1::Build();
    FileDialog::setTestMode(true);
    FileDialog::clear();
    MessageBox::setTestMode(true);
    MessageBox::clearShown();
    return std::make_unique<winMain>();
}

// File > Load Mythfolio on `path`, answered by the file dialog seam.
inline void LoadThroughMenu(winMain& window, const QString& path)
{
    FileDialog::setNextFileName(path);
    window._FileLoadMythfolio_Action();
}

// Selects a section the way a click on the sidebar does.
inline void ChooseSection(winMain& window, int section)
{
    window.lstSidebar->setCurrentRow(section);
}

// Runs the event loop until the main window's poll of the tab panel has run
// once more, however long a busy machine takes to get there.
inline void WaitForTabPoll(winMain& window)
{
    QSignalSpy ticks(window.mTabMonitor, &QTimer::timeout);
    WaitUntil([&] { return !ticks.isEmpty(); });
}

inline void SelectRow(SectionList* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }

inline QStringList RowTexts(SectionList* list, int row)
{
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column)
        texts << list->CellTextAt(row, column);
    return texts;
}
