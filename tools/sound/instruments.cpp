/*
 * Maps the instrument names that a score may use to presets of the sound font. The table is built
 * during static initialisation, so FindInstrument must not be called from another file's static
 * initialiser.
 */
#include "tools/sound/instruments.h"

#include <map>
#include <stdexcept>

namespace sound {
namespace {

// These keep apart presets that share their second number: "piano" and "drums" both have 0,
// "bells" and "church_bell" both 14.
constexpr int kMelodic = 0;
constexpr int kVariants = 8;
constexpr int kKits = 128;

// The melodic numbers follow General MIDI counted from zero, so the violin is 40 and not 41. A
// name entered twice would silently keep its first preset.
const std::map<std::string, Preset> kInstruments = {
    {"piano", {kMelodic, 0}},        {"harpsichord", {kMelodic, 6}},    {"celesta", {kMelodic, 8}},
    {"glockenspiel", {kMelodic, 9}}, {"music_box", {kMelodic, 10}},     {"vibraphone", {kMelodic, 11}},
    {"marimba", {kMelodic, 12}},     {"xylophone", {kMelodic, 13}},     {"bells", {kMelodic, 14}},
    {"dulcimer", {kMelodic, 15}},    {"harmonium", {kMelodic, 20}},     {"accordion", {kMelodic, 21}},
    {"harmonica", {kMelodic, 22}},   {"guitar", {kMelodic, 24}},        {"bass", {kMelodic, 32}},
    {"violin", {kMelodic, 40}},      {"viola", {kMelodic, 41}},         {"cello", {kMelodic, 42}},
    {"tremolo", {kMelodic, 44}},     {"pizzicato", {kMelodic, 45}},     {"harp", {kMelodic, 46}},
    {"timpani", {kMelodic, 47}},     {"strings", {kMelodic, 49}},       {"choir", {kMelodic, 52}},
    {"oohs", {kMelodic, 53}},        {"trumpet", {kMelodic, 56}},       {"trombone", {kMelodic, 57}},
    {"tuba", {kMelodic, 58}},        {"muted_trumpet", {kMelodic, 59}}, {"horns", {kMelodic, 60}},
    {"oboe", {kMelodic, 68}},        {"english_horn", {kMelodic, 69}},  {"bassoon", {kMelodic, 70}},
    {"clarinet", {kMelodic, 71}},    {"piccolo", {kMelodic, 72}},       {"flute", {kMelodic, 73}},
    {"recorder", {kMelodic, 74}},    {"bottle", {kMelodic, 76}},        {"whistle", {kMelodic, 78}},
    {"ocarina", {kMelodic, 79}},     {"kalimba", {kMelodic, 108}},      {"woodblock", {kMelodic, 115}},
    {"birds", {kMelodic, 123}},      {"church_bell", {kVariants, 14}},  {"drums", {kKits, 0}},
};

} // namespace

// Names must match exactly, including case: "Piano" throws.
Preset FindInstrument(const std::string& name)
{
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end())
        throw std::runtime_error("unknown instrument '" + name + "'");
    return found->second;
}

} // namespace sound
