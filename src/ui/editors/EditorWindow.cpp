#include "ui/editors/EditorWindow.h"

#include "ui/common/TextAreaText.h"

#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/common/SpellChecker.h"

#include <SQLiteCpp/Column.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace {

// Fixed colours, the same in light and dark appearance.
void PaintBlackOnWhite(QWidget* input)
{
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    input->setPalette(palette);
}

template <class T> T* Place(T* control, const char* name, const QRect& place, qreal points)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    control->setFont(SystemFont(points));
    return control;
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
}

void EditorWindow::ConfigureFrame(const QString& title, int width, int height)
{
    setWindowTitle(title);
    setFixedSize(width, height);
}

void EditorWindow::SetDialogButtons(QPushButton* saveButton, QPushButton* cancelButton)
{
    // QDialog makes every push button auto-default; only Save may answer Return.
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setAutoDefault(false);
    if (saveButton)
        saveButton->setDefault(true);
    mCancelButton = cancelButton;
}

void EditorWindow::ShowModal()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    exec();
}

void EditorWindow::CloseWindow()
{
    QDialog::done(QDialog::Rejected);
}

void EditorWindow::ShowMessage(const QString& text)
{
    // Before the window is shown (a failed load) the message belongs to the
    // window that opened the editor.
    MessageBox::Show(text, isVisible() ? this : parentWidget());
}

QLabel* EditorWindow::AddLabel(const char* name, const QString& caption, const QRect& place)
{
    auto* label = Place(new QLabel(caption, this), name, place, 12);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QLineEdit* EditorWindow::AddTextField(const char* name, const QRect& place)
{
    auto* field = Place(new QLineEdit(this), name, place, 0);
    // QLineEdit would cut text at 32,767 characters.
    field->setMaxLength(std::numeric_limits<int>::max());
    PaintBlackOnWhite(field);
    return field;
}

QPlainTextEdit* EditorWindow::AddTextArea(const char* name, const QRect& place, bool spellChecking)
{
    auto* area = Place(new QPlainTextEdit(this), name, place, 0);
    area->setTabChangesFocus(false);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintBlackOnWhite(area);
    // The selection shows only while the area has the focus.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);
    if (spellChecking)
        SpellHighlighter::Attach(area);
    return area;
}

QComboBox* EditorWindow::AddPopup(const char* name, const QString& designRow, const QRect& place)
{
    auto* popup = Place(new QComboBox(this), name, place, 0);
    popup->addItem(designRow);
    // Adding the first row selects it; the design state has no row selected.
    popup->setCurrentIndex(-1);
    return popup;
}

QPushButton* EditorWindow::AddButton(const char* name, const QString& caption, const QRect& place)
{
    return Place(new QPushButton(caption, this), name, place, 12);
}

QString EditorWindow::AreaText(const QPlainTextEdit* area) { return TextAreaText(area); }

void EditorWindow::SetAreaText(QPlainTextEdit* area, const QString& text)
{
    SetTextAreaText(area, text);
}

std::string EditorWindow::StatementText(const QString& text)
{
    return text.toStdString();
}

QString EditorWindow::ColumnText(const SQLite::Column& column)
{
    return QString::fromStdString(column.getString());
}

void EditorWindow::reject()
{
    // Escape and the window manager's close both mean "Cancel".
    if (mCancelButton)
        mCancelButton->click();
    else
        QDialog::reject();
}
