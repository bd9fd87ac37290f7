/*
 * Presses the debug keys in a small level and checks the camera, the visible interface layers, the
 * saved position and the screenshot files. The fixture starts the level, turns keyboard debugging
 * on and moves the working folder to the stage's data folder for the length of a test. Keys that
 * move the camera go through PressAndSettle, which waits until the picture has come to rest.
 * Several keys act as toggles or cycles, so their order within a test matters.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"
#include "tests/game/world/small_level.h"

#include <fstream>

namespace test {
namespace {

class DebugKeys : public SmallLevel {
protected:
    /// Screenshots go below the working folder.
    DebugKeys() { std::filesystem::current_path(stage.DataFolder()); }
    // Runs before the base class is torn down, so the process has left the stage's data folder by
    // then and the next test starts from the usual one.
    ~DebugKeys() override { std::filesystem::current_path(_formerFolder); }

    void SetUp() override
    {
        Begin();
        GlobalGameSettings::Instance().EnableKeyboardDebug = true;
    }

    void PressAndSettle(Key key)
    {
        Feed::Press(stage, key);
        stage.StepFor(4);
    }

    static Camera& Eye() { return *Camera::Main(); }
    static Vec2 LookedAt() { return Eye().Owner().Position(); }
    /// The quest panels, the menu button and the recording guide.
    static std::vector<bool> Layers()
    {
        return {Stage::Get<Canvas>("Overlay/Quests").IsShowing(), Stage::Object("MenuButton").IsActiveSelf(),
                Stage::Object("RecordingGuide").IsActiveSelf()};
    }

private:
    // Initialised before the constructor's body changes the working folder, so it holds the one to
    // go back to.
    std::filesystem::path _formerFolder = std::filesystem::current_path();
};

TEST_F(DebugKeys, PortraitModeNarrowsThePictureFollowsTheAvatarAndIsUndone)
{
    PressAndSettle(Key::P);
    // An upright 9:16 strip in a 16:9 window takes (9/16) / (16/9) = 81/256 = 0.3164 of the width.
    EXPECT_NEAR(Eye().ViewportRect().width, 0.3164, 1e-4);
    EXPECT_NEAR(Eye().ViewportRect().Center().x, 0.5, 1e-4);
    // The avatar stands off centre, with the larger part of the picture on the side it is facing.
    EXPECT_NEAR(Eye().WorldToViewportPoint(AvatarPosition()).x, Controller().IsFacingRight() ? 0.35 : 0.65, 0.02);
    EXPECT_NEAR(LookedAt().y, 0, 0.01);
    EXPECT_FALSE(Game().pinchZoomCamera->IsEnabled());
    EXPECT_THAT(Layers(), ElementsAre(false, false, false));
    PressAndSettle(Key::C);
    PressAndSettle(Key::C);
    EXPECT_EQ(Stage::Get<VirtualCamera>("DebugCamera").Follow().Get(), &Controller().Owner());
    EXPECT_TRUE(Stage::Object("DebugCamera").IsActiveSelf());

    PressAndSettle(Key::P);
    EXPECT_EQ(Eye().ViewportRect(), (Rect{0, 0, 1, 1}));
    EXPECT_THAT(LookedAt(), IsNear(Vec2(0), 0.01F));
    EXPECT_TRUE(Game().pinchZoomCamera->IsEnabled());
    EXPECT_THAT(Layers(), ElementsAre(true, true, false));
    // A square window must give an aspect of 1, which shows that portrait mode has left no fixed
    // one behind.
    Feed::Resize({1000, 1000});
    stage.Step();
    EXPECT_FLOAT_EQ(Eye().Aspect(), 1);
}

TEST_F(DebugKeys, CameraModesGoRoundAndStillWorkAfterAReload)
{
    PressAndSettle(Key::C);
    EXPECT_THAT(LookedAt(), IsNear(Vec2(kStart.x, 0), 0.02F));
    // The next mode looks at the point under the mouse, so the mouse has to be in place before the
    // key is pressed.
    Feed::MouseMove(Eye().WorldToScreenPoint({-2, 3, 0}));
    PressAndSettle(Key::C);
    EXPECT_THAT(LookedAt(), IsNear(Vec2(-2, 3), 0.02F));
    Feed::MouseMove(Eye().WorldToScreenPoint({1, 1, 0}));
    PressAndSettle(Key::F);
    EXPECT_THAT(LookedAt(), IsNear(Vec2(1, 1), 0.02F));
    PressAndSettle(Key::C);
    // The cycle goes from the avatar to the mouse point and back to the level's own view; F in
    // between only picks a new point.
    EXPECT_THAT(LookedAt(), IsNear(Vec2(0), 0.02F));

    const Ref<SceneObject> avatar = Stage::Object("Avatar");
    PressAndSettle(Key::C);
    PressAndSettle(Key::R);
    // R alone leaves the level as it is. Together with Ctrl it reloads, which destroys the old
    // avatar and so empties this reference.
    EXPECT_TRUE(avatar);
    Feed::KeyDown(Key::LeftCtrl);
    PressAndSettle(Key::R);
    EXPECT_FALSE(avatar);
    EXPECT_THAT(LookedAt(), IsNear(Vec2(0), 0.02F));
    // The reload has put the cycle back to its start, so a single press follows the new avatar.
    // Ctrl is still held down here.
    PressAndSettle(Key::C);
    EXPECT_THAT(LookedAt(), IsNear(Vec2(kStart.x, 0), 0.02F));
}

TEST_F(DebugKeys, SavingAndLoadingWorkOnlyInALevel)
{
    StandAt({2, -3, 0});
    Feed::Press(stage, Key::S);
    StandAt({-2, -3, 0});
    PressAndSettle(Key::L);
    EXPECT_THAT(AvatarPosition(), IsNear(Vec3(2, -3, 0), 0.05F));

    Game().ShowAbout();
    WaitForScene("StartMenu");
    stage.StepFor(2);
    for (const Key key : {Key::S, Key::L, Key::P, Key::C, Key::P})
        Feed::Press(stage, key);
    EXPECT_FALSE(Stage::Get<Canvas>("LoadingScreen").IsShowing());
}

TEST_F(DebugKeys, LayersToggleOneByOneAndNothingHappensWithDebuggingOff)
{
    Feed::Press(stage, Key::U);
    EXPECT_THAT(Layers(), ElementsAre(false, true, false));
    Feed::Press(stage, Key::O);
    Feed::Press(stage, Key::M);
    // From quests and menu button shown and guide hidden, U hides the quests, O hides the button
    // and M shows the guide.
    EXPECT_THAT(Layers(), ElementsAre(false, false, true));

    GlobalGameSettings::Instance().EnableKeyboardDebug = false;
    for (const Key key : {Key::U, Key::O, Key::M, Key::P, Key::H})
        Feed::Press(stage, key);
    EXPECT_THAT(Layers(), ElementsAre(false, false, true));
    EXPECT_FALSE(Game().PortraitMode() || std::filesystem::exists("Screenshots"));
}

TEST_F(DebugKeys, ScreenshotsAreNumberedAndABlockedFolderIsOneError)
{
    // A file of this name keeps the folder from being created. The temporary stream closes at the
    // end of the statement, so the file exists before the key is pressed.
    std::ofstream("Screenshots") << "in the way";
    Feed::Press(stage, Key::H);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("Screenshots")));

    std::filesystem::remove("Screenshots");
    Feed::Press(stage, Key::H);
    Feed::Press(stage, Key::H);
    // Numbering starts at 01, so the failed attempt has not used up a number.
    for (const char* number : {"01", "02"})
        EXPECT_GT(std::filesystem::file_size(fmt::format("Screenshots/Intro/Vesk2_Intro_1280x720_{}.png", number)),
                  1000);
}

} // namespace
} // namespace test
