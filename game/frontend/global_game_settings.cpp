/*
 * Keeps the player's options in step in three places: the fields and shared variables here, the
 * stored preferences, and the audio manager. Init only sets starting values and reads nothing from
 * the preferences. Load reads the stored options and then sends the volumes, hints and distressing
 * sounds through their setters, so the audio manager's instance must exist before it is called.
 * Init has to come before Load, because it would overwrite the hints and the hand cursor that Load
 * has read.
 */
#include "game/frontend/global_game_settings.h"

#include "engine/storage/preferences.h"
#include "engine/window/application.h"
#include "game/audio/audio_manager.h"
#include "game/frontend/preference_keys.h"

using namespace engine;
using namespace PreferenceKeys;

namespace {

bool LoadFlag(const char* key, int fallback)
{
    // Only 1 counts as on; any other stored number, such as 2, reads as off.
    return Preferences::Get().GetInt(key, fallback) == 1;
}

void StoreFlag(const char* key, bool value)
{
    Preferences::Get().SetInt(key, value ? 1 : 0);
}

/// Returns the volume as it was stored.
float StoreVolume(const char* key, float volume)
{
    // 1.4 becomes 1 and -0.2 becomes 0. Not-a-number fails the comparison and also becomes 0.
    const float clamped = volume > 0 ? std::min(volume, 1.0F) : 0;
    Preferences::Get().SetFloat(key, clamped);
    return clamped;
}

} // namespace

void GlobalGameSettings::Describe(Type<GlobalGameSettings>& type)
{
    type.Field("EnableKeyboardDebug", &GlobalGameSettings::EnableKeyboardDebug)
        .Field("MaxAudioSliderValue", &GlobalGameSettings::MaxAudioSliderValue)
        .Field("EnableHints", &GlobalGameSettings::EnableHints)
        .Field("EnableRYST", &GlobalGameSettings::EnableRYST)
        .Field("ColorBlindModeEnabled", &GlobalGameSettings::ColorBlindModeEnabled)
        .Field("HandCursorEnabled", &GlobalGameSettings::HandCursorEnabled)
        .Field("Sensitivity", &GlobalGameSettings::Sensitivity);
}

void GlobalGameSettings::Init()
{
    GameMode = BL::Core::GameMode::FullGame;
    EnableSave = true;
    EnableLoad = true;
    _handCursorDefaultValue = 0;
    // Changes the value inside the shared variable and does not replace the variable, so whatever
    // already holds it keeps following.
    HandCursorEnabled->SetValue(false);
    EnableRYST->SetValue(false);
    // Outside the editor these two are forced, whatever the asset was authored with. In the editor
    // they keep their authored values.
    if (!Application::IsEditor()) {
        EnableKeyboardDebug = false;
        EnableHints->SetValue(true);
    }
}

void GlobalGameSettings::Save() const
{
    StoreFlag(WINDOWED, _windowed);
    StoreFlag(COLOR_BLIND_MODE_ENABLED_KEY, ColorBlindModeEnabled->Value());
    StoreFlag(HAND_CURSOR_ENABLED_KEY, HandCursorEnabled->Value());
    // The returned volume can be dropped, because the volume setters already keep the clamped
    // value in the field.
    StoreVolume(MUSIC_VOLUME, _musicVolume);
    StoreVolume(SFX_VOLUME, _soundVolume);
    StoreVolume(AMBIENCE_VOLUME, _ambienceVolume);
    StoreFlag(ENABLE_HINTS, EnableHints->Value());
    Preferences::Get().SetFloat(VIRTUAL_CURSOR_SENSITIVITY, Sensitivity->Value());
    StoreFlag(ENABLE_TRIGGERING_SOUND, EnableTriggeringSounds);
}

