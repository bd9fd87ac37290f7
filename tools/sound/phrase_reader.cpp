/*
 * Turns the words of a score's notation into a phrase. Read tells bar lines and dynamics from
 * steps and quoted patterns, and the latter two both go through Append, which fills in the dynamic
 * and moves the position that bar lines are checked against. The free functions look up, transpose
 * and arpeggiate finished phrases.
 */
#include "tools/sound/phrase_reader.h"

#include "tools/sound/pitches.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sound {
namespace {

// Triplets never add up exactly.
constexpr double kBeatTolerance = 1e-6;

const std::map<std::string, int> kDynamics = {{"pp", 40}, {"p", 54}, {"mp", 66}, {"mf", 78}, {"f", 92}, {"ff", 108}};

/// Takes the last mark and what follows it off the word, and returns what followed.
std::optional<std::string> CutSuffix(std::string& word, char mark)
{
    const std::size_t place = word.rfind(mark);
    if (place == std::string::npos)
        return std::nullopt;
    std::string suffix = word.substr(place + 1);
    word.erase(place);
    return suffix;
}

std::vector<int> ParseKeys(std::string word)
{
    if (word == "r")
        return {};
    // Case tells the two notations apart: chord symbols begin with a capital, note names do not.
    if (std::isupper(word[0]) != 0)
        return VoiceChord(word);
    std::vector<int> keys;
    // Keys come off the end and go in at the front, which keeps the written order: "c4+e4+g4"
    // yields g4, then e4, and leaves c4 for the last step.
    while (const auto key = CutSuffix(word, '+'))
        keys.insert(keys.begin(), ParseKey(*key));
    keys.insert(keys.begin(), ParseKey(word));
    return keys;
}

Step PickTones(const Step& chord, Step step)
{
    // A rest among the chords silences the figure but keeps its timing.
    if (chord.keys.empty())
        step.keys.clear();
    for (int& key : step.keys) {
        if (key < 1 || key > std::ssize(chord.keys))
            throw std::runtime_error("the figure asks for tone " + std::to_string(key) + ", which a chord lacks");
        // Places count from 1, so tone 1 is the chord's first key.
        key = chord.keys[static_cast<std::size_t>(key - 1)];
    }
    // A dynamic written in the figure wins over the chord's.
    if (!step.velocity)
        step.velocity = chord.velocity;
    return step;
}

} // namespace

double ParseNumber(const std::string& text)
{
    std::string top = text;
    const auto bottom = CutSuffix(top, '/');
    double value = 0;
    const auto [end, error] = std::from_chars(top.data(), top.data() + top.size(), value);
    // "1/3" is cut into 1 and 3. Division by zero gives an infinity or a NaN, which the check
    // below turns away.
    if (bottom)
        value /= ParseNumber(*bottom);
    if (error != std::errc() || end != top.data() + top.size() || !std::isfinite(value))
        throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

const Phrase& FindPattern(const Patterns& patterns, const std::string& name)
{
    const auto found = patterns.find(name);
    // An empty pattern counts as missing, which also keeps Arpeggiate from taking a remainder by
    // zero when it is used as a figure.
    if (found == patterns.end() || found->second.empty())
        throw std::runtime_error("no pattern '" + name + "' has been written yet");
    return found->second;
}

Phrase Transpose(Phrase phrase, int semitones)
{
    for (Step& step : phrase)
        for (int& key : step.keys)
            key += semitones;
    return phrase;
}

Phrase Arpeggiate(const Phrase& chords, const Phrase& figure)
{
    Phrase result;
    for (const Step& chord : chords) {
        double left = chord.beats;
        // The figure starts afresh on each chord. A chord of 4 beats over steps of 1.5 gets 1.5,
        // 1.5 and 1. The tolerance stops a rounding remainder from adding one more tiny step.
        for (std::size_t index = 0; left > kBeatTolerance; ++index) {
            Step& step = result.emplace_back(PickTones(chord, figure[index % figure.size()]));
            step.beats = std::min(step.beats, left);
            left -= step.beats;
        }
    }
    return result;
}

void PhraseReader::Read(const std::string& word)
{
    if (word == "|") {
        CheckBarLine();
    } else if (kDynamics.contains(word)) {
        _velocity = kDynamics.at(word);
    } else {
        // Marks come off from the outside in: "$riff^12*2" loses "*2" here, and Quote then takes
        // off "^12".
        std::string body = word;
        const double repeats = ParseNumber(CutSuffix(body, '*').value_or("1"));
        const Phrase steps = body.starts_with('$') ? Quote(body.substr(1)) : Phrase{ReadStep(body)};
        for (int count = 0; count < repeats; ++count)
            Append(steps);
    }
}

void PhraseReader::CheckBarLine() const
{
    if (_meter <= 0)
        throw std::runtime_error("bar lines need a meter");
    // The position may lie a hair to either side of the bar. In the message, beat 4.5 with a meter
    // of 4 gives 1.625, which rounds to bar 2.
    if (std::abs(std::remainder(_position, _meter)) > kBeatTolerance)
        throw std::runtime_error("a bar line falls inside bar " +
                                 std::to_string(std::lround(_position / _meter + 0.5)));
}

Phrase PhraseReader::Quote(std::string word) const
{
    const double semitones = ParseNumber(CutSuffix(word, '^').value_or("0"));
    return Transpose(FindPattern(_patterns, word), static_cast<int>(semitones));
}

Step PhraseReader::ReadStep(std::string word)
{
    Step step;
    // The order of the cuts fixes the order of writing. "c4>g4:1/2'" gives up the detached mark,
    // then the length 1/2, then the target g4, leaving c4 with a slide of 67 - 60 = 7.
    step.detached = word.ends_with('\'');
    if (step.detached)
        word.pop_back();
    if (const auto length = CutSuffix(word, ':'))
        _beats = ParseNumber(*length);
    if (_beats <= 0)
        throw std::runtime_error("a length must be above zero");
    step.beats = _beats;

    const auto slideTarget = CutSuffix(word, '>');
    step.keys = ParseKeys(word);
    // A slide is measured from the first key written; a rest has nothing to slide.
    if (slideTarget && !step.keys.empty())
        step.slide = ParseKey(*slideTarget) - step.keys.front();
    return step;
}

void PhraseReader::Append(const Phrase& steps)
{
    for (Step step : steps) {
        // Steps from a quoted pattern keep a dynamic of their own. If none has been given here
        // either, the velocity stays unset and Touch supplies its default.
        if (!step.velocity)
            step.velocity = _velocity;
        _position += step.beats;
        _phrase.push_back(std::move(step));
    }
}

} // namespace sound
