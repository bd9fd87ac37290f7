#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/audio/level_sound_data.h"

class AboutMenu;
class Vesk2MenuGallery;

/// Switches between the screens of the main menu, each a panel with a camera of its own, and starts the menu's sound.
class MainMenuManager : public engine::Component {
public:
    static void Describe(engine::Type<MainMenuManager>& type);

    /// Leaves the news and the languages for their own buttons to hide.
    void GoToMainMenu();
    /// At the level that was played last.
    void GoToGallery();
    void GoToGalleryLevel(int level);
    void GoToCredits();
    void GoToAbout();
    void GoToNews();
    void GoToVesk1CTA();
    void GoToSettings();
    void GoToLanguages();
    void GoToUrl(const std::string& url);
    void OnExitPressed_UE();

protected:
    void OnStarted() override;

private:
    engine::Routine StartMenuAudio();
    void LeaveMainPanelFor(const engine::Ref<engine::Canvas>& panel, engine::VirtualCamera& camera, const char* label);

    engine::Ref<engine::VirtualCamera> _camOnStart;
    engine::Ref<engine::VirtualCamera> _settingsCam;
    engine::Ref<engine::VirtualCamera> _languagesCam;
    engine::Ref<engine::VirtualCamera> _aboutCam;
    engine::Ref<engine::VirtualCamera> _newsCam;
    engine::Ref<engine::VirtualCamera> _vesk1CTACam;

    engine::Ref<engine::Canvas> _mainMenuUI;
    engine::Ref<engine::Canvas> _aboutUI;
    engine::Ref<engine::Canvas> _newsUI;
    engine::Ref<engine::Canvas> _vesk1CTAUI;
    engine::Ref<engine::Canvas> _settingsUI;
    engine::Ref<engine::Canvas> _galleryUI;
    engine::Ref<engine::Canvas> _languageUI;

    /// Dimmed until a game has been started.
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<AboutMenu> _aboutMenu;
    engine::Ref<Vesk2MenuGallery> _gallery;
    engine::AssetRef<LevelSoundData> _levelSoundData;
};
