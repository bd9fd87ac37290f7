/*
 * Drives a camera brain through small scenes and checks which virtual camera is live, how the view
 * blends between them, and where following, framing and free-look cameras put it. The fixture
 * keeps one output camera, Eye, alive while each test loads scenes of virtual cameras around it.
 * Tests change those objects, step frames, and read the result back from Eye's position and lens.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_extension.h"
#include "engine/camera/free_look_camera.h"
#include "tests/support/stage.h"

namespace test {
namespace {

class VirtualCameras : public Test {
protected:
    VirtualCameras()
    {
        Stage::Load("Eye: {Camera: , CameraBrain: {defaultBlend: {style: Linear, time: 1}}}");
        // Later loads replace the scene, and Eye has to outlive them for a test to see what the
        // brain does when the scene changes.
        World::Get().KeepAcrossScenes(Stage::Object("Eye"));
        // With a fixed aspect the view's width follows from its orthographic size: size 5 is 10
        // high and 20 wide.
        Output().SetAspect(2);
    }

    static CameraBrain& Brain() { return Stage::Get<CameraBrain>("Eye"); }
    static Camera& Output() { return Stage::Get<Camera>("Eye"); }
    static Vec3 View() { return Stage::Object("Eye").Position(); }
    static std::string Live() { return Brain().ActiveVirtualCamera()->Owner().Name(); }

    // A is the one active camera after this, so the step makes it live. B, C and Humble wait for a
    // test to switch them on.
    void LoadRow()
    {
        Stage::Load(R"(
            A: {position: [0, 0, -10], VirtualCamera: {lens: {orthographicSize: 4}}}
            B: {active: false, position: [8, 0, -10], VirtualCamera: {lens: {orthographicSize: 8}}}
            C: {active: false, position: [4, 8, -10], VirtualCamera: }
            Humble: {active: false, VirtualCamera: {priority: 9}})");
        stage.Step();
    }

    Stage stage;
};

TEST_F(VirtualCameras, TheHighestPriorityThenTheLatestIsLiveAtOnce)
{
    LoadRow();
    Stage::Object("C").SetActive(true);
    Stage::Object("B").SetActive(true);
    EXPECT_EQ(Live(), "B");
    // Humble is activated last but its priority of 9 is below the one the others have by default,
    // so being latest does not help it.
    Stage::Object("Humble").SetActive(true);
    EXPECT_EQ(Live(), "B");
    Stage::Get<VirtualCamera>("A").SetEnabled(false);
    Stage::Object("B").Destroy();
    // No frame has been stepped since the changes: the disabled A and the destroyed B must stop
    // counting at once.
    EXPECT_EQ(Live(), "C");
}

TEST_F(VirtualCameras, EachStyleBlendsPlaceAndLensAlongItsOwnCurve)
{
    // The shares are the curves at a quarter of the blend: t is 0.25, t squared 0.0625, 1 - 0.75
    // squared 0.4375, and 3t² - 2t³ 0.15625. A cut is complete from the start.
    for (const auto& [style, share] : {std::pair{BlendStyle::Cut, 1.0F},
                                       {BlendStyle::Linear, 0.25F},
                                       {BlendStyle::EaseIn, 0.0625F},
                                       {BlendStyle::EaseOut, 0.4375F},
                                       {BlendStyle::EaseInOut, 0.15625F}}) {
        SCOPED_TRACE(EnumName(style));
        LoadRow();
        Brain().SetDefaultBlend({style, 1});
        Stage::Object("B").SetActive(true);
        // Fifteen frames are a quarter of the one-second blend. With the linear style x is then 8
        // * 0.25 = 2 and the lens size 4 + 4 * 0.25 = 5.
        stage.Step(15);
        EXPECT_THAT(View(), IsNear(Vec3(8 * share, 0, -10)));
        EXPECT_NEAR(Output().OrthographicSize(), 4 + 4 * share, 1e-3);
        EXPECT_EQ(Brain().IsBlending(), style != BlendStyle::Cut);
        // This makes 61 frames in all, one more than the blend lasts, so the end is reached
        // exactly.
        stage.Step(46);
        EXPECT_EQ(View(), Vec3(8, 0, -10));
        EXPECT_FALSE(Brain().IsBlending());
    }
}

TEST_F(VirtualCameras, AnInterruptedBlendGoesOnFromWhereItWasAndANewSceneCuts)
{
    LoadRow();
    Stage::Object("B").SetActive(true);
    stage.Step(30);
    Stage::Object("C").SetActive(true);
    stage.Step(30);
    // The first blend was stopped halfway, at (4, 0). Half of the way from there to C at (4, 8) is
    // (4, 4); starting from B instead would have given (6, 4).
    EXPECT_THAT(View(), IsNear(Vec3(4, 4, -10)));

    Stage::Load("Far: {position: [100, 0, -10], VirtualCamera: {lens: {modeOverride: Perspective}}}");
    stage.Step();
    EXPECT_EQ(View(), Vec3(100, 0, -10));
    EXPECT_FALSE(Brain().IsBlending());
    EXPECT_FALSE(Output().IsOrthographic());

    LoadRow();
    EXPECT_TRUE(Output().IsOrthographic()) << "an override ends with its camera";
}

TEST_F(VirtualCameras, FramingCentresOnGoingLiveThenLagsOutsideItsDeadZoneAndIsConfined)
{
    // The area is relative to Painting, so it spans x 70 to 130 and y -4 to 4. A view 20 wide can
    // centre between 80 and 120; being 10 high it cannot fit, so y stays at the area's middle, 0.
    Stage::Load(R"(
        Walker: {position: [100, 3]}
        Painting:
          position: [100, 0]
          children:
            Shot:
              VirtualCamera: {follow: Walker}
              FramingTransposer: {screenPosition: [0.25, 0.5], deadZone: [0.2, 0], damping: 1}
              CameraConfiner: {area: [-30, -4, 60, 8]})");
    const auto walkTo = [this](float x, float seconds) {
        Stage::Object("Walker").SetPosition({x, 3, 0});
        stage.StepFor(seconds);
        return View();
    };

    // The view is 20 wide, and taller than the area.
    EXPECT_THAT(walkTo(100, Stage::kFrame), IsNear(Vec3(105, 0, -10)));
    // At 105 the view begins at 95, and a quarter of its width puts the walker at 100. The dead
    // zone is 4 wide, so 1.9 to the side moves nothing.
    EXPECT_THAT(walkTo(101.9F, 1), IsNear(Vec3(105, 0, -10)));
    // The centre is due at 112 + 5 - 2 = 115, which is 10 away. Damping 1 leaves a tenth of that
    // after half a second, hence 114.
    EXPECT_THAT(walkTo(112, 0.5F), IsNear(Vec3(114, 0, -10), 0.01F));
    EXPECT_THAT(walkTo(200, 3), IsNear(Vec3(120, 0, -10)));
    EXPECT_THAT(walkTo(NAN, 1), IsNear(Vec3(120, 0, -10)));
    // Coming back, the walker drags the centre from the far side of the dead zone: 110 + 5 + 2 =
    // 117.
    EXPECT_THAT(walkTo(110, 3), IsNear(Vec3(117, 0, -10))) << "the edge leaves no slack to take up";
}

struct FaultyExtension : CameraExtension {
    void BeforePipeline(VirtualCameraBase& /*camera*/) override { throw std::runtime_error("fault"); }
};

