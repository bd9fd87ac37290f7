#pragma once

#include "core/foundation/singleton_asset.h"
#include "engine/scene/shared_variable.h"
#include "game/frontend/game_mode.h"

/// The game-wide switches and the player's options. Every setter stores its option at once. Some options are shared
/// variables, so that whatever holds the same variable follows a change without asking.
class GlobalGameSettings : public Brackenloft::Core::Singleton::SingletonAsset<GlobalGameSettings> {
public:
    static constexpr float kDefaultSensitivity = 0.5F;

    static void Describe(engine::Type<GlobalGameSettings>& type);

    void OnLoaded() override { Init(); }
    void Init();
    /// Stores every option.
    void Save() const;
    /// Reads every option and applies it.
    void Load();

    // Volumes run from 0 to 1. A toggle returns the new state, and switches on at full volume.

    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundVolume; }
    float AmbienceVolume() const { return _ambienceVolume; }
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetAmbienceVolume(float volume);
    bool ToggleMusic();
    bool ToggleSound();
    bool ToggleAmbience();

    void SetHints(bool enabled);
    bool ToggleHints();
    void SetDistressingSounds(bool enabled);
    void ToggleDistressingSounds() { SetDistressingSounds(!EnableTriggeringSounds); }
    void SetSensitivity(float sensitivity);
    bool Windowed() const { return _windowed; }
    /// Only the option: the caller changes the window.
    bool ToggleWindowed();

    std::string GetGameModeString() const;

    BL::Core::GameMode GameMode = BL::Core::GameMode::FullGame;
    bool EnableKeyboardDebug = false;
    bool EnableSave = true;
    bool EnableLoad = true;
    bool EnableMusic = true;
    bool EnableSound = true;
    bool EnableAmbience = true;
    /// Whether sounds that may distress are played.
    bool EnableTriggeringSounds = true;
    /// The volume that a new player starts with.
    float MaxAudioSliderValue = 1;

    engine::AssetRef<engine::BoolVariable> EnableHints = engine::MakeAsset<engine::BoolVariable>();
    /// The inactivity reset of an exhibition kiosk.
    engine::AssetRef<engine::BoolVariable> EnableRYST = engine::MakeAsset<engine::BoolVariable>();
    engine::AssetRef<engine::BoolVariable> ColorBlindModeEnabled = engine::MakeAsset<engine::BoolVariable>();
    engine::AssetRef<engine::BoolVariable> HandCursorEnabled = engine::MakeAsset<engine::BoolVariable>();
    /// Of the gamepad's cursor, from 0 to 1.
    engine::AssetRef<engine::FloatVariable> Sensitivity = engine::MakeAsset<engine::FloatVariable>();

private:
    int _handCursorDefaultValue = 0;
    float _musicVolume = 1;
    float _soundVolume = 1;
    float _ambienceVolume = 1;
    bool _windowed = false;
};
