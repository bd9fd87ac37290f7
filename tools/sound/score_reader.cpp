/*
 * Reads the text of a score, line by line, into a Score. A heading first closes the phrase in
 * progress, then applies its pairs of name and value, which may open a pattern or voice; indented
 * lines feed the open phrase reader. Closing stores the phrase as a pattern or adds the finished
 * voice to the score. Patterns are looked up as they are named, so they must be written before
 * their use.
 */
#include "tools/sound/score_reader.h"

#include "tools/sound/instruments.h"
#include "tools/sound/phrase_reader.h"
#include "tools/sound/pitches.h"

#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

using Words = std::vector<std::string>;

// The names map to members, so another plain number needs only an entry here and a field in the
// struct.
const std::map<std::string, double Score::*> kScoreSettings = {
    {"tempo", &Score::tempo}, {"meter", &Score::meter}, {"loop", &Score::loopBeats},
    {"level", &Score::level}, {"room", &Score::room},
};
const std::map<std::string, double Voice::*> kVoiceSettings = {
    {"gain", &Voice::gain}, {"pan", &Voice::pan}, {"hold", &Voice::hold}};
const std::map<std::string, double NoiseShape::*> kNoiseSettings = {
    {"focus", &NoiseShape::focus},
    {"swell", &NoiseShape::swell},
    {"decay", &NoiseShape::decay},
    {"grain", &NoiseShape::grain},
};

Words SplitWords(const std::string& line)
{
    Words words;
    std::istringstream stream(line);
    // Only a '#' that begins a word begins a comment: the others are sharps.
    for (std::string word; stream >> word && !word.starts_with('#');)
        words.push_back(word);
    return words;
}

/// A line at the margin holds settings or opens a pattern or a voice; indented lines hold the notes.
class ScoreReader {
public:
    void ReadLine(const std::string& line)
    {
        const Words words = SplitWords(line);
        if (words.empty())
            return;
        // Only a space counts as indentation; a line that starts with a tab is read as a heading.
        if (line.starts_with(' '))
            ReadNotes(words);
        else
            ReadHeading(words);
    }

    Score Finish()
    {
        // No heading follows the last phrase, so it is closed here.
        ClosePhrase();
        // SecondsPerBeat divides by the tempo, so zero cannot be let through.
        if (_score.voices.empty() || _score.tempo <= 0)
            throw std::runtime_error("a score needs a voice and a tempo above zero");
        return _score;
    }

private:
    void ReadNotes(const Words& words)
    {
        if (!_notes)
            throw std::runtime_error("notes outside a pattern or voice");
        for (const std::string& word : words)
            _notes->Read(word);
    }

    void ReadHeading(const Words& words)
    {
        ClosePhrase();
        if (words.size() % 2 != 0)
            throw std::runtime_error("'" + words.back() + "' needs a value");
        // Pairs apply from left to right, and an opened voice takes all that follow: in "voice
        // noise focus 2 gain -3" the first pair opens the voice and the others set it up.
        for (std::size_t index = 0; index < words.size(); index += 2)
            Apply(words[index], words[index + 1]);
    }

    void Apply(const std::string& name, const std::string& value)
    {
        if (_voice)
            ApplyToVoice(name, value);
        else if (name == "voice")
            OpenVoice(value);
        else if (name == "pattern")
            OpenPattern(value);
        else if (kScoreSettings.contains(name))
            _score.*kScoreSettings.at(name) = ParseNumber(value);
        else
            throw std::runtime_error("unknown setting '" + name + "'");
    }

    // Noise settings are refused for a voice with a preset, and score settings for any voice.
    void ApplyToVoice(const std::string& name, const std::string& value)
    {
        if (name == "figure")
            _figure = FindPattern(_patterns, value);
        else if (name == "octave")
            _octave = static_cast<int>(ParseNumber(value));
        else if (kVoiceSettings.contains(name))
            (*_voice).*kVoiceSettings.at(name) = ParseNumber(value);
        else if (kNoiseSettings.contains(name) && !_voice->preset)
            _voice->noise.*kNoiseSettings.at(name) = ParseNumber(value);
        else
            throw std::runtime_error("this voice has no setting '" + name + "'");
    }

    void OpenVoice(const std::string& instrument)
    {
        _voice = Voice();
        if (instrument != "noise")
            _voice->preset = FindInstrument(instrument);
        // Figure and octave live outside the voice, so those of the voice before must be cleared.
        _figure.clear();
        _octave = 0;
        _notes.emplace(_patterns, _score.meter);
    }

    void OpenPattern(const std::string& name)
    {
        _patternName = name;
        // The phrase reader copies the meter now, so a meter set later does not reach this phrase.
        _notes.emplace(_patterns, _score.meter);
    }

    void ClosePhrase()
    {
        // Nothing is open before the first pattern or voice, or after a heading that only changed
        // score settings.
        if (!_notes)
            return;
        const Phrase& written = _notes->Result();
        if (_voice) {
            // The figure's numbers are places in a chord, so they must become keys before the
            // octave shifts them: octave -1 lowers each key by 12.
            _voice->phrase = Transpose(_figure.empty() ? written : Arpeggiate(written, _figure), _octave * kOctave);
            _score.voices.push_back(*_voice);
        } else {
            // A name used again replaces the pattern. Phrases that quoted the old one hold copies
            // and do not change.
            _patterns[_patternName] = written;
        }
        _voice.reset();
        // This destroys the phrase that "written" refers to, so it must come after the last use of
        // it.
        _notes.reset();
    }

    Score _score;
    Patterns _patterns;
    std::optional<PhraseReader> _notes;
    std::string _patternName;
    std::optional<Voice> _voice;
    Phrase _figure;
    int _octave = 0;
};

} // namespace

Score ReadScore(std::istream& text, const std::string& sourceName)
{
    ScoreReader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        // A fault found while closing a phrase, such as a figure asking for a tone that a chord
        // lacks, carries the line of the heading that closed it, or the last line of the text.
        throw std::runtime_error(sourceName + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
}

} // namespace sound
