#include "tools/sound/instruments.h"

#include <map>
#include <stdexcept>

namespace sound {
namespace {

constexpr int MELODIC = 0;
constexpr int VARIANTS = 8;
constexpr int KITS = 128;

const std::map<std::string, Preset> INSTRUMENTS = {
    {"piano", {MELODIC, 0}},        {"harpsichord", {MELODIC, 6}},    {"celesta", {MELODIC, 8}},
    {"glockenspiel", {MELODIC, 9}}, {"music_box", {MELODIC, 10}},     {"vibraphone", {MELODIC, 11}},
    {"marimba", {MELODIC, 12}},     {"xylophone", {MELODIC, 13}},     {"bells", {MELODIC, 14}},
    {"dulcimer", {MELODIC, 15}},    {"harmonium", {MELODIC, 20}},     {"accordion", {MELODIC, 21}},
    {"harmonica", {MELODIC, 22}},   {"guitar", {MELODIC, 24}},        {"bass", {MELODIC, 32}},
    {"violin", {MELODIC, 40}},      {"viola", {MELODIC, 41}},         {"cello", {MELODIC, 42}},
    {"tremolo", {MELODIC, 44}},     {"pizzicato", {MELODIC, 45}},     {"harp", {MELODIC, 46}},
    {"timpani", {MELODIC, 47}},     {"strings", {MELODIC, 49}},       {"choir", {MELODIC, 52}},
    {"oohs", {MELODIC, 53}},        {"trumpet", {MELODIC, 56}},       {"trombone", {MELODIC, 57}},
    {"tuba", {MELODIC, 58}},        {"muted_trumpet", {MELODIC, 59}}, {"horns", {MELODIC, 60}},
    {"oboe", {MELODIC, 68}},        {"english_horn", {MELODIC, 69}},  {"bassoon", {MELODIC, 70}},
    {"clarinet", {MELODIC, 71}},    {"piccolo", {MELODIC, 72}},       {"flute", {MELODIC, 73}},
    {"recorder", {MELODIC, 74}},    {"bottle", {MELODIC, 76}},        {"whistle", {MELODIC, 78}},
    {"ocarina", {MELODIC, 79}},     {"kalimba", {MELODIC, 108}},      {"woodblock", {MELODIC, 115}},
    {"birds", {MELODIC, 123}},      {"church_bell", {VARIANTS, 14}},  {"drums", {KITS, 0}},
};

} // namespace

Preset FindInstrument(const std::string& name)
{
    const auto found = INSTRUMENTS.find(name);
    if (found == INSTRUMENTS.end())
        throw std::runtime_error("unknown instrument '" + name + "'");
    return found->second;
}

} // namespace sound
