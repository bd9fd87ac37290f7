#include "engine/audio/event_playback.h"

#include "engine/base/log.h"

#include <cmath>

namespace engine {

EventPlayback::EventPlayback(const SoundProject::Event& event, bool loop, std::shared_ptr<const LoadedBank> bank,
                             const Mixer& mixer, SoundOutput& output)
    : Playback(SoundId::OfEvent(event.name), event.fadeInSeconds, event.fadeOutSeconds), _event(event), _loop(loop),
      _bank(std::move(bank)), _mixer(mixer), _output(output)
{
}

bool EventPlayback::SetParameter(std::string_view name, float value)
{
    if (!_event.parameter || _event.parameter->name != name)
        return false;
    _parameter = value;
    return true;
}

bool EventPlayback::Begin()
{
    if (_bank->state == LoadedBank::State::Loading)
        return false;
    // A loop caught while it fades out swells again from where it is: going back to its start would click.
    if (_bank->state == LoadedBank::State::Ready && !(_voice && _loop))
        OpenVoice();
    if (!_voice)
        Stop(StopMode::Immediate);
    return _voice != nullptr;
}

void EventPlayback::OpenVoice()
{
    _voice.reset();
    try {
        _voice = _output.Play(_bank->clips.at(_event.file), _loop);
    } catch (const std::runtime_error& error) {
        Log::Error("Sound event '{}' cannot play: {}", _event.name, error.what());
    }
}

bool EventPlayback::Continue(float seconds)
{
    constexpr float kSemitonesPerOctave = 12;
    // Squared, a fade sounds even; a straight line seems to hold on and then drop.
    float gain = Level() * Level() * _mixer.BusGain(_event.bus);
    float semitones = _event.semitones;
    if (_event.parameter) {
        gain *= _event.parameter->gain.Evaluate(_parameter);
        semitones += _event.parameter->semitones.Evaluate(_parameter);
    }
    return _voice->Update(seconds, gain, std::exp2(semitones / kSemitonesPerOctave));
}

} // namespace engine
