#include "ui/main/winMain.h"

#include "data/MythfolioSupport.h"

#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/main/EdgeLockLayout.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/SectionList.h"
#include "ui/main/SectionViews.h"
#include "ui/main/StatusLabel.h"

#include <SQLiteCpp/Database.h>

#include <QAbstractButton>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize kDesignSize(1024, 680);
const QSize kMinimumSize(900, 500);
const int kMaximumExtent = 32000;

// The sidebar rows and tab captions: the sections' plural names, in order.
QStringList SectionCaptions()
{
    QStringList captions;
    for (qint64 section = 0; section < MythfolioSupport::kSectionCount; ++section)
        captions << MythfolioSupport::SectionPluralName(section);
    return captions;
}

} // namespace

winMain::winMain(QWidget* parent) : winMain(parent, ListCreation::AtOnce) {}

winMain::winMain(QWidget* parent, ListCreation lists) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("winMain"));
    setMenuBar(MainMenuBar::instance());
    setWindowTitle(QStringLiteral("Zelkaro Mythfolio"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    CreateControls();
    resize(kDesignSize.width(), kDesignSize.height() + menuBar()->sizeHint().height());
    AddMenuHandlers();
    Event_Opening();
    if (lists == ListCreation::AtOnce)
        CreateSectionLists();
}

winMain::~winMain()
{
    // The menu bar is shared and outlives the window.
    if (MainMenuBar* bar = MainMenuBar::instance(); bar->parent() == this)
        bar->setParent(nullptr);
}

winMain* winMain::instance()
{
    static QPointer<winMain> window;
    if (!window) {
        // Its section lists, hidden until a mythfolio is open, cost the
        // start as much as the rest of the window: they follow its first
        // frame, or come at once when a mythfolio is opened before it.
        window = new winMain(nullptr, ListCreation::AfterFirstFrame);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}

void winMain::CreateControls()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(kMinimumSize);
    content->setMaximumSize(kMaximumExtent, kMaximumExtent);
    setCentralWidget(content);
    new EdgeLockLayout(content, kDesignSize, kMinimumSize);
    CreateTabPanel(content);
    CreateStatusAndButtons(content);
    CreateSidebar(content);
}

void winMain::CreateTabPanel(QWidget* content)
{
    tabSections = new QTabWidget(content);
    tabSections->setObjectName(QStringLiteral("tabSections"));
    tabSections->tabBar()->setFont(SystemFont(14, true));
    // Neither the panel nor its tab strip takes the focus, the strip's scroll
    // arrows included: Tab goes from control to control past them.
    tabSections->setFocusPolicy(Qt::NoFocus);
    tabSections->tabBar()->setFocusPolicy(Qt::NoFocus);
    for (QAbstractButton* arrow : tabSections->tabBar()->findChildren<QAbstractButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    tabSections->setDocumentMode(false);
    // Each tab added lays every tab of the hidden strip out again; setting a
    // caption only marks the strip for layout. So the tabs come first.
    const QStringList captions = SectionCaptions();
    for (int tab = 0; tab < captions.size(); ++tab) {
        auto* page = new QWidget();
        auto* pageLayout = new QVBoxLayout(page);
        // Keeps each list 10 px inside the panel's sides and 4 px above its
        // bottom, as the design places it.
        pageLayout->setContentsMargins(8, 6, 8, 2);
        tabSections->addTab(page, QString());
    }
    for (int tab = 0; tab < captions.size(); ++tab) {
        // "&" would otherwise mark a mnemonic and vanish from the tab.
        QString text = captions[tab] + QLatin1Char(' ');
        tabSections->setTabText(tab, text.replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    static_cast<EdgeLockLayout*>(content->layout())
        ->AddLockedWidget(tabSections, QRect(222, 10, 794, 598),
                          Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    tabSections->setCurrentIndex(0);
}

void winMain::CreateSectionLists()
{
    if (!mSectionLists.isEmpty())
        return;
    for (const SectionViews::View& view : SectionViews::All())
        this->*view.list = CreateSectionList(view);
    SetTabOrder();
    ConfigureLists();
    UpdateListVisibility(CurrentSection());
}

SectionList* winMain::CreateSectionList(const SectionViews::View& view)
{
    QWidget* pageWidget = tabSections->widget(int(view.section));
    auto* list = new SectionList(pageWidget);
    list->setObjectName(view.objectName);
    list->setFont(SystemFont(12));
    list->SetColumnWidths(SectionViews::Widths(view));
    pageWidget->layout()->addWidget(list);
    connect(list, &QTreeWidget::itemSelectionChanged, this,
            [this] { RunHandler([this] { DataListSelectionChanged(); }); });
    return list;
}

void winMain::CreateStatusAndButtons(QWidget* content)
{
    auto* layout = static_cast<EdgeLockLayout*>(content->layout());
    lblStatus = new StatusLabel(content);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    QPalette palette = lblStatus->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    lblStatus->setPalette(palette);
    lblStatus->setFont(SystemFont(12, true));
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatus->setFocusPolicy(Qt::NoFocus);
    layout->AddLockedWidget(lblStatus, QRect(10, 620, 438, 40),
                            Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    lblStatus->setText(QStringLiteral("Create or load a mythfolio to begin."));

    btnAdd = CreateButton(content, "btnAdd", "New", 744, 80, QString(), &winMain::HandleAddAction);
    btnEdit = CreateButton(content, "btnEdit", "View/Edit", 834, 80, QString(),
                           &winMain::HandleEditAction);
    btnDelete = CreateButton(content, "btnDelete", "Delete", 924, 80, QString(),
                             &winMain::HandleDeleteAction);
    btnOpen =
        CreateButton(content, "btnOpen", "Open", 654, 80,
                     "Open selected file with default application", &winMain::HandleOpenAction);
    btnLinks = CreateButton(content, "btnLinks", "Links", 564, 80,
                            "Manage links for the selected record", &winMain::HandleLinksAction);
    btnStoryProfile =
        CreateButton(content, "btnStoryProfile", "Genre/Tone", 458, 96,
                     "Edit the story genre and tone/voice", &winMain::HandleStoryProfileAction);
    FitButtonCaptions({btnAdd, btnEdit, btnDelete, btnOpen, btnLinks, btnStoryProfile},
                      SystemFont(12, true));
}

QPushButton* winMain::CreateButton(QWidget* content, const QString& name, const QString& caption,
                                   int left, int width, const QString& toolTip,
                                   void (winMain::*command)())
{
    auto* button = new QPushButton(caption, content);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // A focused button answers Return as in every other window; outside a
    // dialog Qt makes no button auto-default by itself.
    button->setAutoDefault(true);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    static_cast<EdgeLockLayout*>(content->layout())
        ->AddLockedWidget(button, QRect(left, 622, width, 30), Qt::RightEdge | Qt::BottomEdge);
    connect(button, &QPushButton::clicked, this,
            [this, command] { RunHandler([this, command] { (this->*command)(); }); });
    return button;
}

void winMain::CreateSidebar(QWidget* content)
{
    lstSidebar = new QListWidget(content);
    lstSidebar->setObjectName(QStringLiteral("lstSidebar"));
    lstSidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSidebar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstSidebar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstSidebar->setDragDropMode(QAbstractItemView::NoDragDrop);
    lstSidebar->setFocusPolicy(Qt::StrongFocus);
    lstSidebar->addItems(SectionCaptions());
    static_cast<EdgeLockLayout*>(content->layout())
        ->AddLockedWidget(lstSidebar, QRect(10, 10, 200, 600),
                          Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    // Fitted to the design's size now and to the placed size on every resize,
    // as a shorter window may need the vertical scroll bar. The fit starts at
    // the status line's font, which is loaded already; starting at 16 pt
    // would load a face of that size for nothing where the rows need less.
    lstSidebar->setFont(lblStatus->font());
    FitSidebarRows();
    lstSidebar->installEventFilter(this);
    connect(lstSidebar, &QListWidget::itemSelectionChanged, this,
            [this] { RunHandler([this] { SidebarSelectionChanged(lstSidebar); }); });
}

void winMain::FitSidebarRows()
{
    // The rows' fit depends on the list's size alone; showing the window
    // resizes it to the size it was fitted at.
    if (lstSidebar->size() == mSidebarFittedSize)
        return;
    mSidebarFittedSize = lstSidebar->size();
    FitListRows(lstSidebar, SystemFont(16, true));
}

bool winMain::event(QEvent* event)
{
    // Queued: the frame this paint belongs to reaches the screen first.
    if (event->type() == QEvent::Paint && mSectionLists.isEmpty())
        QMetaObject::invokeMethod(this, &winMain::CreateSectionLists, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

bool winMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstSidebar && event->type() == QEvent::Resize)
        FitSidebarRows();
    return QMainWindow::eventFilter(watched, event);
}

void winMain::SetTabOrder()
{
    // Keyboard order by the design's tab indexes (15 to 36); only the list of
    // the shown page takes part, since the others are hidden with their page.
    const QList<QWidget*> order = {btnAdd,
                                   btnEdit,
                                   btnDelete,
                                   lstSidebar,
                                   lstWorlds,
                                   lstLocations,
                                   lstCharacters,
                                   lstTimeline,
                                   lstPlotPoints,
                                   lstWorldRules,
                                   lstInteractions,
                                   lstInventory,
                                   btnOpen,
                                   lstOtherFiles,
                                   lstCultureSociety,
                                   lstLoreHistory,
                                   lstMagicScienceTech,
                                   lstMetaProduction,
                                   btnLinks,
                                   btnStoryProfile,
                                   lstGoal,
                                   lstTheme,
                                   lstConstant};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void winMain::RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        MessageBox::Show(QString::fromUtf8(e.what()), this);
    } catch (...) {
        MessageBox::Show(QStringLiteral("An unexpected error occurred."), this);
    }
}
