#pragma once

#include <string>
#include <vector>

namespace sound {

constexpr int kOctave = 12;

/// The MIDI key of a name such as "c4" (middle C), "f#3" or "bb5". A bare number stands for itself.
int ParseKey(const std::string& name);

/// The six keys of a chord symbol such as "G", "F#m", "A7" or "C/E": the bass, the fifth above it, three
/// tones around middle C, and the lowest of those an octave up.
std::vector<int> VoiceChord(const std::string& symbol);

} // namespace sound
