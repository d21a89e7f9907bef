#pragma once

#include "ui/main/StatusLabel.h"

#include <SQLiteCpp/Database.h>

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidgetItem;
class SectionList;

namespace SectionViews {
struct View;
}

// The program's one main window: the sidebar and tab panel of the sixteen
// sections, their lists, the status line and the command buttons. It owns
// the open mythfolio's connection.
class winMain : public QMainWindow {
    Q_OBJECT
public:
    explicit winMain(QWidget* parent = nullptr);
    ~winMain() override;

    // The single main window, created on first use.
    static winMain* instance();

    // --- the current mythfolio ----------------------------------------------
    QString mDatabaseFile;                 // path of the open data file; empty while none is open
    std::unique_ptr<SQLite::Database> mDB; // null while no data file is open
    QString mDefaultTitle;
    qint64 mLastTabIndex = 0;
    QVector<SectionList*> mSectionLists; // by section number, filled as the lists are created
    QTimer* mTabMonitor = nullptr;
    bool mSidebarUpdating = false;
    QSize mSidebarFittedSize; // the sidebar's size when its rows were last fitted
    bool mTabUpdating = false;

    // --- controls, in creation order ------------------------------------------
    QTabWidget* tabSections = nullptr;
    SectionList* lstWorlds = nullptr;
    SectionList* lstLocations = nullptr;
    SectionList* lstCharacters = nullptr;
    SectionList* lstTimeline = nullptr;
    SectionList* lstPlotPoints = nullptr;
    SectionList* lstWorldRules = nullptr;
    SectionList* lstInteractions = nullptr;
    SectionList* lstInventory = nullptr;
    SectionList* lstGoal = nullptr;
    SectionList* lstTheme = nullptr;
    SectionList* lstConstant = nullptr;
    SectionList* lstOtherFiles = nullptr;
    SectionList* lstCultureSociety = nullptr;
    SectionList* lstLoreHistory = nullptr;
    SectionList* lstMagicScienceTech = nullptr;
    SectionList* lstMetaProduction = nullptr;
    StatusLabel* lblStatus = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnLinks = nullptr;
    QPushButton* btnStoryProfile = nullptr;
    QListWidget* lstSidebar = nullptr;

    // --- data file (File > New Mythfolio, File > Load Mythfolio) --------------
    void NewDataFile();
    void LoadDataFile();
    QString GetTheFileName() const;
    QString StoryMetadataValue(const QString& column) const;
    void SetCurrentDatabase(std::unique_ptr<SQLite::Database> db, const QString& dataFile);
    void CloseCurrentDatabase();

    // --- shell ----------------------------------------------------------------
    qint64 CurrentSection() const;
    SectionList* CurrentDataList() const;
    void UpdateButtons();
    void SetStatus(const QString& text);
    void MonitorTabChanges();
    void TabSelectionChanged();
    void SidebarSelectionChanged(QListWidget* sidebar);
    void DataListSelectionChanged();

    // --- commands ---------------------------------------------------------------
    void HandleAddAction();
    void HandleEditAction();
    void HandleDeleteAction();
    void HandleLinksAction();
    void HandleStoryProfileAction();
    void HandleOpenAction();
    bool ConfirmDelete(qint64 section, const QString& recordName);
    QString SectionName(qint64 section) const;

    // The windows the commands open; each returns true when it saved.
    bool OpenEditorForSection(qint64 section, qint64 recordID);
    bool OpenLinkManager(qint64 section, qint64 recordID, const QString& displayText);
    bool OpenStoryProfile();

    // --- menu actions -----------------------------------------------------------
    void AddMenuHandlers();
    bool _FileExportToExcel_Action();
    bool _FileExportToPDF_Action();
    bool _FileExportToWord_Action();
    bool _FileLoadMythfolio_Action();
    bool _FileNewMythfolio_Action();
    bool _HelpAbout_Action();
    bool _HelpDocumentation_Action();
    bool _HelpLicenseAgreement_Action();
    void ExportToWord();
    void ExportToExcel();
    void ExportToPDF();

    // --- section lists ----------------------------------------------------------
    void ConfigureLists();
    void UpdateListVisibility(qint64 section);
    void LoadAllSections();
    void RefreshSection(qint64 section);
    void LoadStructuredSection(qint64 section);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ListCreation { AtOnce, AfterFirstFrame };
    winMain(QWidget* parent, ListCreation lists);

    void CreateControls();
    void CreateTabPanel(QWidget* content);
    // Creates the sixteen section lists, hidden, unless they are there.
    void CreateSectionLists();
    SectionList* CreateSectionList(const SectionViews::View& view);
    void CreateStatusAndButtons(QWidget* content);
    QPushButton* CreateButton(QWidget* content, const QString& name, const QString& caption,
                              int left, int width, const QString& toolTip,
                              void (winMain::*command)());
    void CreateSidebar(QWidget* content);
    void FitSidebarRows();
    void SetTabOrder();
    void Event_Opening();
    void Event_Closing();

    void OpenDataFile(const QString& path, bool create, const QString& successPrefix);
    void LoadSectionList(const SectionViews::View& view);
    void DeleteRecord(qint64 section, qint64 recordID);
    void RefreshAfterChange(qint64 section);

    // Runs one handler; a failure is shown in a message box instead of
    // reaching the event loop.
    void RunHandler(const std::function<void()>& handler);
};
