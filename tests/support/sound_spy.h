#pragma once

#include "engine/audio/audio.h"

#include <utility>

namespace test {

/// Notes every sound event and snapshot that starts while it lives, until the run ends.
class SoundSpy : public engine::Object {
public:
    SoundSpy()
    {
        engine::Audio::Get().Started.Add(*this, [this](engine::SoundId id) { _started.push_back(id); });
    }

    /// What has started since it was last taken, in order.
    std::vector<engine::SoundId> Take() { return std::exchange(_started, {}); }

private:
    std::vector<engine::SoundId> _started;
};

} // namespace test
