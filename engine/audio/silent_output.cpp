/*
 * Plays clips by counting down their length instead of decoding them. Play looks the length up,
 * opening each file once, and gives it to a voice whose updates use it up faster or slower by the
 * pitch.
 */
#include "engine/audio/sound_output.h"

#include <limits>
#include <map>

namespace engine {
namespace {

class SilentVoice final : public SoundVoice {
public:
    explicit SilentVoice(double seconds) : _secondsLeft(seconds) {}

    bool Update(float seconds, float /*gain*/, float pitch) override
    {
        // Asked before the time is taken off, so the frame in which the clip runs out still
        // counts: with 0.1 seconds left, a frame of 0.25 returns true and the next one false.
        const bool sounding = _secondsLeft > 0;
        _secondsLeft -= seconds * pitch;
        return sounding;
    }

private:
    double _secondsLeft;
};

class SilentOutput final : public SoundOutput {
public:
    bool IsLive() const override { return false; }
    bool NeedsSamples() const override { return false; }

    std::unique_ptr<SoundVoice> Play(const SoundClip& clip, bool loop) override
    {
        return std::make_unique<SilentVoice>(loop ? std::numeric_limits<double>::infinity() : LengthOf(clip));
    }

private:
    double LengthOf(const SoundClip& clip)
    {
        if (!_lengths.contains(clip.file))
            _lengths.emplace(clip.file, SoundFile(clip.file).Seconds());
        return _lengths.at(clip.file);
    }

    std::map<std::filesystem::path, double> _lengths;
};

} // namespace

std::unique_ptr<SoundOutput> OpenSilentOutput()
{
    return std::make_unique<SilentOutput>();
}

} // namespace engine
