/*
 * Builds the link manager: a label naming the source entry, a pair of pickers for the target
 * section and target entry, fields for a relationship label and notes, and a list of the source's
 * existing links. EditLinks stores the source and the connection, fills the pickers and the list,
 * then runs the window modally. Each add or delete is written to Entry_Links at once and followed
 * by a reload of the list, so the list shows the table as it stands after the change. Choosing a
 * section refills the entry picker from that section's table. Each list row carries its link ID
 * for deletion.
 */
#include "ui/links/winLinkManager.h"

#include "data/DatabaseFailure.h"
#include "data/MythfolioSupport.h"
#include "ui/common/Fonts.h"
#include "ui/common/OneLineCellDelegate.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <cstdint>

using namespace MythfolioSupport;

namespace {

// Window size; the controls end at x 740, which leaves a 20-pixel margin at the right of this
// 760-pixel width.
constexpr int kWidth = 760;
constexpr int kHeight = 620;
// Sections 13 to 15 can hold the source of a link but are never offered as targets.
constexpr qint64 kLastTargetSection = 12;
// QComboBox::addItem stores its data under Qt::UserRole, so itemData(row, kTagRole) reads back the
// section number or record ID. The list rows keep their link ID under the same role.
constexpr int kTagRole = Qt::UserRole;

// Joins a fixed ASCII prefix with the exception's message, which is decoded as UTF-8.
QString FailureText(const char* prefix, const std::exception& failure)
{
    return QLatin1String(prefix) + QString::fromUtf8(failure.what());
}

} // namespace

winLinkManager::winLinkManager(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Manage Links"), kWidth, kHeight);
    CreateControls();
}

// --- controls ----------------------------------------------------------------

void winLinkManager::CreateControls()
{
    QLabel* sourceTitle =
        AddLabel("lblSourceTitle", QStringLiteral("Selected Entry"), QRect(20, 20, 160, 20));
    sourceTitle->setFont(SystemFont(14, true));
    // Left empty here and filled by EditLinks; it is two lines high and wraps, so a long entry
    // name stays inside the window.
    QLabel* sourceValue = AddLabel("lblSourceValue", QString(), QRect(20, 46, 720, 40));
    sourceValue->setWordWrap(true);
    sourceValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    AddLabel("lblTargetSection", QStringLiteral("Target Section"), QRect(20, 100, 160, 20));
    QComboBox* sections = AddPopup("popupTargetSection", QString(), QRect(20, 122, 300, 24));
    // This fires on every index change, including those caused by clear() and setCurrentIndex;
    // LoadTargetSections blocks it while it refills the popup.
    connect(sections, &QComboBox::currentIndexChanged, this,
            &winLinkManager::popupTargetSection_SelectionChanged);
    AddLabel("lblTargetRecord", QStringLiteral("Target Entry"), QRect(340, 100, 160, 20));
    AddPopup("popupTargetRecord", QString(), QRect(340, 122, 400, 24));

    AddLabel("lblRelationship", QStringLiteral("Relationship Label"), QRect(20, 160, 200, 20));
    QLineEdit* relationship = AddTextField("txtRelationship", QRect(20, 182, 720, 24));
    relationship->setPlaceholderText(QStringLiteral("ally, origin, appears in, belongs to..."));

    AddLabel("lblNotes", QStringLiteral("Notes"), QRect(20, 220, 200, 20));
    AddTextArea("txtNotes", QRect(20, 242, 720, 70), true);

    QPushButton* add = AddButton("btnAddLink", QStringLiteral("Add Link"), QRect(650, 322, 90, 30));
    connect(add, &QPushButton::clicked, this, &winLinkManager::btnAddLink_Pressed);
    AddLinkList();
    QPushButton* remove =
        AddButton("btnDeleteLink", QStringLiteral("Delete Link"), QRect(650, 370, 90, 30));
    connect(remove, &QPushButton::clicked, this, &winLinkManager::btnDeleteLink_Pressed);
    QPushButton* close = AddButton("btnClose", QStringLiteral("Close"), QRect(660, 580, 80, 30));
    connect(close, &QPushButton::clicked, this, &winLinkManager::btnClose_Pressed);

    // Return adds a link; Escape and a window-manager close are the Close button.
    SetDialogButtons(add, close);
    // Measured once the buttons' roles are set, as a default button's label
    // may be narrower.
    FitButtonCaptions({add, remove, close}, SystemFont(12));
}

