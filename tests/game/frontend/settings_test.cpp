/*
 * Changes the game's options, restarts the stage and reads them back, to show what is stored and
 * how odd stored values are treated. A restart has to be followed by Start, which supplies an
 * empty start menu scene again before the stage runs.
 */
#include "engine/storage/preferences.h"
#include "game/frontend/global_game_settings.h"
#include "tests/support/stage.h"

#include <fstream>

namespace test {
namespace {

class Settings : public Test {
protected:
    Settings() { Start(); }

    void Start()
    {
        Stage::AddFile("scenes/StartMenu.yaml", "objects:");
        stage.Start();
    }

    static GlobalGameSettings& Options() { return GlobalGameSettings::Instance(); }

    Stage stage;
};

TEST_F(Settings, OptionsStartAtTheirDefaultsAndSurviveARestart)
{
    const auto state = [] {
        return std::tuple(Options().MusicVolume(), Options().SoundVolume(), Options().AmbienceVolume(),
                          Options().EnableAmbience, Options().EnableHints->Value(), Options().EnableTriggeringSounds,
                          Options().Sensitivity->Value(), Options().Windowed(), Options().HandCursorEnabled->Value());
    };
    EXPECT_THAT(state(), FieldsAre(1, 1, 1, true, true, true, 0.5F, false, false));

    // Volumes are clamped to 0 to 1: 1.7 comes back as 1 and -0.2 as 0.
    Options().SetMusicVolume(1.7F);
    Options().SetSoundVolume(0.4F);
    Options().SetAmbienceVolume(-0.2F);
    Options().ToggleHints();
    Options().ToggleDistressingSounds();
    Options().SetSensitivity(0.9F);
    Options().ToggleWindowed();
    stage.Restart();
    Start();
    EXPECT_THAT(state(), FieldsAre(1, 0.4F, 0, false, false, false, 0.9F, true, false));

    // The result tells whether sound is now on. Switching it back on gives full volume, not the
    // 0.4 from before.
    EXPECT_FALSE(Options().ToggleSound());
    EXPECT_TRUE(Options().ToggleSound());
    EXPECT_EQ(Preferences::Get().GetFloat("sfxVolume"), 1);
}

TEST_F(Settings, OnlyOneIsTrueAndAWronglyTypedFileCountsForNothing)
{
    Preferences::Get().SetInt("enableHints", 2);
    Options().Load();
    EXPECT_FALSE(Options().EnableHints->Value());

    stage.Restart();
    // One value of the wrong type discards the whole file, so the valid vesk_windowed beside it
    // has no effect either.
    std::ofstream(stage.DataFolder() / "preferences.json")
        << R"({"version": 1, "values": {"vesk_windowed": 1, "sfxVolume": "loud"}})";
    stage.Restart();
    Start();
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("sfxVolume")));
    EXPECT_FALSE(Options().Windowed());
}

} // namespace
} // namespace test