void GlobalGameSettings::Load()
{
    Preferences& stored = Preferences::Get();
    // The setters further down use what is read here, so the whole group has to have run before
    // them.
    stored.ReadGroup([&] {
        _windowed = LoadFlag(WINDOWED, 0);
        ColorBlindModeEnabled->SetValue(LoadFlag(COLOR_BLIND_MODE_ENABLED_KEY, 0));
        // The fallback comes from Init, which sets it to 0: with nothing stored, the hand cursor
        // is off.
        HandCursorEnabled->SetValue(LoadFlag(HAND_CURSOR_ENABLED_KEY, _handCursorDefaultValue));
        EnableHints->SetValue(LoadFlag(ENABLE_HINTS, 1));
        Sensitivity->SetValue(Clamp01(stored.GetFloat(VIRTUAL_CURSOR_SENSITIVITY, kDefaultSensitivity)));
        // The volumes are taken as stored and only clamped by their setters below: a stored 1.4 is
        // 1.4 here and 1 after SetMusicVolume.
        _musicVolume = stored.GetFloat(MUSIC_VOLUME, MaxAudioSliderValue);
        _soundVolume = stored.GetFloat(SFX_VOLUME, MaxAudioSliderValue);
        _ambienceVolume = stored.GetFloat(AMBIENCE_VOLUME, MaxAudioSliderValue);
        EnableTriggeringSounds = LoadFlag(ENABLE_TRIGGERING_SOUND, 1);
    });
    // Looks redundant but is what applies the options: the setters work out the Enable flags and
    // tell the audio manager. They also store each value again, so a default used for a missing
    // key is written down.
    SetHints(EnableHints->Value());
    SetMusicVolume(_musicVolume);
    SetSoundVolume(_soundVolume);
    SetAmbienceVolume(_ambienceVolume);
    SetDistressingSounds(EnableTriggeringSounds);
}

void GlobalGameSettings::SetMusicVolume(float volume)
{
    // The flag follows from the volume and is never set apart from it, which is why the toggles
    // can rely on it. A negative volume gives false here and 0 below, so the two agree.
    EnableMusic = volume > 0;
    _musicVolume = StoreVolume(MUSIC_VOLUME, volume);
    AudioManager::instance()->SetMusicVolume(_musicVolume);
}

void GlobalGameSettings::SetSoundVolume(float volume)
{
    EnableSound = volume > 0;
    _soundVolume = StoreVolume(SFX_VOLUME, volume);
    AudioManager::instance()->SetSFXVolume(_soundVolume);
}

void GlobalGameSettings::SetAmbienceVolume(float volume)
{
    EnableAmbience = volume > 0;
    _ambienceVolume = StoreVolume(AMBIENCE_VOLUME, volume);
    AudioManager::instance()->SetAmbianceVolume(_ambienceVolume);
}

bool GlobalGameSettings::ToggleMusic()
{
    // The earlier volume is not remembered: 0.4 goes to 0, and the next toggle gives 1.
    SetMusicVolume(EnableMusic ? 0 : 1);
    // SetMusicVolume has already updated the flag, so this is the new state.
    return EnableMusic;
}

bool GlobalGameSettings::ToggleSound()
{
    SetSoundVolume(EnableSound ? 0 : 1);
    return EnableSound;
}

bool GlobalGameSettings::ToggleAmbience()
{
    SetAmbienceVolume(EnableAmbience ? 0 : 1);
    return EnableAmbience;
}

void GlobalGameSettings::SetHints(bool enabled)
{
    EnableHints->SetValue(enabled);
    StoreFlag(ENABLE_HINTS, enabled);
}

bool GlobalGameSettings::ToggleHints()
{
    SetHints(!EnableHints->Value());
    return EnableHints->Value();
}

void GlobalGameSettings::SetDistressingSounds(bool enabled)
{
    EnableTriggeringSounds = enabled;
    StoreFlag(ENABLE_TRIGGERING_SOUND, enabled);
    // The audio manager's switch has the opposite sense, hence the negation.
    AudioManager::instance()->TurnOffTriggerSounds(!enabled);
}

void GlobalGameSettings::SetSensitivity(float sensitivity)
{
    Sensitivity->SetValue(sensitivity);
    Preferences::Get().SetFloat(VIRTUAL_CURSOR_SENSITIVITY, sensitivity);
}

bool GlobalGameSettings::ToggleWindowed()
{
    _windowed = !_windowed;
    StoreFlag(WINDOWED, _windowed);
    return _windowed;
}

std::string GlobalGameSettings::GetGameModeString() const
{
    switch (GameMode) {
    case BL::Core::GameMode::FullGame: return "Full_Game";
    case BL::Core::GameMode::Expo: return "Expo";
    }
    // Reached when the field holds a number without a case above, such as 1. With no default in
    // the switch, compilers can warn when a new mode is left out.
    throw ArgumentOutOfRange("GameMode", GameMode);
}
