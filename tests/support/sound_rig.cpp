/*
 * Plays sounds through the audio service in fixed frames and measures the result. A replacement
 * project is laid over the content before the service reads it. `Listen` empties the recording,
 * advances the service and mixes the recorded pairs to one channel, ready for `Peak` and `Level`.
 */
#include "tests/support/sound_rig.h"

#include "tests/support/folders.h"

#include <cmath>

namespace test {
namespace {

constexpr float kFrameSeconds = 0.02F;

} // namespace

SoundRig::SoundRig(Output output, const std::string& project) : _files(BuildFolder() / "content")
{
    if (!project.empty())
        _files.Overlay(engine::Audio::kProjectFile, project);
    _audio.emplace(engine::Audio::ReadProject(),
                   output == Output::Loopback ? engine::OpenLoopbackOutput(_recording) : engine::OpenSilentOutput());
}

void SoundRig::LoadAllBanks()
{
    for (const auto& [id, bank] : _audio->Project().banks)
        _audio->Banks().Load(bank.name);
}

engine::SoundInstance SoundRig::Start(engine::SoundId id)
{
    engine::SoundInstance instance = _audio->CreateInstance(id);
    instance.Start();
    return instance;
}

std::vector<float> SoundRig::Listen(float seconds)
{
    _recording.samples.clear();
    // Half a second is 25 frames; 0.005 s rounds to none.
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame)
        _audio->Update(kFrameSeconds);

    // The recording alternates left and right, so it holds two values for each sample returned.
    std::vector<float> heard(_recording.samples.size() / 2);
    const float* pair = _recording.samples.data();
    for (float& sample : heard) {
        sample = (pair[0] + pair[1]) / 2;
        pair += 2;
    }
    return heard;
}

float Peak(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Level(std::span<const float> samples)
{
    double power = 0;
    for (const float sample : samples)
        power += sample * sample;
    // Samples of 0.1 have a mean power of 0.01, which gives -20. Silence gives minus infinity.
    return static_cast<float>(10 * std::log10(power / static_cast<double>(samples.size())));
}

} // namespace test
