#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

using Frame = std::array<float, kChannels>;
using Track = std::vector<Frame>;

std::size_t FramesIn(double seconds);
double FromDecibels(double decibels);

float Peak(const Track& track);

/// How loud the track seems while it sounds, as an amplitude: pauses and deep bass count for little.
double Loudness(const Track& track);

void Amplify(Track& track, double gain);

/// Adds a track to the mix, which grows to hold it.
void MixInto(Track& mix, const Track& track, double gain, double pan);

/// Cuts the track to a loop's length and lays what rang on over its start, as a second time round would sound.
void FoldIntoLoop(Track& track, std::size_t frames);

/// Drops the end that is too faint to hear, and fades what is left to nothing.
void TrimTail(Track& track);

} // namespace sound
