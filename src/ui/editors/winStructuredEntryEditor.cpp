#include "ui/editors/winStructuredEntryEditor.h"

#include "data/MythfolioSupport.h"
#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <climits>
#include <cstdint>
#include <stdexcept>

using namespace MythfolioSupport;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kMargin = 20;
constexpr int kInputWidth = 600;

void SetColors(QWidget* widget, QPalette::ColorRole textRole, bool whiteBackground)
{
    QPalette palette = widget->palette();
    if (whiteBackground)
        palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(textRole, Qt::black);
    widget->setPalette(palette);
}

std::string Utf8(const QString& text) { return text.toStdString(); }

} // namespace

winStructuredEntryEditor::winStructuredEntryEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Structured Entry"), kWidth, kHeight);
    CreateControls();
    SetDialogButtons(btnSave(), btnCancel());
}

// --- controls ----------------------------------------------------------------

void winStructuredEntryEditor::CreateControls()
{
    AddLabel("lblCategory", QStringLiteral("Subcategory"), 20);
    AddField("txtCategory", 42);
    AddLabel("lblTitle", QStringLiteral("Title"), 80);
    AddField("txtTitle", 102);
    AddLabel("lblFocus", QStringLiteral("Focus"), 140);
    AddField("txtFocus", 162);
    AddLabel("lblSummary", QStringLiteral("Summary"), 200);
    AddArea("txtSummary", 222, 100);
    AddLabel("lblDetails", QStringLiteral("Details"), 334);
    AddArea("txtDetails", 356, 130);
    QPushButton* save = AddButton("btnSave", QStringLiteral("Save"), 440, 90);
    connect(save, &QPushButton::clicked, this, &winStructuredEntryEditor::btnSave_Pressed);
    QPushButton* cancel = AddButton("btnCancel", QStringLiteral("Cancel"), 540, 80);
    connect(cancel, &QPushButton::clicked, this, &winStructuredEntryEditor::btnCancel_Pressed);
}

QLabel* winStructuredEntryEditor::AddLabel(const char* name, const QString& text, int top)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    SetColors(label, QPalette::WindowText, false);
    label->setFont(SystemFont(12));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(kMargin, top, 200, 20);
    return label;
}

QLineEdit* winStructuredEntryEditor::AddField(const char* name, int top)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    SetColors(field, QPalette::Text, true);
    field->setFont(SystemFont(0));
    field->setMaxLength(INT_MAX);
    field->setGeometry(kMargin, top, kInputWidth, 24);
    return field;
}