void winLinkManager::AddLinkList()
{
    // The list is built here rather than by an Add helper; its object name is the one that
    // lstLinks() looks up.
    auto* list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("lstLinks"));
    list->setFont(SystemFont(12));
    list->setGeometry(20, 370, 620, 220);
    list->setColumnCount(4);
    // Four blank captions give the header its four columns; LoadLinks sets the real captions on
    // each load.
    list->setHeaderLabels({QString(), QString(), QString(), QString()});
    list->setItemDelegate(new OneLineCellDelegate(list));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    // With no horizontal scroll bar, the columns must fit inside the 620-pixel width.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->header()->setSectionsMovable(false);
    // Column widths as percentages of the list's width, truncated by integer division: 620 gives
    // 124, 173, 136 and 186 pixels, which is 619 in all.
    const int percents[] = {20, 28, 22, 30};
    for (int column = 0; column < 4; ++column)
        list->header()->resizeSection(column, list->width() * percents[column] / 100);
    connect(list, &QTreeWidget::itemSelectionChanged, this,
            &winLinkManager::lstLinks_SelectionChanged);
}

// --- handlers ----------------------------------------------------------------

void winLinkManager::popupTargetSection_SelectionChanged() { LoadTargetRecords(); }
void winLinkManager::btnAddLink_Pressed() { AddLink(); }
// A change of selection only enables or disables Delete Link.
void winLinkManager::lstLinks_SelectionChanged() { UpdateButtons(); }
void winLinkManager::btnDeleteLink_Pressed() { RemoveSelectedLink(); }
void winLinkManager::btnClose_Pressed() { CloseWindow(); }

// --- entry -------------------------------------------------------------------

bool winLinkManager::EditLinks(SQLite::Database* db, qint64 section, qint64 recordID,
                               const QString& displayText)
{
    // The source is stored before anything is loaded, because LoadLinks, AddLink and InsertLink
    // all read these members.
    mDB = db;
    mSourceSection = section;
    mSourceRecordID = recordID;
    mSourceDisplayName = displayText;
    lblSourceValue()->setText(SectionPluralName(section) + QStringLiteral(": ") + displayText);
    // The sections are filled first, because that call also fills the entry picker for the first
    // section.
    LoadTargetSections();
    LoadLinks();
    UpdateButtons();
    // ShowModal returns once the window closes. Every change has already been written by then, so
    // true is returned whatever the user did.
    ShowModal();
    return true;
}

// --- link list ---------------------------------------------------------------

void winLinkManager::LoadLinks()
{
    QTreeWidget* list = lstLinks();
    // clear() removes the rows but not the header, so the captions are set here on each load.
    list->clear();
    list->setHeaderLabels({QStringLiteral("Section"), QStringLiteral("Target"),
                           QStringLiteral("Relationship"), QStringLiteral("Notes")});
    // With no connection, the list keeps only its captions.
    if (!mDB)
        return;
    try {
        SQLite::Statement query(*mDB, "SELECT ID, Target_Section, Target_Record_ID, Link_Label, "
                                      "Notes FROM Entry_Links WHERE Source_Section = ? AND "
                                      "Source_Record_ID = ? ORDER BY Target_Section, "
                                      "Target_Record_ID");
        // SQLiteCpp parameter indexes start at 1.
        query.bind(1, static_cast<int64_t>(mSourceSection));
        query.bind(2, static_cast<int64_t>(mSourceRecordID));
        while (query.executeStep()) {
            const qint64 targetSection = query.getColumn("Target_Section").getInt64();
            const qint64 targetRecordID = query.getColumn("Target_Record_ID").getInt64();
            // The target's name comes from DisplayNameForRecord, called once for each link row.
            auto* row = new QTreeWidgetItem(QStringList{
                SectionPluralName(targetSection),
                DisplayNameForRecord(mDB, targetSection, targetRecordID),
                ColumnText(query.getColumn("Link_Label")), ColumnText(query.getColumn("Notes"))});
            // The link's ID is stored on column 0; RemoveSelectedLink reads it back from there.
            row->setData(0, kTagRole, qint64(query.getColumn("ID").getInt64()));
            list->addTopLevelItem(row);
        }
    } catch (const std::exception& e) {
        // Rows added before the failure stay in the list.
        ShowMessage(FailureText("Unable to load links: ", e));
    }
}

int winLinkManager::SelectedLinkRow() const
{
    const QList<QTreeWidgetItem*> selected = lstLinks()->selectedItems();
    // With single selection there is at most one selected row; -1 means none is selected.
    return selected.isEmpty() ? -1 : lstLinks()->indexOfTopLevelItem(selected.first());
}

void winLinkManager::UpdateButtons() { btnDeleteLink()->setEnabled(SelectedLinkRow() >= 0); }

// --- target choices ----------------------------------------------------------

void winLinkManager::LoadTargetSections()
{
    QComboBox* sections = popupTargetSection();
    {
        // Filled quietly and loaded once below, so a failing load reports once.
        const QSignalBlocker quiet(sections);
        sections->clear();
        // This adds 13 items, for sections 0 to 12. Each item's data is its section number, and
        // that number is what the code reads later, not the row index.
        for (qint64 section = 0; section <= kLastTargetSection; ++section)
            sections->addItem(SectionPluralName(section), section);
        // With signals blocked, this does not trigger LoadTargetRecords; the call below loads the
        // entry picker exactly once.
        sections->setCurrentIndex(0);
    }
    LoadTargetRecords();
}

