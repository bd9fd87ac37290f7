/*
 * Checks that cameras keep a fixed width in view whatever the window's shape, and that blends
 * between virtual cameras are announced in the right order. Scenes are loaded from text, the
 * window or the live camera is changed, and the lens is read back after the stage has stepped.
 * Sizes are half heights, so width, aspect and size are tied by size = width / aspect / 2.
 */
#include "core/cameras/blend_notifiers.h"
#include "core/cameras/force_screen_width.h"
#include "core/cameras/force_screen_width_camera_brain.h"
#include "tests/support/feed.h"

namespace test {
namespace {

using namespace BL::Core;

class ScreenFitting : public Test {
protected:
    float SizeOn(Vec2Int screen)
    {
        Feed::Resize(screen);
        stage.Step();
        return Stage::Get<Camera>("Eye").OrthographicSize();
    }

    // Reads the virtual camera's own lens, since the main camera shows just the live one and idle
    // ones must be checked too.
    static float LensOf(const std::string& name) { return Stage::Get<VirtualCamera>(name).Lens().orthographicSize; }

    Stage stage;
};

TEST_F(ScreenFitting, EveryFitterFollowsTheWindowInTheSameFrame)
{
    for (const char* scene : {
             "Eye: {Camera: , ForceScreenWidth: {_checkMinHeight: true, MinHeight: 6}}",
             "Eye: {Camera: , ForceMinScreenWidthAndHeight: {MinHeight: 6}}",
             "{Eye: {Camera: , CameraBrain: , ForceScreenWidthCameraBrain: {_checkMinHeight: true, MinHeight: 6}},"
             " Shot: {VirtualCamera: }}",
             "{Eye: {Camera: , CameraBrain: , ForceScreenWidthCameraBrain: {Width: 99}},"
             " Shot: {ForceScreenWidthVirtualCam: {_checkMinHeight: true, MinHeight: 6}, VirtualCamera: }}",
         }) {
        SCOPED_TRACE(scene);
        Stage::Load(scene);
        // The width is 12: 12 * 720 / 1280 / 2 = 3.375. At 2100 by 900 that would give about 2.57,
        // so the minimum height of 6 takes over with 3. In the last scene the fitter on the shot
        // wins over the brain's width of 99.
        EXPECT_FLOAT_EQ(SizeOn({1280, 720}), 3.375F);
        EXPECT_FLOAT_EQ(SizeOn({800, 600}), 4.5F);
        EXPECT_FLOAT_EQ(SizeOn({2100, 900}), 3);
        EXPECT_FLOAT_EQ(SizeOn({500, 1000}), 12);
    }
}

TEST_F(ScreenFitting, TheBrainFitsOnlyTheLiveCameraUnlessItIsMarkedOrTheSceneIsBeingAuthored)
{
    Stage::Load(R"(
        Eye: {Camera: , CameraBrain: , ForceScreenWidthCameraBrain: {_executeInEditMode: true}}
        Idle: {VirtualCamera: {priority: 0}}
        Plain: {VirtualCamera: }
        Marked: {VirtualCamera: , IgnoreForceScreenWidthVirtualCam: })");
    auto& fitter = Stage::Get<ForceScreenWidthCameraBrain>("Eye");
    fitter.SetWidth_UE(16);
    stage.Step();
    // Of cameras with equal priority the last one is live here, and its mark keeps the default
    // size of 5.
    EXPECT_EQ(LensOf("Marked"), 5);

    Stage::Object("Marked").SetActive(false);
    stage.Step();
    EXPECT_FLOAT_EQ(LensOf("Plain"), 4.5F);
    EXPECT_EQ(LensOf("Idle"), 5);

    // Outside play the idle camera is fitted as well: 32 * 9 / 16 / 2 = 9.
    World::Get().SetPlaying(false);
    fitter.Width = 32;
    stage.Step();
    EXPECT_FLOAT_EQ(LensOf("Idle"), 9);
}

TEST_F(ScreenFitting, PerspectiveCamerasStepBackFromTheirParents)
{
    Stage::Load(R"(
        Eye: {Camera: {orthographic: false}, CameraBrain: , ForceScreenWidthCameraBrain: }
        Loose: {position: [3, 3], VirtualCamera: }
        Wall: {position: [20, 0], rotation: [0, 90], children: {Shot: {VirtualCamera: }}})");
    stage.Step();
    // Half the height for a width of 12 is 3.375, and at a field of view of 60 degrees that needs
    // a distance of 3.375 / tan(30) = 5.846. The old offset of (3, 3) is dropped.
    EXPECT_THAT(Stage::Object("Loose").Position(), IsNear(Vec3(0, 0, -5.846F)));
    // The shot steps back along its parent's axes and looks along x, so z = -6 lies half a width
    // to its right, at the edge of the view.
    EXPECT_THAT(Stage::Get<Camera>("Eye").WorldToViewportPoint({20, 0, -6}), IsNear(Vec3(1, 0.5F, 5.846F)));
}

TEST_F(ScreenFitting, BlendsAreAnnouncedButNotArrivalsThatWereOvertaken)
{
    using VirtualCameras::GlobalCamBlendNotifier;
    Stage::Load(R"(
        Eye: {Camera: , CameraBrain: {defaultBlend: {time: 0.5}}, GlobalCamBlendNotifier: , Recorder: }
        A: {VirtualCamera: , CamBlendFinishedNotifier: {OnBlendFinished: {call: Recorder.Note, target: Eye, with: a}}}
        B:
          VirtualCamera: {enabled: false}
          CamBlendFinishedNotifier: {OnBlendFinished: {call: Recorder.Note, target: Eye, with: b}})");
    auto& notes = Stage::Get<Recorder>("Eye");
    GlobalCamBlendNotifier::onCameraBlendStarted().Add(notes, [&notes] { notes.Note("start"); });
    GlobalCamBlendNotifier::onCameraBlendFinished().Add(notes, [&notes] { notes.Note("end"); });
    const auto showB = [&](bool show, float seconds) {
        Stage::Get<VirtualCamera>("B").SetEnabled(show);
        stage.StepFor(seconds);
        return notes.Take();
    };

    // The first camera comes by a cut, so its arrival is noted with no start or end.
    EXPECT_THAT(showB(false, 1), ElementsAre("a"));
    EXPECT_THAT(showB(true, 0.25F), ElementsAre("start"));
    // Going back halfway through the blend gives no second start, and b, which never arrived, is
    // not noted.
    EXPECT_THAT(showB(false, 1), ElementsAre("end", "a"));
    EXPECT_THAT(showB(true, 1), ElementsAre("start", "end", "b"));
}

} // namespace
} // namespace test
