/*
 * Carries the controls' events to the global settings and the screen, and draws the controls again
 * from what those report. Enabling fills the toggles, the sliders and the resolution list and then
 * listens for device changes; disabling ends the listening. A volume's toggle handler redraws the
 * sliders and its slider handler redraws the toggles, so the pair agrees without a handler
 * redrawing its own control. The window toggle is redrawn at each update too, from the mode that
 * the screen reports.
 */
#include "game/frontend/option_menu.h"

#include "engine/input/gamepad.h"
#include "engine/window/application.h"
#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/screen_options.h"
#include "game/input/input_device_changed_listener.h"

using namespace engine;
using Vesk2::GameManager;

namespace {

GlobalGameSettings& Settings()
{
    return GlobalGameSettings::Instance();
}

/// The mode that the game is really in, which need not be the one that the settings hold.
bool IsWindowed()
{
    return Screen::Mode() == WindowMode::Windowed;
}

// The settings hold a share of the slider's maximum. With a maximum of 10, a share of 0.5 puts the
// slider at 5, and the volume setters divide 5 by 10 to get 0.5 back. The slider's minimum plays
// no part.
void ShowShare(Slider& slider, float share)
{
    slider.SetValue(share * slider.MaxValue());
}

} // namespace

// The names are plain strings apart from the C++ names, so renaming a method leaves the name that
// it is registered under as it was.
void OptionMenu::Describe(Type<OptionMenu>& type)
{
    using Self = OptionMenu;
    DescribeFields(type);
    type.Operation("ToggleSound", &Self::ToggleSound)
        .Operation("ToggleMusic", &Self::ToggleMusic)
        .Operation("ToggleAmbience", &Self::ToggleAmbience)
        .Operation("SetSoundVolume", &Self::SetSoundVolume)
        .Operation("SetMusicVolume", &Self::SetMusicVolume)
        .Operation("SetAmbienceVolume", &Self::SetAmbienceVolume)
        .Operation("SetVirtualCursorSensitivity", &Self::SetVirtualCursorSensitivity)
        .Operation("ToggleHand", &Self::ToggleHand)
        .Operation("ToggleHints", &Self::ToggleHints)
        .Operation("ToggleDistressingSounds", &Self::ToggleDistressingSounds)
        .Operation("OnInputDeviceChanged_UE", &Self::OnInputDeviceChanged_UE)
        .Operation("ToggleWindowedMode_UE", &Self::ToggleWindowedMode_UE)
        .Operation("RestartGame", &Self::RestartGame)
        .Operation("DebugSave", &Self::DebugSave)
        .Operation("DebugLoad", &Self::DebugLoad)
        .Operation("GoToUrl", &Self::GoToUrl)
        .Operation("ToggleColorBlindMode", &Self::ToggleColorBlindMode)
        .Operation("ShowRateAlert", &Self::ShowRateAlert)
        .Operation("ToggleShowExpoOptions", &Self::ToggleShowExpoOptions)
        .Operation("ToggleAreYouStillThere", &Self::ToggleAreYouStillThere)
        .Operation("ToggleKeyboardDebug", &Self::ToggleKeyboardDebug)
        .Operation("ToggleSaveLoad", &Self::ToggleSaveLoad)
        .Operation("SetAreYouStillThereAppearTime", &Self::SetAreYouStillThereAppearTime)
        .Operation("SetAreYouStillThereShowTimeBeforeReset", &Self::SetAreYouStillThereShowTimeBeforeReset);
}

