#pragma once

#include "engine/audio/sound_output.h"
#include "engine/audio/sound_project.h"

#include <future>
#include <string_view>

namespace engine {

/// The clips of one bank. Its sounds share in it, so that they can play on after the bank is unloaded.
struct LoadedBank {
    enum class State { Loading, Ready, Failed };
    using Clips = std::map<std::filesystem::path, SoundClip>;

    State state = State::Loading;
    Clips clips;
};

/// Loads banks in the background. The resident ones are asked for at once and never go.
class SoundBanks {
public:
    SoundBanks(const SoundProject& project, const SoundOutput& output);

    /// An unknown name is an error in the log. Loading a bank twice, or unloading one that is absent, does nothing.
    void Load(std::string_view name);
    void Unload(std::string_view name);

    /// A bank that failed counts as done, so that nothing waits for ever.
    bool AreAllLoaded() const { return _jobs.empty(); }

    /// Null unless the bank is loading or ready.
    std::shared_ptr<const LoadedBank> Find(SoundId id) const;

    void Update();

private:
    struct Job {
        std::string bankName;
        std::shared_ptr<LoadedBank> bank;
        std::future<LoadedBank::Clips> clips;
    };

    std::future<LoadedBank::Clips> StartReading(SoundId id) const;
    bool TryToFinish(Job& job) const;

    const SoundProject& _project;
    const SoundOutput& _output;
    std::map<SoundId, std::shared_ptr<LoadedBank>> _banks;
    std::vector<Job> _jobs;
};

} // namespace engine
