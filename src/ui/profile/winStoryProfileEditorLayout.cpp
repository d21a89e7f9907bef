// The story profile window's frame and its 28 controls: five cards stacked
// top to bottom, each with a title, a prompt and its input, then Cancel and
// Save. Positions are window coordinates; the window has a fixed size.
#include "ui/profile/winStoryProfileEditor.h"

#include "ui/common/Fonts.h"
#include "ui/profile/RoundedRectangle.h"
#include "ui/profile/StoryProfileVocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <utility>

namespace {

const int kWindowWidth = 760;
const int kWindowHeight = 820;

const int kCardLeft = 20;
const int kCardWidth = 720;
const int kCardHeight = 118;
const int kVoiceStyleCardHeight = 196;
const int kContentLeft = 36;
const int kContentWidth = 684;

const QColor kCardBorder(0xD9, 0xD9, 0xD9);
const QColor kCardFill(0xF6, 0xF7, 0xF9);
const QColor kTitleText(0x1C, 0x1C, 0x1C);
const QColor kPromptText(0x4A, 0x4A, 0x4A);

} // namespace

winStoryProfileEditor::winStoryProfileEditor(QWidget* parent) : EditorWindow(parent)
{
    ConfigureFrame(QStringLiteral("Genre and Tone/Voice"), kWindowWidth, kWindowHeight);
    CreateControls();
    SetDialogButtons(btnSave(), btnCancel());
}

void winStoryProfileEditor::CreateControls()
{
    CreateCard("rctPrimaryTone", 20, kCardHeight);
    CreateCardTitle("lblPrimaryToneTitle", "Primary Narrative Tone", 20);
    CreateCardPrompt("lblPrimaryTonePrompt", "Choose the dominant emotional feel of the book.", 20);
    CreatePopupMenu("pmPrimaryTone", 20);

    CreateCard("rctEnvironmentalMood", 148, kCardHeight);
    CreateCardTitle("lblEnvironmentalMoodTitle", "Environmental Mood", 148);
    CreateCardPrompt("lblEnvironmentalMoodPrompt", "Set the atmospheric 'vibe' of the setting.",
                     148);
    CreatePopupMenu("pmEnvironmentalMood", 148);

    CreateCard("rctVoiceStyle", 276, kVoiceStyleCardHeight);
    CreateVoiceStyleStatus(276);
    CreateCardTitle("lblVoiceStyleTitle", "Voice Style", 276);
    CreateCardPrompt("lblVoiceStylePrompt",
                     QStringLiteral("Define the writing 'DNA' and texture. Select up to %1 "
                                    "layered modifiers.")
                         .arg(StoryProfileVocabulary::kVoiceStyleLimit),
                     276);
    CreateVoiceStyleBoxes(276);

    CreateCard("rctNarrativePacing", 484, kCardHeight);
    CreateCardTitle("lblNarrativePacingTitle", "Narrative Pacing", 484);
    CreateCardPrompt("lblNarrativePacingPrompt", "Set the 'Clock Speed' of the story progression.",
                     484);
    CreatePopupMenu("pmNarrativePacing", 484);

    CreateCard("rctGenre", 612, kCardHeight);
    CreateCardTitle("lblGenreTitle", "Genre", 612);
    CreateCardPrompt("lblGenrePrompt", "Choose a genre from the list or type your own.", 612);
    CreateGenreBox(612);

    CreateButtons();
}

void winStoryProfileEditor::SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void winStoryProfileEditor::CreateCard(const QString& name, int top, int height)
{
    auto* card = new RoundedRectangle(this);
    card->setObjectName(name);
    card->SetBorderColour(kCardBorder);
    card->SetFillColour(kCardFill);
    card->SetCornerSize(10);
    card->SetBorderThickness(1);
    card->setGeometry(kCardLeft, top, kCardWidth, height);
}

void winStoryProfileEditor::CreateCardTitle(const QString& name, const QString& text, int cardTop)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    SetTextColour(label, kTitleText);
    label->setGeometry(kContentLeft, cardTop + 12, 260, 24);
    // In a system face wider than the label allows, the title is made
    // smaller rather than cut off at its edge.
    label->setFont(LargestFittingFont(SystemFont(15, true), [label, &text](const QFont& font) {
        return NeedOf(QFontMetricsF(font).horizontalAdvance(text), label->width());
    }));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void winStoryProfileEditor::CreateCardPrompt(const QString& name, const QString& text, int cardTop)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    SetTextColour(label, kPromptText);
    label->setGeometry(kContentLeft, cardTop + 40, kContentWidth, 34);
    label->setFont(SystemFont(12));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
}

