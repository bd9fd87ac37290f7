#pragma once

#include "engine/audio/audio.h"
#include "engine/base/jobs.h"
#include "engine/scene/content_files.h"

#include <span>

namespace test {

/// The audio service alone, on the game's own sounds, playing into memory or into nothing.
class SoundRig {
public:
    enum class Output { Loopback, Silent };

    /// `project` replaces the game's sound project unless it is empty.
    explicit SoundRig(Output output = Output::Loopback, const std::string& project = "");

    engine::Audio* operator->() { return &*_audio; }

    void LoadAllBanks();
    engine::SoundInstance Start(engine::SoundId id);

    /// Lets time pass in frames, and returns what was heard, with left and right averaged.
    std::vector<float> Listen(float seconds);

private:
    engine::Jobs _jobs;
    engine::ContentFiles _files;
    engine::SoundRecording _recording;
    std::optional<engine::Audio> _audio;
};

float Peak(std::span<const float> samples);
/// The mean power in decibels below full scale.
float Level(std::span<const float> samples);

} // namespace test
