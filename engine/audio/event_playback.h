#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/playback.h"
#include "engine/audio/sound_banks.h"

namespace engine {

/// One instance of an event. Started while its bank still loads, it waits for the bank.
class EventPlayback final : public Playback {
public:
    EventPlayback(const SoundProject::Event& event, bool loop, std::shared_ptr<const LoadedBank> bank,
                  const Mixer& mixer, SoundOutput& output);

    bool SetParameter(std::string_view name, float value) override;

private:
    bool Begin() override;
    bool Continue(float seconds) override;
    void End() override { _voice.reset(); }

    void OpenVoice();

    const SoundProject::Event& _event;
    bool _loop;
    std::shared_ptr<const LoadedBank> _bank;
    const Mixer& _mixer;
    SoundOutput& _output;
    float _parameter = 0;
    std::unique_ptr<SoundVoice> _voice;
};

} // namespace engine