void winStoryProfileEditor::CreatePopupMenu(const QString& name, int cardTop)
{
    auto* popup = new QComboBox(this);
    popup->setObjectName(name);
    popup->setGeometry(kContentLeft, cardTop + 76, kContentWidth, 28);
    popup->setFont(SystemFont(12));
    popup->setCurrentIndex(-1);
}

void winStoryProfileEditor::CreateVoiceStyleStatus(int cardTop)
{
    // The only control whose parent is a card; placed at window x 40.
    RoundedRectangle* card = rctVoiceStyle();
    auto* label = new QLabel(card);
    label->setObjectName("lblVoiceStyleStatus");
    label->setGeometry(QRect(QPoint(40, cardTop + 165) - card->pos(), QSize(300, 20)));
    label->setFont(SystemFont(12, true));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);
    // It opens as the count of a window with no style checked.
    ShowVoiceStyleStatus(label, 0);
}

void winStoryProfileEditor::CreateVoiceStyleBoxes(int cardTop)
{
    const auto& styles = StoryProfileVocabulary::VoiceStyles();
    for (int i = 0; i < styles.size(); ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(styles[i].boxName);
        // The card is light whatever the system's appearance: keep captions dark on it.
        SetTextColour(box, kTitleText);
        const bool leftColumn = i % 2 == 0;
        box->setGeometry(leftColumn ? kContentLeft : 388, cardTop + 80 + (i / 2) * 30,
                         leftColumn ? 320 : 332, 20);
        box->setFont(SystemFont(12));
        box->setText(styles[i].caption);
        box->setChecked(false);
    }
    ConnectVoiceStyleBoxes();
    FitVoiceStyleCaptions();
}

void winStoryProfileEditor::ConnectVoiceStyleBoxes()
{
    // The boxes share one body; each still reaches it through its own handler.
    using Window = winStoryProfileEditor;
    using Box = QCheckBox* (Window::*)() const;
    using Handler = void (Window::*)(QCheckBox*);
    const std::pair<Box, Handler> handlers[] = {
        {&Window::ckbVoiceConversational, &Window::ckbVoiceConversational_ValueChanged},
        {&Window::ckbVoiceFormalAcademic, &Window::ckbVoiceFormalAcademic_ValueChanged},
        {&Window::ckbVoiceDescriptivePoetic, &Window::ckbVoiceDescriptivePoetic_ValueChanged},
        {&Window::ckbVoiceMinimalist, &Window::ckbVoiceMinimalist_ValueChanged},
        {&Window::ckbVoiceIrreverentSnarky, &Window::ckbVoiceIrreverentSnarky_ValueChanged},
        {&Window::ckbVoiceAtmospheric, &Window::ckbVoiceAtmospheric_ValueChanged},
    };
    for (const auto& [accessor, handler] : handlers) {
        QCheckBox* box = (this->*accessor)();
        connect(box, &QCheckBox::toggled, this,
                [this, box, handler = handler] { (this->*handler)(box); });
    }
}

void winStoryProfileEditor::FitVoiceStyleCaptions()
{
    // The boxes' widths leave little room: where the system font is wider than
    // they allow, the six captions shrink together rather than being cut off.
    const QVector<QCheckBox*> boxes = VoiceStyleCheckBoxes();
    const auto setFont = [&boxes](const QFont& font) {
        for (QCheckBox* box : boxes)
            box->setFont(font);
    };
    setFont(LargestFittingFont(SystemFont(12), [&boxes, &setFont](const QFont& candidate) {
        // A box measures its caption, indicator and margins in its own font.
        setFont(candidate);
        qreal need = 0;
        for (const QCheckBox* box : boxes)
            need = qMax(need, NeedOf(box->sizeHint().width(), box->width()));
        return need;
    }));
}

void winStoryProfileEditor::CreateGenreBox(int cardTop)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName("cmbGenre");
    combo->setGeometry(kContentLeft, cardTop + 76, kContentWidth, 28);
    combo->setFont(SystemFont(12));
    combo->setEditable(true);
    // Typing neither adds a row nor completes from the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // A stored genre must come back whole, however long it is.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    combo->lineEdit()->setPlaceholderText(QString());
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void winStoryProfileEditor::CreateButtons()
{
    auto* cancel = new QPushButton(this);
    cancel->setObjectName("btnCancel");
    cancel->setGeometry(404, 760, 150, 32);
    cancel->setFont(SystemFont(12));
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, [this, cancel] { btnCancel_Pressed(cancel); });

    auto* save = new QPushButton(this);
    save->setObjectName("btnSave");
    save->setGeometry(570, 760, 150, 32);
    save->setFont(SystemFont(12, true));
    save->setText(QStringLiteral("Save"));
    connect(save, &QPushButton::clicked, this, [this, save] { btnSave_Pressed(save); });
}
