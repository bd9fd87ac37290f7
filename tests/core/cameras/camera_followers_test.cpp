/*
 * Loads small scenes written as YAML round one lasting camera, advances them, and checks where the
 * view, the pointer or a key has put things. The fixture makes the camera and the reference
 * data/eye that components look it up by; AfterAFrame then swaps in the rest of the scene, so a
 * single test can run a whole table of cases. Input is fed before a step, because the components
 * respond while the stage advances.
 */
#include "core/cameras/camera_extensions.h"
#include "core/cameras/screen_depth_helper.h"
#include "tests/support/feed.h"

namespace test {
namespace {

/// The view is 20 by 10 round (3, 2).
class CameraFollowers : public Test {
protected:
    CameraFollowers()
    {
        Feed::Resize({1000, 500});
        Stage::AddFile("data/eye.yaml", "type: CameraRef");
        Stage::Load("Eye: {position: [3, 2, -10], Camera: , SetCameraRefWhenEnabled: {_camRef: data/eye}}");
        // Without this the next Load would take the camera away, and the table tests load a new
        // scene for each case.
        World::Get().KeepAcrossScenes(Stage::Object("Eye"));
    }

    // Wraps the text as {Thing: {...}, others}. With no others a comma is left at the end, which a
    // YAML flow mapping allows.
    SceneObject& AfterAFrame(const std::string& thing, const std::string& others = "")
    {
        Stage::Load(fmt::format("{{Thing: {{{}}}, {}}}", thing, others));
        stage.Step();
        return Stage::Object("Thing");
    }

    Stage stage;
};

TEST_F(CameraFollowers, ThingsArePlacedByTheView)
{
    // The view spans x from -7 to 13 and y from -3 to 7. The anchored sprite is 2 by 1 units, so
    // with its corner at (13, -3) its middle is at (12, -2.5). Parallax adds camera position times
    // depth: 1 + 10 + 3 * 0.5 = 12.5. With maxY the camera's 2 is cut to 1 before the depth of 2
    // multiplies it. The follower covers an eighth of its 8 units in a frame by default, and a
    // speed of 3 stops at the target.
    const std::string sky = "Sky: {SpriteRenderer: {sprite: {size: [4000, 2000]}}}";
    for (const auto& [thing, place] : {
             std::pair{"SpriteRenderer: {sprite: {size: [200, 100]}},"
                       "AnchorToViewport: {_camRef: data/eye, _anchor: [1, 0], _pivot: [1, 0]}",
                       Vec3(12, -2.5F, 0)},
             {"position: [1, 1], Parallax2D: {depth: 0.5, xScroll: true, xOffset: 10}", Vec3(12.5F, 1, 0)},
             {"Parallax2D: {depth: 2, yScroll: true, limitY: true, maxY: 1}", Vec3(0, 2, 0)},
             {"Parallax2D: {depth: 0.5, xScroll: true, limitX: true, yScroll: true, limitY: true,"
              "backgroundConstraint: Sky}",
              Vec3(-13.5F, 11.5F, 0)},
             {"Parallax2D: {depth: 0.5, xScroll: true, limitX: true, yScroll: true, limitY: true,"
              "backgroundConstraint: Sky, horizontalConstraint: Right, verticalConstraint: Bottom}",
              Vec3(16.5F, -13.5F, 0)},
             {"CameraFollowBasic: {target: Sky, offset: [8, 0]}", Vec3(1, 0, 0)},
             {"CameraFollowBasic: {target: Sky, offset: [8, 0], smoothSpeed: 3}", Vec3(8, 0, 0)},
         })
        EXPECT_THAT(AfterAFrame(thing, sky).Position(), IsNear(place)) << thing;
    EXPECT_EQ(CameraExtensions::GetBoundsRect(*Camera::Main(), true, 0), (Rect{-7, -3, 20, 10}));
}

TEST_F(CameraFollowers, ThingsAreScaledToTheView)
{
    // A shape of 4 to 1 covers the view at 40 by 10, or fits inside it at 20 by 5. A scale of zero
    // has no aspect to keep and stays zero, and without a camera reference the scale is left
    // alone.
    for (const auto& [thing, scale] : {
             std::pair{"ScaleToScreen: {_camRef: data/eye}", Vec3(20, 10, 1)},
             {"scale: [4, 1], ScaleToScreen: {_camRef: data/eye, _preserveAspect: true}", Vec3(40, 10, 1)},
             {"scale: [4, 1], ScaleToScreen: {_camRef: data/eye, _preserveAspect: true, _fitScreen: true}",
              Vec3(20, 5, 1)},
             {"scale: [0, 0], ScaleToScreen: {_camRef: data/eye, _preserveAspect: true}", Vec3(0, 0, 1)},
             {"ScaleToScreen: ", Vec3(1)},
         })
        EXPECT_THAT(AfterAFrame(thing).LocalScale(), IsNear(scale)) << thing;
}

TEST_F(CameraFollowers, ParallaxRefusesAPerspectiveCamera)
{
    Camera::Main()->SetOrthographic(false);
    AfterAFrame("Parallax2D: ");
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("not implemented")));
}

