/*
 * Runs the real menu with levels that contain just a level manager, for tests that click through
 * panels and now and then enter a level. The stage starts in the constructor, and the helpers
 * press or type by object name and read back toggles, music and the camera's place.
 */
#pragma once

#include "core/ui/bl_toggle.h"
#include "engine/ui/input_field.h"
#include "game/audio/audio_manager.h"
#include "game/frontend/global_game_settings.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/support/game.h"
#include "tests/support/interface.h"

namespace test {

/// The real menu, with empty levels, started without a window size.
class Menu : public Test {
protected:
    Menu() { Start(); }

    void Start()
    {
        // In the format string the doubled braces stand for literal ones, so the manager ends up
        // inside a YAML map in braces.
        for (const std::string& level : kLevels)
            Stage::AddFile(fmt::format("scenes/{}.yaml", level), fmt::format("objects: {{{}}}", kLevelManager));
        stage.Start();
        stage.Step();
    }

    void QuitAndStart()
    {
        stage.Restart();
        Start();
    }

    /// Waits for the camera after each.
    void Click(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names) {
            ClickOn(stage, name);
            stage.StepFor(1);
        }
    }

    void Type(const std::string& field, const std::string& text)
    {
        // Emptied first, so that the typed text replaces the old value and isn't added to it.
        Stage::Get<InputField>(field).SetText("");
        ClickOn(stage, field);
        Feed::Type(text);
        stage.Step();
    }

    static GlobalGameSettings& Options() { return GlobalGameSettings::Instance(); }
    static bool IsOn(const std::string& toggle) { return Stage::Get<BLToggle>(toggle).IsOn(); }
    // 640 is the middle of a window 1280 wide, so this holds at that width alone.
    static bool IsInView(const std::string& bay) { return std::abs(ScreenPointOf(bay).x - 640) < 1; }
    static SoundId Music() { return AudioManager::instance()->CurrentMusicEvent().id; }

    // Without a size here, the window follows the stored mode and resolution, which some tests
    // change and expect back after a restart.
    Stage stage{[](RuntimeOptions& options) { options.screenSize.reset(); }};
};

} // namespace test
