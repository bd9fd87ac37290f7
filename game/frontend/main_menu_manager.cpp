/*
 * Moves the main menu from screen to screen: each move shows or hides panels, then switches the
 * camera and tells the audio manager which screen was entered. Most screens open through
 * LeaveMainPanelFor and are closed again by GoToMainMenu, while the gallery handles its own
 * canvas, camera and sound. On start the manager launches the menu's sound as a routine, shows the
 * main panel, and then carries out any request for a screen that was left in GameManager.
 */
#include "game/frontend/main_menu_manager.h"

#include "core/ui/display_objects.h"
#include "engine/audio/audio.h"
#include "engine/window/application.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/frontend/about_menu.h"
#include "game/frontend/menu_gallery.h"
#include "game/world/cameras/local_camera_manager.h"

using namespace engine;
using namespace Brackenloft::Core::SceneObjectExtensions;
using Vesk2::GameManager;

namespace {

// These labels go to the audio manager, not to the player. Screens may share one: the news and the
// Vesk 1 screen use the about label, and the languages use that of the settings.
constexpr const char* kMainLabel = "SCREEN_MAIN";
constexpr const char* kAboutLabel = "SCREEN_ABOUT";
constexpr const char* kSettingsLabel = "SCREEN_SETTINGS";

void SetShown(const Ref<Canvas>& panel, bool shown)
{
    // A panel that was not assigned is skipped, so a menu can do without some of them.
    if (panel)
        SetActiveCheckCanvasDisplay(panel->Owner(), shown);
}

void Deactivate(const Ref<Canvas>& panel)
{
    if (panel)
        SetActiveCheckDisplay(panel->Owner(), false);
}

// Keeps camera and sound together, so that no screen here changes one without the other. The label
// must be one the audio manager can take for a frame.
void TurnTo(VirtualCamera& camera, const char* label)
{
    LocalCameraManager::instance()->SwitchToCamera(camera);
    AudioManager::instance()->OnEnterFrame(label);
}

} // namespace

void MainMenuManager::Describe(Type<MainMenuManager>& type)
{
    using Self = MainMenuManager;
    type.Field("_camOnStart", &Self::_camOnStart)
        .Field("_settingsCam", &Self::_settingsCam)
        .Field("_languagesCam", &Self::_languagesCam)
        .Field("_aboutCam", &Self::_aboutCam)
        .Field("_newsCam", &Self::_newsCam)
        .Field("_vesk1CTACam", &Self::_vesk1CTACam)
        .Field("_mainMenuUI", &Self::_mainMenuUI)
        .Field("_aboutUI", &Self::_aboutUI)
        .Field("_newsUI", &Self::_newsUI)
        .Field("_vesk1CTAUI", &Self::_vesk1CTAUI)
        .Field("_settingsUI", &Self::_settingsUI)
        .Field("_galleryUI", &Self::_galleryUI)
        .Field("_languageUI", &Self::_languageUI)
        .Field("_continueButton", &Self::_continueButton)
        .Field("_aboutMenu", &Self::_aboutMenu)
        .Field("_gallery", &Self::_gallery)
        .Field("_levelSoundData", &Self::_levelSoundData)
        .Operation("GoToMainMenu", &Self::GoToMainMenu)
        .Operation("GoToGallery", &Self::GoToGallery)
        .Operation("GoToGalleryLevel", &Self::GoToGalleryLevel)
        .Operation("GoToCredits", &Self::GoToCredits)
        .Operation("GoToAbout", &Self::GoToAbout)
        .Operation("GoToNews", &Self::GoToNews)
        .Operation("GoToVesk1CTA", &Self::GoToVesk1CTA)
        .Operation("GoToSettings", &Self::GoToSettings)
        .Operation("GoToLanguages", &Self::GoToLanguages)
        .Operation("GoToUrl", &Self::GoToUrl)
        .Operation("OnExitPressed_UE", &Self::OnExitPressed_UE);
}

void MainMenuManager::GoToMainMenu()
{
    // The calls do not depend on which screen was open: it hides the panels whether or not they
    // were showing, so it can be called from any screen.
    SetShown(_mainMenuUI, true);
    SetShown(_galleryUI, false);
    Deactivate(_aboutUI);
    Deactivate(_settingsUI);
    SetShown(_vesk1CTAUI, false);
    TurnTo(*_camOnStart, kMainLabel);
    // Also brings back the menu's own music if the ending's was left playing by StartMenuAudio.
    // Without sound data the music stays as it is.
    if (_levelSoundData)
        AudioManager::instance()->ChangeMusic(_levelSoundData->musicEvent);
}