TEST_F(CameraFollowers, ScreenPointsGetTheirDepth)
{
    using enum ScreenDepthHelper::ConversionType;
    SceneObject& thing =
        AfterAFrame("position: [3, 2, 1], BoxCollider: ", "Wall: {position: [3, 2, 6], BoxCollider: }");
    // The ray starts at z = -10 and runs along z. A fixed distance of 2 ends at -8, the depth is
    // taken as z = 2, and the automatic one adds 2 to the thing's own z of 1. The raycast passes
    // the thing's own box, meets the wall's face at 5.5 and backs off by 2. The last two find
    // nothing, as the ray is level and the scene has no path, and give zero.
    for (const auto& [conversion, world] : {std::pair{FixedDistance, Vec3(3, 2, -8)},
                                            {DepthIntercept, Vec3(3, 2, 2)},
                                            {AutoDistance, Vec3(3, 2, 3)},
                                            {PhysicsRaycast, Vec3(3, 2, 3.5F)},
                                            {HeightIntercept, Vec3(0)},
                                            {PathClosest, Vec3(0)}}) {
        const ScreenDepthHelper depth{.Conversion = conversion, .Distance = 2};
        EXPECT_THAT(depth.Convert({500, 250}, thing, thing), IsNear(world, 0.01F)) << EnumName(conversion);
    }

    Stage::Object("Eye").SetActive(false);
    EXPECT_EQ(ScreenDepthHelper{}.TryConvert({500, 250}, thing), std::nullopt);
    EXPECT_THAT(stage.Log().TakeErrors(),
                ElementsAre(AllOf(StartsWith("Thing: "), EndsWith("Failed to find camera. Either tag your cameras "
                                                                  "MainCamera, or set one in this component."))));
}

TEST_F(CameraFollowers, TheTurntableSettlesPastAFullTurn)
{
    // Three pixels turn it by 30 degrees, from 350 to 380, which reads as 20. The 30 frames leave
    // the easing time to settle.
    const SceneObject& thing = AfterAFrame("rotation: [0, 350], HoldRightMouseToRotate: {_followSpeed: 0.5}");
    Feed::MouseDown(MouseButton::Right);
    stage.Step();
    Feed::MouseMove(Mouse::Current()->Position() + Vec2(3, 0));
    stage.Step(30);
    EXPECT_NEAR(thing.EulerAngles().y, 20, 0.01);
}

TEST_F(CameraFollowers, MoversFollowTheirAxesWithinTheirLimits)
{
    const SceneObject& walker = AfterAFrame(
        "Camera: , FirstPersonCameraRotation: , FirstPersonCameraTranslation: {_camera: Thing, _moveSpeed: 2}",
        "Pan: {Camera: , PanCameraLeftRightUpDown: {_camera: Pan, _moveSpeed: 2}},"
        "Stick: {MoveLeftRightUpDown: {_moveLeftRight: <Gamepad>/rightStick}}");
    // Gives the pointer a known start, so that the later move is 2000 pixels straight up.
    Feed::MouseMove({0, 0});
    Feed::KeyDown(Key::UpArrow);
    Feed::PadStick({1, 0}, PadControl::RightStick);
    // Sixty frames are one second, so a speed of 2 makes two units and the stick's default makes
    // one.
    stage.Step(60);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(Stage::Object("Pan").Position(), IsNear(Vec3(0, 2, 0)));
    EXPECT_THAT(Stage::Object("Stick").Position(), IsNear(Vec3(1, 0, 0)));

    // Far more than a quarter turn is asked for, but the pitch stops 2 degrees short of straight
    // up.
    Feed::MouseMove({0, 2000});
    stage.Step();
    EXPECT_NEAR(AngleBetween(walker.Forward(), kUp), 2, 0.01);
}

} // namespace
} // namespace test
