#include "tools/sound/noise.h"

#include "tools/sound/pitches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double kConcertAHertz = 440;
constexpr int kConcertAKey = 69;
constexpr double kHighestHertz = 16000;
constexpr double kFullVelocity = 127;
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kCrackleRetention = 0.985;
constexpr double kStereoSpread = 0.6;
// Pitch and swell move slowly, and working them out is what costs.
constexpr std::size_t kControlFrames = 16;

/// A state-variable filter, which stays stable while its centre is swept.
class BandFilter {
public:
    void Tune(double hertz, double focus)
    {
        _slope = std::tan(std::numbers::pi * hertz / kSampleRate);
        _scale = 1 / (1 + _slope * (_slope + 1 / focus));
    }

    double Filter(double input)
    {
        const double band = _scale * (_band + _slope * (input - _low));
        _low += 2 * _slope * band;
        _band = 2 * band - _band;
        return band;
    }

private:
    double _slope = 0;
    double _scale = 0;
    double _band = 0;
    double _low = 0;
};

/// Two filters in a row: one alone lets through so much treble that everything hisses.
struct SteepBand {
    BandFilter first;
    BandFilter second;

    double Filter(double input) { return second.Filter(first.Filter(input)); }
};

double CentreHertz(const Note& note, double progress)
{
    const double key = note.key + note.slide * progress;
    return std::min(kHighestHertz, kConcertAHertz * std::exp2((key - kConcertAKey) / kOctave));
}

/// Quarter sines, so that even notes held for twice their length overlap into a steady bed.
double Envelope(const NoiseShape& shape, double progress)
{
    if (progress < shape.swell)
        return std::sin(kQuarterTurn * progress / shape.swell);
    return std::pow(std::cos(kQuarterTurn * (progress - shape.swell) / (1 - shape.swell)), shape.decay);
}

double NextCrackle(double strength, double grain, Random& random)
{
    const bool bursts = std::abs(Scatter(random)) < grain / kSampleRate;
    return bursts ? std::abs(Scatter(random)) : strength * kCrackleRetention;
}

void AddNote(Track& track, const NoiseShape& shape, const Note& note, Random& random)
{
    const double force = std::pow(note.velocity / kFullVelocity, 2);
    std::array<SteepBand, kChannels> bands;
    double gain = 0;
    double strength = 1;
    for (std::size_t index = 0; index < note.length; ++index) {
        if (index % kControlFrames == 0) {
            const double progress = static_cast<double>(index) / static_cast<double>(note.length);
            const double hertz = CentreHertz(note, progress);
            for (SteepBand& band : bands) {
                band.first.Tune(hertz, shape.focus);
                band.second.Tune(hertz, shape.focus);
            }
            // A higher band is wider and would otherwise be louder.
            gain = force * Envelope(shape, progress) * std::sqrt(kConcertAHertz / hertz);
        }
        if (shape.grain > 0)
            strength = NextCrackle(strength, shape.grain, random);
        const double shared = Scatter(random);
        for (std::size_t side = 0; side < kChannels; ++side) {
            const double input = strength * (shared + kStereoSpread * Scatter(random));
            track[note.start + index][side] += static_cast<float>(gain * bands[side].Filter(input));
        }
    }
}

} // namespace

Track PlayNoise(const NoiseShape& shape, const std::vector<Note>& notes, Random& random)
{
    Track track;
    for (const Note& note : notes) {
        track.resize(std::max(track.size(), note.start + note.length));
        AddNote(track, shape, note, random);
    }
    return track;
}

} // namespace sound
