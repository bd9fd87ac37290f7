#pragma once

#include "engine/audio/sound_instance.h"
#include "engine/scene/component.h"

/// Holds one of the sound project's snapshots over the mix for as long as it is enabled.
class SoundSnapshot : public engine::Component {
public:
    static void Describe(engine::Type<SoundSnapshot>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _instance.Stop(engine::StopMode::AllowFadeOut); }

private:
    std::string _snapshot;
    engine::SoundInstance _instance;
};
