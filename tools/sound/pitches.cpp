/*
 * Turns note names and chord symbols into MIDI keys. Both reduce a letter and its accidental to a
 * pitch class; a note then adds its octave, while a chord places each tone at the first fitting
 * key above a fixed floor.
 */
#include "tools/sound/pitches.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <regex>
#include <stdexcept>

namespace sound {
namespace {

// Every chord is folded into the same two registers, so one leads to the next by small steps.
constexpr int kLowestBassKey = 38;
constexpr int kLowestUpperKey = 55;

// Distances in semitones above the root. The seventh chords leave the root out of the upper tones.
struct Quality {
    int fifth;
    std::array<int, 3> upperTones;
};

const std::map<std::string, Quality> kQualities = {
    {"", {7, {0, 4, 7}}},      {"m", {7, {0, 3, 7}}},   {"7", {7, {4, 7, 10}}},    {"m7", {7, {3, 7, 10}}},
    {"maj7", {7, {4, 7, 11}}}, {"sus", {7, {0, 5, 7}}}, {"m7b5", {6, {3, 6, 10}}},
};

int PitchClass(const std::string& name)
{
    constexpr std::array kSemitonesFromAToG = {9, 11, 0, 2, 4, 5, 7};
    const int natural = kSemitonesFromAToG.at(static_cast<std::size_t>(std::tolower(name[0]) - 'a'));
    if (name.size() == 1)
        return natural;
    // The result can leave the range 0 to 11: "cb" gives -1 and "b#" gives 12. Callers allow for
    // it, so "cb4" becomes 59, the same key as "b3".
    return name[1] == '#' ? natural + 1 : natural - 1;
}

int FirstKeyFrom(int lowest, int pitchClass)
{
    // The remainder of a negative number is negative in C++, hence the added octave: from 55,
    // class 0 gives -7, then 5, so key 60.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

} // namespace

int ParseKey(const std::string& name)
{
    static const std::regex kForm("([a-g][#b]?)([0-9])|[0-9]{1,2}");
    std::smatch parts;
    if (!std::regex_match(name, parts, kForm))
        throw std::runtime_error("'" + name + "' is not a note");
    if (!parts[1].matched)
        return std::stoi(name);
    return PitchClass(parts[1]) + kOctave * (std::stoi(parts[2]) + 1);
}

std::vector<int> VoiceChord(const std::string& symbol)
{
    static const std::regex kForm("([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?");
    std::smatch parts;
    if (!std::regex_match(symbol, parts, kForm) || !kQualities.contains(parts[2]))
        throw std::runtime_error("'" + symbol + "' is not a chord");

    const Quality& quality = kQualities.at(parts[2]);
    const int root = PitchClass(parts[1]);
    std::vector<int> upper;
    upper.reserve(quality.upperTones.size());
    for (const int tone : quality.upperTones)
        upper.push_back(FirstKeyFrom(kLowestUpperKey, root + tone));
    // The lowest upper tone must come first, since it is the one doubled an octave up.
    std::sort(upper.begin(), upper.end());

    const int bass = FirstKeyFrom(kLowestBassKey, parts[3].matched ? PitchClass(parts[3]) : root);
    // "C" gives 48, 55, 55, 60, 64 and 67. Searching from bass + 1 keeps the fifth above the bass
    // under a slash chord too.
    return {bass, FirstKeyFrom(bass + 1, root + quality.fifth), upper[0], upper[1], upper[2], upper[0] + kOctave};
}

} // namespace sound
