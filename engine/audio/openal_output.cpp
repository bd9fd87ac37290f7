#include "engine/audio/openal_voice.h"
#include "engine/audio/sound_output.h"
#include "engine/base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

// Every sound is stereo, of which OpenAL expects only one at a time, and 255 mono ones, unless told otherwise.
constexpr ALCint kMostVoices = 128;

/// The system's sound libraries write straight to stderr about every card and server that they try in vain. The game's
/// own lines, which other threads write meanwhile, wait until stderr is back.
class StderrMute {
public:
    StderrMute() : _stderr(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)), _nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC))
    {
        Log::HoldBack(true);
        // Whoever asks for OpenAL's log wants to read it.
        if (_stderr >= 0 && std::getenv("ALSOFT_LOGLEVEL") == nullptr)
            dup2(_nowhere, STDERR_FILENO);
    }

    StderrMute(const StderrMute&) = delete;
    StderrMute& operator=(const StderrMute&) = delete;

    ~StderrMute()
    {
        dup2(_stderr, STDERR_FILENO);
        close(_stderr);
        close(_nowhere);
        Log::HoldBack(false);
    }

private:
    int _stderr;
    int _nowhere;
};

class OpenAlOutput : public SoundOutput {
public:
    /// Takes over the device. Throws when there is none, or when it cannot be used.
    OpenAlOutput(ALCdevice* device, std::vector<ALCint> attributes) : _device(device, alcCloseDevice)
    {
        attributes.insert(attributes.end(),
                          {ALC_MONO_SOURCES, 0, ALC_STEREO_SOURCES, kMostVoices, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device != nullptr)
            _context.reset(alcCreateContext(device, attributes.data()));
        if (!_context)
            throw std::runtime_error("No sound device can be opened");
        alcMakeContextCurrent(_context.get());
    }

    ~OpenAlOutput() override { alcMakeContextCurrent(nullptr); }

    bool IsLive() const override { return true; }
    bool NeedsSamples() const override { return true; }
    std::unique_ptr<SoundVoice> Play(const SoundClip& clip, bool loop) override
    {
        return _voices.Make(clip, loop, IsLive());
    }

protected:
    ALCdevice* Device() const { return _device.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context{nullptr, alcDestroyContext};
    OpenAlVoices _voices;
};

class LoopbackOutput final : public OpenAlOutput {
public:
    explicit LoopbackOutput(SoundRecording& recording)
        : OpenAlOutput(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        SoundRecording::kRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE}),
          _recording(recording)
    {
    }

    bool IsLive() const override { return false; }

    void EndFrame(float seconds) override
    {
        _framesOwed += static_cast<double>(seconds) * SoundRecording::kRate;
        const auto frames = static_cast<ALCsizei>(_framesOwed);
        _framesOwed -= frames;

        const size_t start = _recording.samples.size();
        _recording.samples.resize(start + static_cast<size_t>(frames) * Samples::kChannels);
        alcRenderSamplesSOFT(Device(), _recording.samples.data() + start, frames);
    }

private:
    SoundRecording& _recording;
    double _framesOwed = 0;
};

} // namespace

std::unique_ptr<SoundOutput> OpenDeviceOutput()
{
    try {
        const StderrMute mute;
        return std::make_unique<OpenAlOutput>(alcOpenDevice(nullptr),
                                              std::vector<ALCint>{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    } catch (const std::runtime_error& error) {
        Log::Warning("{}; playing silently", error.what());
        return OpenSilentOutput();
    }
}

std::unique_ptr<SoundOutput> OpenLoopbackOutput(SoundRecording& recording)
{
    return std::make_unique<LoopbackOutput>(recording);
}

} // namespace engine