void MainMenuManager::GoToGallery()
{
    SetShown(_mainMenuUI, false);
    // The gallery shows its canvas and turns the camera itself in GoToLevel, so neither is done
    // here.
    _gallery->GoToLastActiveLevel();
}

void MainMenuManager::GoToGalleryLevel(int level)
{
    SetShown(_mainMenuUI, false);
    _gallery->GoToLevel(level);
}

void MainMenuManager::GoToCredits()
{
    // Opens the about panel first, since the credits belong to its menu; GoToAbout alone does not
    // touch them.
    GoToAbout();
    _aboutMenu->ShowCredits(true);
}

void MainMenuManager::GoToAbout()
{
    LeaveMainPanelFor(_aboutUI, *_aboutCam, kAboutLabel);
}

void MainMenuManager::GoToNews()
{
    LeaveMainPanelFor(_newsUI, *_newsCam, kAboutLabel);
}

void MainMenuManager::GoToVesk1CTA()
{
    LeaveMainPanelFor(_vesk1CTAUI, *_vesk1CTACam, kAboutLabel);
}

void MainMenuManager::GoToSettings()
{
    LeaveMainPanelFor(_settingsUI, *_settingsCam, kSettingsLabel);
}

void MainMenuManager::GoToLanguages()
{
    // Unlike the other screens, this one leaves the main panel as it is, so LeaveMainPanelFor
    // would not do here.
    SetShown(_languageUI, true);
    TurnTo(*_languagesCam, kSettingsLabel);
}

void MainMenuManager::GoToUrl(const std::string& url)
{
    Application::OpenUrl(url);
}

void MainMenuManager::OnExitPressed_UE()
{
    GameManager::instance()->RequestExit();
}

void MainMenuManager::OnStarted()
{
    // The sound may need several frames to load, so it runs as a routine and the screens below do
    // not wait for it.
    StartRoutine(StartMenuAudio());
    SetShown(_mainMenuUI, true);

    GameManager& game = *GameManager::instance();
    if (_continueButton)
        _continueButton->SetInteractable(game.UnlockedLevelIndex != GameManager::kNoGameStarted);
    // Reads the request and clears it in one step; otherwise the menu would jump to the same
    // screen the next time it starts. The requests are checked one after another, so if several
    // are set, the last one decides the camera.
    if (std::exchange(game.ShouldGoToGallery, false))
        GoToGallery();
    if (std::exchange(game.ShouldShowCredits, false))
        GoToCredits();
    if (std::exchange(game.ShouldShowAbout, false))
        GoToAbout();
}

Routine MainMenuManager::StartMenuAudio()
{
    // The rest of the routine reads this data, so without it the menu only logs a warning and
    // starts no sound of its own.
    if (!_levelSoundData) {
        Log::Warning("No level sound data set for MainMenu");
        co_return;
    }
    const Ref<AudioManager> audio = AudioManager::instance();
    audio->LoadNewLevelBank(_levelSoundData->levelBank);
    // Checks once per frame and goes on only when all banks are loaded, so the ambience and music
    // below are not requested while their bank is still loading.
    while (!Audio::Get().Banks().AreAllLoaded())
        co_await NextFrame();

    audio->ChangeLevel(_levelSoundData->levelName);
    audio->ChangeLevelParameterName(_levelSoundData->parameterName);
    audio->ChangeAmbiance(_levelSoundData->ambienceEvent);
    // The ending's music plays on under the credits.
    if (audio->CurrentMusicEvent().id != SoundEventIds::Music_Music_Ending)
        audio->ChangeMusic(_levelSoundData->musicEvent);
}

void MainMenuManager::LeaveMainPanelFor(const Ref<Canvas>& panel, VirtualCamera& camera, const char* label)
{
    // Hides only the main panel. A screen opened from another one would leave that one's panel
    // showing, so the way between two screens leads through GoToMainMenu.
    SetShown(_mainMenuUI, false);
    SetShown(panel, true);
    TurnTo(camera, label);
}