void winLinkManager::LoadTargetRecords()
{
    QComboBox* records = popupTargetRecord();
    // The picker is cleared first, so a skipped or failed load leaves it empty instead of showing
    // entries from the previous section.
    records->clear();
    const int chosen = popupTargetSection()->currentIndex();
    // The index is -1 when the section popup is empty.
    if (chosen < 0 || !mDB)
        return;
    const qint64 section = popupTargetSection()->itemData(chosen, kTagRole).toLongLong();
    const QString table = TableNameForSection(section);
    const QString column = DisplayNameColumnForSection(section);
    // A section with no table or no display column leaves the entry picker empty, and AddLink then
    // refuses to add a link.
    if (table.isEmpty() || column.isEmpty())
        return;
    try {
        // SQLite cannot bind table or column names, so both are joined into the statement text.
        // Sorting uses the DisplayName alias.
        SQLite::Statement query(*mDB, ("SELECT ID, " + column + " AS DisplayName FROM " + table +
                                       " ORDER BY DisplayName")
                                          .toStdString());
        while (query.executeStep())
            records->addItem(ColumnText(query.getColumn("DisplayName")),
                             qint64(query.getColumn("ID").getInt64()));
    } catch (const std::exception& e) {
        ShowMessage(FailureText("Unable to load target entries: ", e));
    }
    if (records->count() > 0)
        records->setCurrentIndex(0);
}

// --- adding and removing -----------------------------------------------------

void winLinkManager::AddLink()
{
    if (!mDB)
        return;
    const int sectionRow = popupTargetSection()->currentIndex();
    const int recordRow = popupTargetRecord()->currentIndex();
    // A popup with no items has index -1, for example when the target section has no entries.
    if (sectionRow < 0 || recordRow < 0) {
        ShowMessage(QStringLiteral("Choose a target section and target entry."));
        return;
    }
    const qint64 targetSection = popupTargetSection()->itemData(sectionRow, kTagRole).toLongLong();
    const qint64 targetRecordID = popupTargetRecord()->itemData(recordRow, kTagRole).toLongLong();
    const QString label = Trimmed(txtRelationship());
    const QString notes = Trimmed(txtNotes());
    // Data that is missing or not a number reads as 0, and an ID below 1 is refused.
    if (targetRecordID < 1) {
        ShowMessage(QStringLiteral("Choose a valid target entry."));
        return;
    }
    // Only a link to the same section and the same ID is refused; the same ID in another section
    // is allowed.
    if (targetSection == mSourceSection && targetRecordID == mSourceRecordID) {
        ShowMessage(QStringLiteral("An entry can not link to itself."));
        return;
    }
    try {
        InsertLink(targetSection, targetRecordID, label, notes);
    } catch (const std::exception& e) {
        // DatabaseFailure::Describe is given the connection as well as the exception to build the
        // message. The fields keep their text, so the user can try again.
        ShowMessage(QStringLiteral("Unable to add link: ") + DatabaseFailure::Describe(e, *mDB));
        return;
    }
    // The label and notes are cleared only after a successful insert.
    txtRelationship()->clear();
    txtNotes()->clear();
    LoadLinks();
    // The reload drops any selection, so Delete Link must follow it.
    UpdateButtons();
}

void winLinkManager::InsertLink(qint64 targetSection, qint64 targetRecordID, const QString& label,
                                const QString& notes)
{
    // The source comes from the members set in EditLinks. The label and notes may be empty
    // strings.
    SQLite::Statement insert(*mDB, "INSERT INTO Entry_Links (Source_Section, Source_Record_ID, "
                                   "Target_Section, Target_Record_ID, Link_Label, Notes) "
                                   "VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, static_cast<int64_t>(mSourceSection));
    insert.bind(2, static_cast<int64_t>(mSourceRecordID));
    insert.bind(3, static_cast<int64_t>(targetSection));
    insert.bind(4, static_cast<int64_t>(targetRecordID));
    insert.bind(5, StatementText(label));
    insert.bind(6, StatementText(notes));
    insert.exec();
}

void winLinkManager::RemoveSelectedLink()
{
    if (!mDB)
        return;
    const int row = SelectedLinkRow();
    if (row < 0)
        return;
    // The link ID that LoadLinks stored on the row's first column.
    const qint64 linkID = lstLinks()->topLevelItem(row)->data(0, kTagRole).toLongLong();
    // A row without a valid ID is skipped without a message.
    if (linkID < 1)
        return;
    try {
        SQLite::Statement remove(*mDB, "DELETE FROM Entry_Links WHERE ID = ?");
        remove.bind(1, static_cast<int64_t>(linkID));
        remove.exec();
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to delete link: ") + DatabaseFailure::Describe(e, *mDB));
        return;
    }
    // The reload clears the selection, so UpdateButtons disables Delete Link again.
    LoadLinks();
    UpdateButtons();
}
