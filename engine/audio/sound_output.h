#pragma once

#include "engine/audio/sound_file.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// What a bank holds for one score.
struct SoundClip {
    std::filesystem::path file;
    /// Empty when the clip is streamed from its file.
    Samples samples;
};

/// One clip while it sounds. Destroying the voice silences it.
class SoundVoice {
public:
    virtual ~SoundVoice() = default;

    /// Keeps the clip sounding for another frame; false once it has run out. Pitch is a factor of speed.
    virtual bool Update(float seconds, float gain, float pitch) = 0;
};

/// Where sound goes. It must outlive its voices.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// True when sound passes in real time. Otherwise it passes by the game's clock, and must repeat exactly.
    virtual bool IsLive() const = 0;
    virtual bool NeedsSamples() const = 0;

    /// The clip sounds from the voice's first update. Throws when it cannot be played.
    virtual std::unique_ptr<SoundVoice> Play(const SoundClip& clip, bool loop) = 0;

    /// Called once a frame, after the voices' updates.
    virtual void EndFrame(float /*seconds*/) {}
};

/// What a loopback output has played: left and right samples in turn, with full scale at 1.
struct SoundRecording {
    static constexpr int kRate = 44100;

    std::vector<float> samples;
};

/// The sound card; or, with one warning, the silent output when there is none.
std::unique_ptr<SoundOutput> OpenDeviceOutput();

/// Mixes as for the sound card, but adds the result to the recording, which must outlive the output.
std::unique_ptr<SoundOutput> OpenLoopbackOutput(SoundRecording& recording);

/// Decodes and mixes nothing; sounds still take their time and finish.
std::unique_ptr<SoundOutput> OpenSilentOutput();

} // namespace engine
