/*
 * Turns the game's sound requests into calls on the engine's `Audio`: events become one-shots or
 * instances, and volumes and labels become mixer parameters. A `SoundError` from starting a sound
 * is caught here, so the caller goes on without it. `OnEnterFrame` writes to the parameter last
 * named through `ChangeLevelParameterName`, so that name has to be given before a screen is
 * entered.
 */
#include "game/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

using namespace engine;

void AudioManager::Describe(Type<AudioManager>& type)
{
    // The typed pointer picks one of the two overloads; the bare name would be ambiguous as an
    // argument.
    void (AudioManager::*triggerByReference)(SoundEventRef) = &AudioManager::TriggerOneShotEvent;
    type.Base<SceneSingleton>()
        .Operation("OnEnterFrame", &AudioManager::OnEnterFrame)
        .Operation("OnExitFrame", &AudioManager::OnExitFrame)
        .Operation("TriggerOneShotEvent", triggerByReference);
}

void AudioManager::TriggerOneShotEvent(SoundId id)
{
    try {
        Audio::Get().PlayOneShot(id);
    } catch (const SoundError& error) {
        Log::Error("Error playing event: {}\n{}", id.ToString(), error.what());
    }
}

void AudioManager::TriggerOneShotEvent(SoundEventRef event)
{
    if (!event.IsEmpty())
        TriggerOneShotEvent(event.id);
}

SoundInstance AudioManager::TriggerEvent(SoundEventRef event)
{
    try {
        return event.IsEmpty() ? SoundInstance() : Audio::Get().StartInstance(event.id);
    } catch (const SoundError&) {
        return {};
    }
}

void AudioManager::LoadNewLevelBank(const std::string& bankName)
{
    // Asking again for the current bank must not unload and reload it.
    if (bankName == _currentLoadedBank)
        return;
    SoundBanks& banks = Audio::Get().Banks();
    banks.Unload(_currentLoadedBank);
    _currentLoadedBank = bankName;
    banks.Load(bankName);
}

void AudioManager::ChangeLevel(const std::string& levelLabel)
{
    Audio::Get().Mix().SetParameterByLabel("CURRENT_LEVEL", levelLabel);
}

void AudioManager::OnEnterFrame(const std::string& screenLabel)
{
    Audio::Get().Mix().SetParameterByLabel(_currentLevelParameterName, screenLabel);
}

void AudioManager::SetMusicVolume(float volume)
{
    Audio::Get().Mix().SetParameter("VOLUME_MUSIC", volume);
}

void AudioManager::SetSFXVolume(float volume)
{
    Audio::Get().Mix().SetParameter("VOLUME_SFX", volume);
}

void AudioManager::SetAmbianceVolume(float volume)
{
    Audio::Get().Mix().SetParameter("VOLUME_AMB", volume);
}

void AudioManager::TurnOffTriggerSounds(bool off)
{
    Audio::Get().Mix().SetParameter("TRIGGERING_SOUNDS_OFF", off ? 1.0F : 0.0F);
}

void AudioManager::Background::Change(SoundEventRef next)
{
    // The same event alone is not enough to return: without a valid instance it is started again.
    if (instance.IsValid() && next == event)
        return;
    // The old sound is told to fade before the next is started, so it does not play on even when
    // the next one fails.
    instance.Stop(StopMode::AllowFadeOut);
    instance.Release();
    try {
        instance = Audio::Get().StartInstance(next.id);
        event = next;
    } catch (const SoundError& error) {
        Log::Error("{}", error.what());
    }
}
