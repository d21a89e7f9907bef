#pragma once

#include "support/WindowHarness.h"
#include "ui/profile/winStoryProfileEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>

// What a person sees in the story profile window: the stored value of each
// popup's chosen row, the checked voice styles and the genre text.
struct StoryProfileState {
    QString tone;
    QString mood;
    QString pacing;
    QStringList voiceStyles;
    QString genre;
};

inline QString ChosenValue(QComboBox* popup)
{
    return popup->currentIndex() < 0 ? QString() : popup->currentData().toString();
}

inline const QStringList& VoiceStyleBoxNames()
{
    static const QStringList names = {"ckbVoiceConversational",    "ckbVoiceFormalAcademic",
                                      "ckbVoiceDescriptivePoetic", "ckbVoiceMinimalist",
                                      "ckbVoiceIrreverentSnarky",  "ckbVoiceAtmospheric"};
    return names;
}

// The stored value a box stands for: its caption up to the description.
inline QString VoiceStyleOf(QCheckBox* box)
{
    return box->text().section(QStringLiteral(" ("), 0, 0);
}

inline StoryProfileState ReadState(winStoryProfileEditor& window)
{
    StoryProfileState state;
    state.tone = ChosenValue(window.pmPrimaryTone());
    state.mood = ChosenValue(window.pmEnvironmentalMood());
    state.pacing = ChosenValue(window.pmNarrativePacing());
    for (const QString& name : VoiceStyleBoxNames()) {
        auto* box = window.findChild<QCheckBox*>(name);
        if (box->isChecked())
            state.voiceStyles << VoiceStyleOf(box);
    }
    state.genre = window.cmbGenre()->currentText();
    return state;
}

// Chooses a popup row the way a person does, by its stored value.
inline void Choose(QComboBox* popup, const QString& value)
{
    popup->setCurrentIndex(popup->findData(value));
}

// Opens a fresh story profile window on db and lets act play the person once
// the modal window is up. Returns what the entry method returned.
inline bool RunStoryProfile(SQLite::Database* db,
                            const std::function<void(winStoryProfileEditor&)>& act)
{
    winStoryProfileEditor window;
    return RunModal([&] { return window.EditStoryProfile(db); },
                    [&](winStoryProfileEditor* shown) { act(*shown); })
        .result;
}
