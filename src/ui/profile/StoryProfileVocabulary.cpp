/*
 * Holds the fixed tables of the story profile. Each function builds its table once, on its first
 * call, as a function-local static and returns a reference to it, so every caller shares one copy
 * that lasts until the program exits. Choice lists pair a stored value with a caption, and each
 * caption repeats the value with a description in parentheses. Keyword rows map words of older
 * profiles onto stored values from these tables. Those values must match the choice values
 * exactly, because the editor selects rows by value.
 */
#include "ui/profile/StoryProfileVocabulary.h"

namespace StoryProfileVocabulary {

// Each value here is also a value in LegacyToneKeywords, so all five tones can be reached from
// older keyword text.
const QVector<Choice>& PrimaryTones()
{
    static const QVector<Choice> choices = {
        {"Epic/Grand", "Epic/Grand (High stakes, sweeping scale)"},
        {"Gritty/Hardboiled", "Gritty/Hardboiled (Realistic, dark, cynical)"},
        {"Light-hearted/Fun", "Light-hearted/Fun (Playful, low stakes)"},
        {"Serious/Cerebral", "Serious/Cerebral (Thought-provoking, analytical)"},
        {"Satirical/Parody", "Satirical/Parody (Mocking tropes, humorous commentary)"},
    };
    return choices;
}

// Industrial is the only mood that no older keyword maps to; the other four appear in
// LegacyMoodKeywords.
const QVector<Choice>& EnvironmentalMoods()
{
    static const QVector<Choice> choices = {
        {"Whimsical", "Whimsical (Magical, strange, playful)"},
        {"Melancholic", "Melancholic (Sad, longing, focused on loss)"},
        {"Ominous", "Ominous (Tense, threatening, mysterious)"},
        {"Occult", "Occult (Ritualistic, ancient, hidden knowledge)"},
        {"Industrial", "Industrial (Mechanical, sooty, gritty gears)"},
    };
    return choices;
}

// Balanced and Languid have no older keywords; older text can only select Energetic, Fast-Paced or
// Deliberate.
const QVector<Choice>& NarrativePacings()
{
    static const QVector<Choice> choices = {
        {"Fast-Paced", "Fast-Paced (Focuses strictly on plot beats)"},
        {"Energetic", "Energetic (Focuses on action and physical movement)"},
        {"Balanced", "Balanced (Standard blend of action and dialogue)"},
        {"Deliberate", "Deliberate (Slow, focused on internal monologue and detail)"},
        {"Languid", "Languid (Very slow, explores every corner of a scene)"},
    };
    return choices;
}

// The editor pairs check boxes with these entries by position, so reordering the table changes
// which box stands for which style. The order is also the order in which the chosen styles are
// written.
const QVector<VoiceStyle>& VoiceStyles()
{
    // Each boxName must be the object name of a check box in the window, because the editor looks
    // each box up by this name.
    static const QVector<VoiceStyle> styles = {
        {"ckbVoiceConversational", "Conversational",
         "Conversational (Natural phrasing, easy to read)"},
        {"ckbVoiceFormalAcademic", "Formal/Academic",
         "Formal/Academic (Precise, high-level vocabulary)"},
        {"ckbVoiceDescriptivePoetic", "Descriptive/Poetic",
         "Descriptive/Poetic (Heavy imagery and metaphors)"},
        {"ckbVoiceMinimalist", "Minimalist", "Minimalist (Short, punchy, direct sentences)"},
        {"ckbVoiceIrreverentSnarky", "Irreverent/Snarky",
         "Irreverent/Snarky (Narrator with an attitude)"},
        {"ckbVoiceAtmospheric", "Atmospheric", "Atmospheric (Focuses heavily on the five senses)"},
    };
    return styles;
}

// Genres have no separate caption; the text shown is the text stored, and the editor also keeps
// typed genres that are not in this list.
const QStringList& Genres()
{
    static const QStringList genres = {
        "Adventure",
        "Alternate History",
        "Amateur Sleuth",
        "Biopunk",
        "Body Horror",
        "Contemporary Coming-of-Age (Bildungsroman)",
        "Contemporary Epistolary (written in letters/emails)",
        "Contemporary Metafiction",
        "Contemporary Romance",
        "Contemporary Satire",
        "Cosmic Horror (Umbraxian)",
        "Cozy Mystery",
        "Cyberpunk",
        "Dieselpunk",
        "Drama",
        "Dungeons & Dragons",
        "Dystopian",
        "Eldritch Horror",
        "Enemies-to-Lovers",
        "Erotica Romance",
        "Espionage (Spy)",
        "Fairy Tales",
        "Fake Dating",
        "Fantasy",
        "First Contact",
        "Folk Horror",
        "Gaslamp Fantasy",
        "Ghost Stories",
        "Gothic Horror",
        "Grimdark",
        "Grumpy/Sunshine",
        "Hard Sci-Fi",
        "Hardboiled Mystery",
        "High/Epic Fantasy",
        "Historical Biographical Fiction",
        "Historical Family Saga",
        "Historical Fantasy",
        "Historical Fiction",
        "Historical Nautical/Maritime",
        "Historical Romance (Regency, Victorian, etc.)",
        "Historical War Fiction",
        "Horror",
        "Inspirational/Clean Romance",
        "Legal Thriller",
        "Locked Room Mystery",
        "Low Fantasy",
        "Magical Realism",
        "Medical Thriller",
        "Military Sci-Fi",
        "Mystery",
        "Mythic Fiction",
        "Mythic Sci-Fantasy",
        "Mythological",
        "Near-Future",
        "Noir / Detective",
        "Noir Mystery",
        "Paranormal Romance",
        "Police Procedural",
        "Political Thriller",
        "Post-Apocalyptic",
        "Psychological Horror",
        "Psychological Thriller",
        "Pulp Fiction",
        "Regency Romance",
        "Romance",
        "Romantasy",
        "Science Fantasy",
        "Science Fiction",
        "Sci-Fi Space",
        "Sci-Fi Space Adventure",
        "Sci-Fi Space Thriller",
        "Slice of Life",
        "Solarpunk",
        "Space Opera",
        "Splatterpunk",
        "Steampunk",
        "Superheroes",
        "Supernatural Thriller",
        "Sword & Sorcery",
        "Techno-thriller",
        "Thriller",
        "Time Travel",
        "Urban Fantasy",
        "Western",
        "Western Romance",
    };
    return genres;
}

// Within one table the first row whose keyword matches wins, ignoring case. No keyword repeats
// within this table, so row order does not change any result here.
const QVector<KeywordRow>& LegacyToneKeywords()
{
    static const QVector<KeywordRow> rows = {
        {{"epic", "mythic", "heroic"}, "Epic/Grand"},
        {{"gritty", "hardboiled", "savage", "mercenary"}, "Gritty/Hardboiled"},
        {{"humorous", "witty", "funny"}, "Light-hearted/Fun"},
        {{"satirical"}, "Satirical/Parody"},
        {{"cerebral", "stately", "matter-of-fact", "pious"}, "Serious/Cerebral"},
    };
    return rows;
}

// A word such as "grim" appears only here, so it sets the mood and nothing else.
const QVector<KeywordRow>& LegacyMoodKeywords()
{
    static const QVector<KeywordRow> rows = {
        {{"whimsical"}, "Whimsical"},
        {{"melancholic"}, "Melancholic"},
        {{"ominous", "grim", "suspenseful", "gothic"}, "Ominous"},
        {{"occult"}, "Occult"},
    };
    return rows;
}

// The same word may appear in several tables. For example, "hardboiled" sets the tone to
// Gritty/Hardboiled, the voice style to Minimalist and the pacing to Fast-Paced.
const QVector<KeywordRow>& LegacyVoiceStyleKeywords()
{
    static const QVector<KeywordRow> rows = {
        {{"humorous", "funny"}, "Conversational"},
        {{"cerebral", "stately", "pious"}, "Formal/Academic"},
        {{"epic", "mythic", "heroic", "whimsical"}, "Descriptive/Poetic"},
        {{"matter-of-fact", "hardboiled"}, "Minimalist"},
        {{"witty", "satirical", "cynical", "savage"}, "Irreverent/Snarky"},
        {{"ominous", "melancholic", "occult", "gothic"}, "Atmospheric"},
    };
    return rows;
}

// Keywords with no row here, such as "epic", leave the pacing list unchanged.
const QVector<KeywordRow>& LegacyPacingKeywords()
{
    static const QVector<KeywordRow> rows = {
        {{"visceral", "suspenseful"}, "Energetic"},
        {{"matter-of-fact", "hardboiled"}, "Fast-Paced"},
        {{"cerebral", "melancholic"}, "Deliberate"},
    };
    return rows;
}

} // namespace StoryProfileVocabulary
