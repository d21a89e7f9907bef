#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The fixed words of the story profile: the tone, mood and pacing choices,
// the voice styles, the built-in genres and the keywords of the older
// comma-separated tone/voice form. Stored values are what the profile keeps;
// captions are what the window shows.
namespace StoryProfileVocabulary {

struct Choice {
    QString value;
    QString caption;
};

// One voice style: the name of its check box, the value it stores and the
// caption it shows.
struct VoiceStyle {
    const char* boxName;
    QString value;
    QString caption;
};

// The most voice styles a person may check by hand.
constexpr int kVoiceStyleLimit = 3;

// The keywords of one row of an older profile and the stored value they stand for.
struct KeywordRow {
    QStringList keywords;
    QString value;
};

const QVector<Choice>& PrimaryTones();
const QVector<Choice>& EnvironmentalMoods();
const QVector<Choice>& NarrativePacings();

// In the order of the boxes on the card, which is also the order in which
// the chosen styles are stored; the window creates and lists its boxes from
// here.
const QVector<VoiceStyle>& VoiceStyles();

// In their stored order, which is not quite alphabetical.
const QStringList& Genres();

const QVector<KeywordRow>& LegacyToneKeywords();
const QVector<KeywordRow>& LegacyMoodKeywords();
// Values are voice-style stored values.
const QVector<KeywordRow>& LegacyVoiceStyleKeywords();
const QVector<KeywordRow>& LegacyPacingKeywords();

} // namespace StoryProfileVocabulary