QPlainTextEdit* winStructuredEntryEditor::AddArea(const char* name, int top, int height)
{
    auto* area = new QPlainTextEdit(this);
    area->setObjectName(QLatin1String(name));
    SetColors(area, QPalette::Text, true);
    area->setFont(SystemFont(0));
    area->setTabChangesFocus(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setGeometry(kMargin, top, kInputWidth, height);
    SpellHighlighter::Attach(area);
    return area;
}

QPushButton* winStructuredEntryEditor::AddButton(const char* name, const QString& caption, int left,
                                                 int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setFont(SystemFont(12));
    button->setGeometry(left, 500, width, 30);
    return button;
}

QLabel* winStructuredEntryEditor::lblCategory() const { return findChild<QLabel*>("lblCategory"); }
QLineEdit* winStructuredEntryEditor::txtCategory() const
{
    return findChild<QLineEdit*>("txtCategory");
}
QLabel* winStructuredEntryEditor::lblTitle() const { return findChild<QLabel*>("lblTitle"); }
QLineEdit* winStructuredEntryEditor::txtTitle() const { return findChild<QLineEdit*>("txtTitle"); }
QLabel* winStructuredEntryEditor::lblFocus() const { return findChild<QLabel*>("lblFocus"); }
QLineEdit* winStructuredEntryEditor::txtFocus() const { return findChild<QLineEdit*>("txtFocus"); }
QLabel* winStructuredEntryEditor::lblSummary() const { return findChild<QLabel*>("lblSummary"); }
QPlainTextEdit* winStructuredEntryEditor::txtSummary() const
{
    return findChild<QPlainTextEdit*>("txtSummary");
}
QLabel* winStructuredEntryEditor::lblDetails() const { return findChild<QLabel*>("lblDetails"); }
QPlainTextEdit* winStructuredEntryEditor::txtDetails() const
{
    return findChild<QPlainTextEdit*>("txtDetails");
}
QPushButton* winStructuredEntryEditor::btnSave() const
{
    return findChild<QPushButton*>("btnSave");
}
QPushButton* winStructuredEntryEditor::btnCancel() const
{
    return findChild<QPushButton*>("btnCancel");
}

// --- handlers ----------------------------------------------------------------

void winStructuredEntryEditor::btnSave_Pressed()
{
    if (!SaveEntry())
        return;
    mSaved = true;
    CloseWindow();
}

void winStructuredEntryEditor::btnCancel_Pressed()
{
    mSaved = false;
    CloseWindow();
}

// --- entry -------------------------------------------------------------------

bool winStructuredEntryEditor::EditEntry(SQLite::Database* db, qint64 section, qint64 recordID)
{
    mDB = db;
    mSectionID = section;
    // Only the structured tables have these five columns: any other section
    // gets no table, so the window can never write into a foreign one.
    mTableName = IsStructuredSection(section) ? TableNameForSection(section) : QString();
    mRecordID = recordID;
    mSaved = false;

    ConfigureForSection();
    const QString name = SectionSingularName(mSectionID);
    if (recordID != 0) {
        setWindowTitle(QStringLiteral("Edit ") + name);
        if (!LoadEntry())
            return false;
    } else {
        setWindowTitle(QStringLiteral("New ") + name);
        ClearEntry();
    }
    ShowModal();
    return mSaved;
}

void winStructuredEntryEditor::ConfigureForSection()
{
    lblCategory()->setText(StructuredSubcategoryLabel(mSectionID));
    lblTitle()->setText(QStringLiteral("Title"));
    lblFocus()->setText(StructuredFieldThreeLabel(mSectionID));
    lblSummary()->setText(QStringLiteral("Summary"));
    lblDetails()->setText(QStringLiteral("Details"));
    txtCategory()->setPlaceholderText(StructuredExampleText(mSectionID));
    txtTitle()->setPlaceholderText(SectionSingularName(mSectionID));
    setWindowTitle(SectionSingularName(mSectionID));
}

void winStructuredEntryEditor::ClearEntry()
{
    txtCategory()->clear();
    txtTitle()->clear();
    txtFocus()->clear();
    txtSummary()->clear();
    txtDetails()->clear();
}

// A stored entry that cannot be read is not shown as an empty form, which a
// save would then write over the real one.
bool winStructuredEntryEditor::LoadEntry()
{
    if (!mDB || mRecordID == 0 || mTableName.isEmpty())
        return true;
    try {
        SQLite::Statement query(*mDB, "SELECT Title, Subcategory, Focus, Summary, Details FROM " +
                                          Utf8(mTableName) + " WHERE ID = ?");
        query.bind(1, static_cast<int64_t>(mRecordID));
        if (!query.executeStep())
            return true;
        txtTitle()->setText(ColumnText(query.getColumn(0)));
        txtCategory()->setText(ColumnText(query.getColumn(1)));
        txtFocus()->setText(ColumnText(query.getColumn(2)));
        SetAreaText(txtSummary(), ColumnText(query.getColumn(3)));
        SetAreaText(txtDetails(), ColumnText(query.getColumn(4)));
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to load entry: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool winStructuredEntryEditor::SaveEntry()
{
    if (!mDB || mTableName.isEmpty())
        return false;
    const QString title = txtTitle()->text().trimmed();
    if (title.isEmpty()) {
        ShowMessage(QStringLiteral("A title is required."));
        txtTitle()->setFocus();
        return false;
    }
    try {
        WriteEntry(title, txtCategory()->text().trimmed(), txtFocus()->text().trimmed(),
                   AreaText(txtSummary()).trimmed(), AreaText(txtDetails()).trimmed());
        return true;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Unable to save entry: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void winStructuredEntryEditor::WriteEntry(const QString& title, const QString& subcategory,
                                          const QString& focus, const QString& summary,
                                          const QString& details)
{
    const bool isNew = mRecordID == 0;
    SQLite::Statement statement(
        *mDB, isNew ? "INSERT INTO " + Utf8(mTableName) +
                          " (Title, Subcategory, Focus, Summary, Details) VALUES (?, ?, ?, ?, ?)"
                    : "UPDATE " + Utf8(mTableName) +
                          " SET Title = ?, Subcategory = ?, Focus = ?, Summary = ?, Details = ? "
                          "WHERE ID = ?");
    statement.bind(1, Utf8(title));
    statement.bind(2, Utf8(subcategory));
    statement.bind(3, Utf8(focus));
    statement.bind(4, Utf8(summary));
    statement.bind(5, Utf8(details));
    if (!isNew)
        statement.bind(6, static_cast<int64_t>(mRecordID));
    const int changed = statement.exec();
    if (isNew)
        mRecordID = mDB->getLastInsertRowid();
    else if (changed == 0)
        throw std::runtime_error("the record no longer exists.");
}

void winStructuredEntryEditor::ShowMessage(const QString& text)
{
    // Before the window is shown, a message belongs to the window that opened it.
    MessageBox::Show(text, isVisible() ? this : parentWidget());
}
