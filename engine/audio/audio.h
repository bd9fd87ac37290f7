#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_banks.h"
#include "engine/audio/sound_instance.h"
#include "engine/base/event.h"
#include "engine/base/service.h"

#include <stdexcept>

namespace engine {

/// An event that the project lacks, or whose bank is not loaded.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the events of the sound project. It needs `ContentFiles` and `Jobs`.
class Audio : public Service<Audio> {
public:
    static constexpr const char* kProjectFile = "sound/project.yaml";

    /// A project that cannot be read is an error in the log, and leaves nothing to play.
    static SoundProject ReadProject();

    Audio(SoundProject project, std::unique_ptr<SoundOutput> output);
    ~Audio();

    const SoundProject& Project() const { return _project; }
    SoundBanks& Banks() { return _banks; }
    Mixer& Mix() { return _mixer; }

    /// A stopped instance of an event or a snapshot. Throws `SoundError`.
    SoundInstance CreateInstance(SoundId id);
    /// The same, started. Throws `SoundError`.
    SoundInstance StartInstance(SoundId id);
    /// Plays an event once through, even one that loops. Throws `SoundError`.
    void PlayOneShot(SoundId event);

    /// Once a frame, after everything that may start a sound.
    void Update(float seconds);

    /// Raised at every start of an event or a snapshot.
    Event<SoundId> Started;

private:
    const SoundProject::Event& FindEvent(SoundId id) const;
    SoundInstance CreateEventInstance(const SoundProject::Event& event, bool loop);
    void UpdateMixer(float seconds);

    SoundProject _project;
    std::unique_ptr<SoundOutput> _output;
    SoundBanks _banks;
    Mixer _mixer;
    std::vector<std::shared_ptr<Playback>> _snapshots;
    std::vector<std::shared_ptr<Playback>> _events;
    /// Kept between frames for its memory.
    std::vector<Mixer::Influence> _influences;
};

} // namespace engine