TEST_F(VirtualCameras, ATransposerCarriesOnFromAForcedPlaceEvenBesideAFaultyExtension)
{
    Stage::Load(R"(
        Walker: {position: [3, 0]}
        Shot: {VirtualCamera: {follow: Walker}, Transposer: {followOffset: [0, 1, -5], damping: [1, 0, 0]}})");
    Stage::Object("Shot").AddComponent<FaultyExtension>();
    stage.Step();
    EXPECT_THAT(View(), IsNear(Vec3(3, 1, -5)));
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("fault")));

    Stage::Get<FaultyExtension>("Shot").SetEnabled(false);
    Stage::Get<VirtualCamera>("Shot").ForceCameraPosition({13, 9, 9}, kNoRotation);
    stage.Step(30);
    // The forced place is 10 off in x, and half a second of damping 1 leaves 1 of it. The other
    // axes have no damping and are back at once.
    EXPECT_THAT(View(), IsNear(Vec3(4, 1, -5)));
}

TEST_F(VirtualCameras, AFreeLookCameraCirclesItsTargetWithinItsPitchLimits)
{
    Stage::Load(R"(
        Statue: {position: [1, 0]}
        Shot: {FreeLookCamera: {follow: Statue, radius: 4, pitchLimits: [0, 30]}})");
    Stage::Get<FreeLookCamera>("Shot").Turn({90, 70});
    stage.Step();
    // The pitch of 70 is held to 30, so the camera is 4 * sin 30 = 2 up and 4 * cos 30 = 3.464
    // back. A yaw of 90 looks along +x, which puts it on the -x side.
    EXPECT_THAT(View(), IsNear(Vec3(1 - 3.464F, 2, 0)));
    EXPECT_THAT(Output().WorldToViewportPoint({1, 0, 0}), IsNear(Vec3(0.5F, 0.5F, 4)));
    EXPECT_FALSE(Brain().ActivePlainCamera());
}

} // namespace
} // namespace test
