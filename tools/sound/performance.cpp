/*
 * Turns a voice's written steps into notes timed in frames, drawing each velocity from the
 * dynamic, the bar and a little chance.
 */
#include "tools/sound/performance.h"

#include "tools/sound/track.h"

#include <cmath>

namespace sound {
namespace {

constexpr int kPlainVelocity = 78;
constexpr int kDownbeatAccent = 6;
constexpr double kUnevenness = 4;
constexpr double kDetachedHold = 0.45;
constexpr double kDownbeatTolerance = 1e-3;

// Called once for each key, so the keys of a chord differ slightly too. A plain downbeat gets 78 +
// 6, give or take 4: from 80 to 88.
int Touch(const Score& score, const Step& step, double beat, Random& random)
{
    // The remainder is the signed distance to the nearest bar, so beats 3.9999 and 4.0001 both
    // count as the downbeat of a bar of four.
    const bool downbeat = score.meter > 0 && std::abs(std::remainder(beat, score.meter)) < kDownbeatTolerance;
    return step.velocity.value_or(kPlainVelocity) + (downbeat ? kDownbeatAccent : 0) +
           static_cast<int>(std::lround(kUnevenness * Scatter(random)));
}

} // namespace

double Scatter(Random& random)
{
    return 2 * static_cast<double>(random()) / Random::max() - 1;
}

std::vector<Note> Perform(const Score& score, const Voice& voice, Random& random)
{
    std::vector<Note> notes;
    double beat = 0;
    for (const Step& step : voice.phrase) {
        const double heldBeats = step.beats * (step.detached ? kDetachedHold : voice.hold);
        for (const int key : step.keys)
            notes.push_back({.start = FramesIn(beat * score.SecondsPerBeat()),
                             .length = FramesIn(heldBeats * score.SecondsPerBeat()),
                             .key = key,
                             .velocity = Touch(score, step, beat, random),
                             .slide = step.slide});
        // Time moves on by the written length, not the held one, so a detached step leaves a
        // silence behind it.
        beat += step.beats;
    }
    return notes;
}

} // namespace sound
