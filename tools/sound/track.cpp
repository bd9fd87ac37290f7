/*
 * Measures and edits stereo sample tracks held in memory. Durations become frame counts through
 * one rounding helper, and decibels become amplitude factors. The measuring functions leave the
 * track alone, while the editing ones change it in place and may alter its length. No state is
 * kept between calls.
 */
#include "tools/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double kLoudnessBlockSeconds = 0.2;
constexpr double kPausePowerRatio = 0.02;
constexpr double kBassCutoffHertz = 100;
constexpr double kInaudibleTailDecibels = -50;
constexpr double kTailFadeSeconds = 0.05;

std::vector<double> BlockPowers(const Track& track)
{
    const std::size_t blockFrames = FramesIn(kLoudnessBlockSeconds);
    const double follow = 2 * std::numbers::pi * kBassCutoffHertz / kSampleRate;
    // The extra block takes the partial remainder and keeps the result non-empty even for an empty
    // track, which Loudness relies on.
    std::vector<double> powers(track.size() / blockFrames + 1);
    std::array<double, kChannels> bass{};
    for (std::size_t index = 0; index < track.size(); ++index) {
        for (std::size_t side = 0; side < kChannels; ++side) {
            // Subtracting a running average that follows only slow movement leaves the sound above
            // roughly the cutoff.
            const double heard = track[index][side] - bass[side];
            bass[side] += follow * heard;
            powers[index / blockFrames] += heard * heard / static_cast<double>(blockFrames * kChannels);
        }
    }
    return powers;
}

float Magnitude(const Frame& frame)
{
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

} // namespace

std::size_t FramesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double FromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

float Peak(const Track& track)
{
    float peak = 0;
    for (const Frame& frame : track)
        peak = std::max(peak, Magnitude(frame));
    return peak;
}

double Loudness(const Track& track)
{
    std::vector<double> powers = BlockPowers(track);
    const double pause = *std::max_element(powers.begin(), powers.end()) * kPausePowerRatio;
    // The loudest block always survives, so the division below never meets zero; a silent track
    // has a threshold of 0 and yields 0.
    std::erase_if(powers, [pause](double power) { return power < pause; });
    double sum = 0;
    for (const double power : powers)
        sum += power;
    return std::sqrt(sum / static_cast<double>(powers.size()));
}

void Amplify(Track& track, double gain)
{
    for (Frame& frame : track)
        for (float& sample : frame)
            sample *= static_cast<float>(gain);
}

void MixInto(Track& mix, const Track& track, double gain, double pan)
{
    // Pan runs from -1 to 1; beyond that a root turns NaN. The squared gains keep a constant sum:
    // 0 gives 1 and 1, while 1 gives 0 and about 1.41.
    const auto left = static_cast<float>(gain * std::sqrt(1 - pan));
    const auto right = static_cast<float>(gain * std::sqrt(1 + pan));
    mix.resize(std::max(mix.size(), track.size()));
    for (std::size_t index = 0; index < track.size(); ++index) {
        mix[index][0] += track[index][0] * left;
        mix[index][1] += track[index][1] * right;
    }
}

void FoldIntoLoop(Track& track, std::size_t frames)
{
    // Needs a non-zero length. With 100 frames, frame 250 lands on 50; a shorter track is merely
    // padded with silence.
    for (std::size_t index = frames; index < track.size(); ++index)
        for (std::size_t side = 0; side < kChannels; ++side)
            track[index % frames][side] += track[index][side];
    track.resize(frames);
}

void TrimTail(Track& track)
{
    const double faint = Peak(track) * FromDecibels(kInaudibleTailDecibels);
    std::size_t audible = track.size();
    // The strict comparison leaves an all-silent track uncut, since its threshold is 0.
    while (audible > 0 && Magnitude(track[audible - 1]) < faint)
        --audible;

    const std::size_t fadeFrames = FramesIn(kTailFadeSeconds);
    // The fade covers the 2205 frames after the last audible one, either faint remains or added
    // silence, so the track can grow.
    track.resize(audible + fadeFrames);
    for (std::size_t step = 0; step < fadeFrames; ++step)
        for (float& sample : track[audible + step])
            sample *= 1 - static_cast<float>(step + 1) / static_cast<float>(fadeFrames);
}

} // namespace sound