// Of these, the menu tests only `_resolutionDropdown` and `RestartGameBtn` for null before it uses
// them. The other controls that it uses must be set.
void OptionMenu::DescribeFields(Type<OptionMenu>& type)
{
    using Self = OptionMenu;
    type.Field("_soundToggle", &Self::_soundToggle)
        .Field("_musicToggle", &Self::_musicToggle)
        .Field("_ambienceToggle", &Self::_ambienceToggle)
        .Field("_handCursorToggle", &Self::_handCursorToggle)
        .Field("_hintsToggle", &Self::_hintsToggle)
        .Field("_windowToggle", &Self::_windowToggle)
        .Field("_triggeringSounds", &Self::_triggeringSounds)
        .Field("_sfxSlider", &Self::_sfxSlider)
        .Field("_musicSlider", &Self::_musicSlider)
        .Field("_ambienceSlider", &Self::_ambienceSlider)
        .Field("_controllerSensitivitySlider", &Self::_controllerSensitivitySlider)
        .Field("_controllerSensitivityOption", &Self::_controllerSensitivityOption)
        .Field("_handCursorEnabled", &Self::_handCursorEnabled)
        .Field("_hintsEnabled", &Self::_hintsEnabled)
        .Field("_resolutionDropdown", &Self::_resolutionDropdown)
        .Field("_expoOptionsParent", &Self::_expoOptionsParent)
        .Field("RestartGameBtn", &Self::RestartGameBtn)
        .Field("ResetActiveGameProgressBtn", &Self::ResetActiveGameProgressBtn)
        .Field("RYSTMode", &Self::RYSTMode)
        .Field("KeyboardDebugToggle", &Self::KeyboardDebugToggle)
        .Field("SaveLoad", &Self::SaveLoad)
        .Field("RYST_AppearTime", &Self::RYST_AppearTime)
        .Field("RYST_ShowPopupTimeBeforeRestart", &Self::RYST_ShowPopupTimeBeforeRestart);
}

// The slider's new place is read back from the settings, not worked out here, so it shows whatever
// volume they report after the switch.
void OptionMenu::ToggleSound()
{
    Settings().ToggleSound();
    ShowSliders();
}

void OptionMenu::ToggleMusic()
{
    Settings().ToggleMusic();
    ShowSliders();
}

void OptionMenu::ToggleAmbience()
{
    Settings().ToggleAmbience();
    ShowSliders();
}

// On a slider that ends at 10, a value of 3 is handed on as 0.3. The maximum must not be zero.
void OptionMenu::SetSoundVolume(float value)
{
    Settings().SetSoundVolume(value / _sfxSlider->MaxValue());
    ShowToggles();
}

void OptionMenu::SetMusicVolume(float value)
{
    Settings().SetMusicVolume(value / _musicSlider->MaxValue());
    ShowToggles();
}

void OptionMenu::SetAmbienceVolume(float value)
{
    Settings().SetAmbienceVolume(value / _ambienceSlider->MaxValue());
    ShowToggles();
}

void OptionMenu::SetVirtualCursorSensitivity(float value)
{
    Settings().SetSensitivity(value / _controllerSensitivitySlider->MaxValue());
}

// Turns the shared variable round and saves at once. `ShowToggles` reads the menu's own
// `_handCursorEnabled`, so both references must lead to one variable for the toggle to show what
// is set here.
void OptionMenu::ToggleHand()
{
    Settings().HandCursorEnabled->SetValue(!Settings().HandCursorEnabled->Value());
    Settings().Save();
}

void OptionMenu::ToggleHints()
{
    Settings().ToggleHints();
}

void OptionMenu::ToggleDistressingSounds()
{
    Settings().ToggleDistressingSounds();
}

void OptionMenu::OnInputDeviceChanged_UE()
{
    // The reference is empty when the last device was no gamepad, and the option is then hidden.
    const Ref<Gamepad> pad = InputDeviceChangedListener::instance()->LastUsedDevice().As<Gamepad>();
    _controllerSensitivityOption->SetActive(static_cast<bool>(pad));
}

void OptionMenu::ToggleWindowedMode_UE()
{
    // Away from the mode that the game is really in, which a size given at start-up or the system may have chosen.
    const bool windowed = !IsWindowed();
    // The settings offer only a switch, so it is thrown only if they differ. If they already say
    // windowed while the game really fills the screen, throwing it would turn them away from the
    // mode wanted here.
    if (Settings().Windowed() != windowed)
        Settings().ToggleWindowed();
    // The current resolution is passed on, so this asks for a change of mode alone, though it also
    // stores that resolution as the chosen one.
    ScreenOptions::Choose(Screen::CurrentResolution(), windowed ? WindowMode::Windowed : WindowMode::FullScreen);
    // The mode is asked for afresh, since the request may not have been carried out.
    RefreshResolutions(IsWindowed());
}

