/*
 * Makes the echoes of a room from a track. Both sides are summed into one signal, which runs
 * through a bank of feedback delays in parallel and then through diffusers in series. Each side
 * has its own delays, so one input comes back as stereo.
 */
#include "tools/sound/reverb.h"

#include <cmath>

namespace sound {
namespace {

constexpr double kDecaySeconds = 1.8;
constexpr double kDecayDecibels = -60;
constexpr float kTrebleLoss = 0.35F;
constexpr float kDiffusion = 0.6F;
// Keeps the feedback out of the denormal numbers, which are very slow.
constexpr float kFloor = 1e-15F;

// Lengths in frames. They are primes, so that echoes never pile up, and differ by side, which gives width.
constexpr std::array<std::array<std::size_t, 8>, kChannels> kEchoes = {{
    {1123, 1237, 1361, 1489, 1613, 1759, 1901, 2053},
    {1151, 1279, 1399, 1523, 1657, 1789, 1949, 2099},
}};
constexpr std::array<std::size_t, 4> kDiffusers = {523, 397, 281, 167};

using Signal = std::vector<float>;

void AddEchoes(Signal& output, const Signal& input, std::size_t delay)
{
    // A longer line makes fewer trips, so it loses more on each, and all lines fade together. A
    // delay of 0.18 seconds loses 6 decibels a trip, or 60 over ten trips.
    const auto feedback =
        static_cast<float>(FromDecibels(kDecayDecibels * static_cast<double>(delay) / kSampleRate / kDecaySeconds));
    Signal line(delay);
    float dulled = 0;
    for (std::size_t index = 0, place = 0; index < input.size(); ++index, place = place + 1 < delay ? place + 1 : 0) {
        // Read before it is overwritten below, this place still holds what was stored one full
        // delay ago.
        output[index] += line[place];
        // A low-pass filter inside the loop: each trip dulls the echo further, so treble dies
        // before bass.
        dulled = line[place] + kTrebleLoss * (dulled - line[place]);
        line[place] = input[index] + feedback * dulled + kFloor;
    }
}

void Diffuse(Signal& signal, std::size_t delay)
{
    Signal line(delay);
    for (std::size_t index = 0, place = 0; index < signal.size(); ++index, place = place + 1 < delay ? place + 1 : 0) {
        // An all-pass filter: it smears echoes in time without favouring any pitch. Both lines
        // must use the same factor for that to hold.
        const float stored = signal[index] + kDiffusion * line[place];
        signal[index] = line[place] - kDiffusion * stored;
        line[place] = stored;
    }
}

} // namespace

Track Reverberate(const Track& track)
{
    // The extra frames start silent and give the tail room to die away.
    Signal input(track.size() + FramesIn(kDecaySeconds));
    for (std::size_t index = 0; index < track.size(); ++index)
        input[index] = track[index][0] + track[index][1];

    Track result(input.size());
    for (std::size_t side = 0; side < kChannels; ++side) {
        Signal echoes(input.size());
        for (const std::size_t delay : kEchoes[side])
            AddEchoes(echoes, input, delay);
        for (const std::size_t delay : kDiffusers)
            Diffuse(echoes, delay);
        for (std::size_t index = 0; index < echoes.size(); ++index)
            result[index][side] = echoes[index];
    }
    return result;
}

} // namespace sound
