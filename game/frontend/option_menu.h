#pragma once

#include "core/ui/bl_toggle.h"
#include "engine/scene/shared_variable.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"

/// The options screen. It reads the settings whenever it is shown, and hands every change straight to them.
class OptionMenu : public engine::Component {
public:
    static void Describe(engine::Type<OptionMenu>& type);

    // A volume's toggle and its slider follow each other. Values are on the slider's scale.

    void ToggleSound();
    void ToggleMusic();
    void ToggleAmbience();
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    void SetAmbienceVolume(float value);

    void SetVirtualCursorSensitivity(float value);
    void ToggleHand();
    void ToggleHints();
    void ToggleDistressingSounds();
    /// Offers the sensitivity only to a player who holds a gamepad.
    void OnInputDeviceChanged_UE();

    void ToggleWindowedMode_UE();
    /// Lists the display's modes and selects the one in use. A window keeps the list that it has.
    void RefreshResolutions(bool windowed);
    void OnResolutionValueChanged(int index);

    void RestartGame();
    void DebugSave();
    void DebugLoad();
    void GoToUrl(const std::string& url);
    // The game has neither, but a control may be bound to them.
    void ToggleColorBlindMode() {}
    void ShowRateAlert() {}

    // For whoever sets up an exhibition kiosk. These last until the game is closed.

    void ToggleShowExpoOptions() { ShowExpoOptions(!_showExpoOptions); }
    void ToggleAreYouStillThere(bool value);
    void ToggleKeyboardDebug(bool value);
    void ToggleSaveLoad(bool value);
    /// In seconds. A text that is no such number changes nothing.
    void SetAreYouStillThereAppearTime(const std::string& text);
    void SetAreYouStillThereShowTimeBeforeReset(const std::string& text);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    static void DescribeFields(engine::Type<OptionMenu>& type);

    void ShowToggles();
    void ShowSliders();
    void ShowExpoOptions(bool shown);
    void ShowExpoValues();

    engine::Ref<BLToggle> _soundToggle;
    engine::Ref<BLToggle> _musicToggle;
    engine::Ref<BLToggle> _ambienceToggle;
    engine::Ref<BLToggle> _handCursorToggle;
    engine::Ref<BLToggle> _hintsToggle;
    engine::Ref<BLToggle> _windowToggle;
    engine::Ref<BLToggle> _triggeringSounds;
    engine::Ref<engine::Slider> _sfxSlider;
    engine::Ref<engine::Slider> _musicSlider;
    engine::Ref<engine::Slider> _ambienceSlider;
    engine::Ref<engine::Slider> _controllerSensitivitySlider;
    engine::Ref<engine::SceneObject> _controllerSensitivityOption;
    engine::AssetRef<engine::BoolVariable> _handCursorEnabled;
    engine::AssetRef<engine::BoolVariable> _hintsEnabled;
    /// May be missing.
    engine::Ref<engine::Dropdown> _resolutionDropdown;

    engine::Ref<engine::SceneObject> _expoOptionsParent;
    engine::Ref<engine::SceneObject> RestartGameBtn;
    engine::Ref<engine::SceneObject> ResetActiveGameProgressBtn;
    // Each has its toggle or its input field on it or below it.
    engine::Ref<engine::SceneObject> RYSTMode;
    engine::Ref<engine::SceneObject> KeyboardDebugToggle;
    engine::Ref<engine::SceneObject> SaveLoad;
    engine::Ref<engine::SceneObject> RYST_AppearTime;
    engine::Ref<engine::SceneObject> RYST_ShowPopupTimeBeforeRestart;
    bool _showExpoOptions = false;
};