void OptionMenu::RefreshResolutions(bool windowed)
{
    // A window whose list is still empty gets it filled once.
    if (!_resolutionDropdown || (windowed && !_resolutionDropdown->Options().empty()))
        return;
    const std::vector<Resolution> offered = Screen::Resolutions();
    std::vector<std::string> texts(offered.size());
    std::transform(offered.begin(), offered.end(), texts.begin(), std::mem_fn(&Resolution::ToString));
    // In a window the stored choice is selected, or the current resolution if the display no
    // longer offers the stored one.
    const Resolution inUse = windowed ? ScreenOptions::ChosenResolution() : Screen::CurrentResolution();

    // Showing the resolution in use must not count as choosing it.
    Dropdown& dropdown = *_resolutionDropdown;
    dropdown.onValueChanged.Remove(*this);
    dropdown.ClearOptions();
    dropdown.AddOptions(texts);
    // The entries stand in the order of `offered`, so the third mode has index 2.
    // `OnResolutionValueChanged` looks the index up in a fresh list from the screen and relies on
    // the same order.
    dropdown.SetValue(static_cast<int>(std::find(offered.begin(), offered.end(), inUse) - offered.begin()));
    // Listening starts again only once the value is set. Since it was taken off first, repeated
    // refreshes do not pile up listeners.
    dropdown.onValueChanged.Add(*this, &OptionMenu::OnResolutionValueChanged);
}

void OptionMenu::OnResolutionValueChanged(int index)
{
    // An index of -1 shows the first entry and also chooses it, through the `max` below.
    if (index < 0)
        _resolutionDropdown->SetValue(0);
    // The mode stays the one that the screen is in, so only the resolution changes. An index past
    // the end of the list makes `at` throw.
    ScreenOptions::Choose(Screen::Resolutions().at(std::max(index, 0)), Screen::Mode());
}

void OptionMenu::RestartGame()
{
    GameManager::instance()->RestartGame();
}

void OptionMenu::DebugSave()
{
    GameManager::instance()->SaveLevelFiles(true);
}

void OptionMenu::DebugLoad()
{
    GameManager::instance()->Load(true);
}

void OptionMenu::GoToUrl(const std::string& url)
{
    Application::OpenUrl(url);
}

// Hides the kiosk options before the menu is first enabled; their parent must exist, while the
// restart button may be missing.
void OptionMenu::OnCreated()
{
    if (RestartGameBtn)
        RestartGameBtn->SetActive(false);
    _expoOptionsParent->SetActive(false);
}

void OptionMenu::OnEnabled()
{
    ShowToggles();
    ShowSliders();
    RefreshResolutions(IsWindowed());
    // The kiosk options start hidden at each showing, even if they were open when the menu was
    // last left.
    ShowExpoOptions(false);
    InputDeviceChangedListener::instance()->LastUsedDeviceChanged().Add(*this, &OptionMenu::OnInputDeviceChanged_UE);
    // The event tells only of later changes, so the device in use now has to be looked at once by
    // hand.
    OnInputDeviceChanged_UE();
}

void OptionMenu::OnDisabled()
{
    _showExpoOptions = false;
    // The listener may be gone before the menu is, and then there is nothing to leave.
    if (!InputDeviceChangedListener::InstanceIsNull())
        InputDeviceChangedListener::instance()->LastUsedDeviceChanged().Remove(*this);
}

void OptionMenu::OnUpdate()
{
    // The user or the system may change the mode at any time, and without a window manager nobody carries out a
    // request for full screen.
    _windowToggle->SetIsOnWithoutNotifyBL(IsWindowed());
}

void OptionMenu::ShowToggles()
{
    const GlobalGameSettings& settings = Settings();
    _soundToggle->SetIsOnWithoutNotifyBL(settings.EnableSound);
    _musicToggle->SetIsOnWithoutNotifyBL(settings.EnableMusic);
    _ambienceToggle->SetIsOnWithoutNotifyBL(settings.EnableAmbience);
    _windowToggle->SetIsOnWithoutNotifyBL(IsWindowed());
    _handCursorToggle->SetIsOnWithoutNotifyBL(_handCursorEnabled->Value());
    _triggeringSounds->SetIsOnWithoutNotifyBL(settings.EnableTriggeringSounds);
    _hintsToggle->SetIsOnWithoutNotifyBL(_hintsEnabled->Value());
}

void OptionMenu::ShowSliders()
{
    // All the sliders are drawn, whichever setting changed, so callers need not say which one it
    // was.
    const GlobalGameSettings& settings = Settings();
    ShowShare(*_sfxSlider, settings.SoundVolume());
    ShowShare(*_musicSlider, settings.MusicVolume());
    ShowShare(*_ambienceSlider, settings.AmbienceVolume());
    ShowShare(*_controllerSensitivitySlider, settings.Sensitivity->Value());
}
