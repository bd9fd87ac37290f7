#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/audio/sound_event_ref.h"
#include "engine/audio/sound_instance.h"
#include "game/audio/screen_labels.h"

#include <string>

/// The game's way to its sound: one level bank, one piece of music and one ambience at a time, the volumes, and
/// effects. Nothing here throws; a sound that fails must not stop play.
class AudioManager : public SceneSingleton<AudioManager>, public ScreenLabels {
public:
    static void Describe(engine::Type<AudioManager>& type);

    void TriggerOneShotEvent(engine::SoundId id);
    /// An empty reference plays nothing.
    void TriggerOneShotEvent(engine::SoundEventRef event);
    /// A started instance for the caller to drive and stop; an invalid one, unlogged, when it cannot play.
    engine::SoundInstance TriggerEvent(engine::SoundEventRef event);

    /// Swaps the level bank. The new one is ready once the engine says that all banks are loaded.
    void LoadNewLevelBank(const std::string& bankName);

    void ChangeLevel(const std::string& levelLabel);
    void ChangeLevelParameterName(const std::string& parameterName) { _currentLevelParameterName = parameterName; }
    void OnEnterFrame(const std::string& screenLabel);
    /// Leaving changes nothing: a screen's label holds until the next is entered.
    void OnExitFrame(const std::string& /*screenLabel*/) {}

    /// Each fades from the running event to the new one, and leaves it alone when they are the same.
    void ChangeMusic(engine::SoundEventRef event) { _music.Change(event); }
    void ChangeAmbiance(engine::SoundEventRef event) { _ambiance.Change(event); }
    engine::SoundEventRef CurrentMusicEvent() const { return _music.event; }

    /// Volumes run from 0 to 1.
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetAmbianceVolume(float volume);
    void TurnOffTriggerSounds(bool off);

private:
    /// An event that runs until another takes its place.
    struct Background {
        engine::SoundInstance instance;
        engine::SoundEventRef event;

        void Change(engine::SoundEventRef next);
    };

    Background _music;
    Background _ambiance;
    std::string _currentLoadedBank;
    std::string _currentLevelParameterName;
};
