#include "tools/sound/mixdown.h"

#include "tools/sound/noise.h"
#include "tools/sound/reverb.h"
#include "tools/sound/sampler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {
namespace {

// Leaves room for the encoder's overshoot and for other sounds playing at the same time.
constexpr double kPeakCeilingDecibels = -5;

Track PlayVoice(const Score& score, const Voice& voice, const std::filesystem::path& soundFont, Random& random)
{
    const std::vector<Note> notes = Perform(score, voice, random);
    if (score.loopBeats > 0 && !notes.empty() &&
        notes.back().start >= FramesIn(score.loopBeats * score.SecondsPerBeat()))
        throw std::runtime_error("a voice plays on past the end of the loop");
    return voice.preset ? PlayInstrument(soundFont, *voice.preset, notes) : PlayNoise(voice.noise, notes, random);
}

/// Instruments differ widely in strength; evening them out first lets a score state its balance outright.
void MixLevelled(Track& mix, const Track& track, double loudness, double pan)
{
    const double measured = Loudness(track);
    if (!(measured > 0))
        throw std::runtime_error("a voice makes no sound");
    MixInto(mix, track, loudness / measured, std::clamp(pan, -1.0, 1.0));
}

} // namespace

Track MixDown(const Score& score, const std::filesystem::path& soundFont)
{
    Random random;
    Track mix;
    for (const Voice& voice : score.voices)
        MixLevelled(mix, PlayVoice(score, voice, soundFont, random), FromDecibels(voice.gain), voice.pan);
    if (score.room > 0)
        MixLevelled(mix, Reverberate(mix), score.room * Loudness(mix), 0);

    if (score.loopBeats > 0)
        FoldIntoLoop(mix, FramesIn(score.loopBeats * score.SecondsPerBeat()));
    else
        TrimTail(mix);

    Amplify(mix, std::min(FromDecibels(score.level) / Loudness(mix), FromDecibels(kPeakCeilingDecibels) / Peak(mix)));
    return mix;
}

} // namespace sound
