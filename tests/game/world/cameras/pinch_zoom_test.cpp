/*
 * Drives the zoom camera with fingers, the mouse and a pad trigger, and checks that the grabbed
 * point stays put, that the size stops at its limit and that the view returns afterwards. One
 * scene holds a still camera, which is live first, and a disabled one that tracks a walker inside
 * a confined area. The tests note the world point under a screen point, zoom, let the motion
 * settle and compare. Settle also checks the camera's depth in every frame, so it can be called
 * just while the camera belongs at z = -10.
 */
#include "core/cameras/camera_extensions.h"
#include "game/world/cameras/local_camera_manager.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"
#include "tests/support/feed.h"

namespace test {
namespace {

/// The real resident camera, with the level cameras that docs/reference/camera.md prescribes.
class PinchZoom : public Test {
protected:
    // Half the height of a 16:9 view that is 18 units wide: 18 * 9 / 16 / 2 = 5.0625.
    static constexpr float kOutermost = 5.0625F;
    // Where the still camera stands: the painting's (100, 40) plus its own (0, 0, -10).
    static constexpr Vec3 kHome{100, 40, -10};

    PinchZoom()
    {
        Stage::Load(R"(
            Eye: {template: templates/resident/main_camera, PinchZoomVirtualCamera: {enabled: true}}
            Managers: {InputDeviceChangedListener: , LocalCameraManager: , LevelLoadManager: }
            Walker: {position: [200, -3]}
            Wide:
              position: [200, 0]
              children:
                Tracking:
                  position: [0, 0, -10]
                  VirtualCamera: {enabled: false, follow: Walker}
                  FramingTransposer: {deadZone: [0.2, 0.6], damping: 1.5}
                  CameraConfiner: {area: [-17, -5, 34, 10]}
            Painting:
              position: [100, 40]
              children:
                Still: {position: [0, 0, -10], VirtualCamera: })");
        Settle();
    }

    static PinchZoomVirtualCamera& Zoom() { return Stage::Get<PinchZoomVirtualCamera>("Eye"); }
    static Camera& Eye() { return Stage::Get<Camera>("Eye"); }
    static Rect View() { return CameraExtensions::GetBoundsRect(Eye(), true, 0); }
    // World point under a screen point. Taken before a zoom and again after it, the two must agree
    // if the zoom holds the place that was grabbed.
    static Vec2 Under(Vec2 screenPoint) { return Eye().ScreenToWorldPoint({screenPoint, 0}); }

    /// In no frame may the camera leave its place in front of the painting.
    void Settle()
    {
        // The 150 frames let blends and damping die out. A failed ASSERT leaves this helper but
        // not the test that called it.
        for (int frame = 0; frame < 150; ++frame) {
            stage.Step();
            ASSERT_NEAR(Eye().Owner().Position().z, -10, 1e-3);
        }
    }

    // Puts two fingers the distance from on either side of the centre and moves them evenly to the
    // distance to, over 60 frames. The midpoint never moves, so any drift of the world point under
    // it comes from the camera. Both fingers are still down on return, and the caller has to lift
    // them.
    void Spread(Vec2 centre, float from, float to)
    {
        Feed::TouchDown(centre - Vec2(from, 0), 0);
        Feed::TouchDown(centre + Vec2(from, 0), 1);
        stage.Step(2);
        for (int step = 1; step <= 60; ++step) {
            const Vec2 reach{Lerp(from, to, static_cast<float>(step) / 60), 0};
            Feed::TouchMove(centre - reach, 0);
            Feed::TouchMove(centre + reach, 1);
            stage.Step();
        }
    }

    Stage stage;
};

TEST_F(PinchZoom, APinchHoldsItsCentreStopsAtTheLimitAndLastsUntilTheLastFingerLifts)
{
    const Vec2 centre{900, 500};
    const Vec2 grabbed = Under(centre);
    // With this damping the size is at its limit as soon as the spread ends, so it can be compared
    // without settling. Fingers going from 50 to 200 ask for a fourfold zoom, but the size stops
    // at half of the outermost one.
    Zoom().SetDamping(-1);
    Spread(centre, 50, 200);
    EXPECT_FLOAT_EQ(Eye().OrthographicSize(), kOutermost / 2);
    EXPECT_THAT(Under(centre), IsNear(grabbed, 0.01F));

    Feed::TouchUp(centre - Vec2(200, 0), 0);
    Settle();
    EXPECT_TRUE(Zoom().IsZooming());
    EXPECT_THAT(Under(centre), IsNear(grabbed, 0.01F));

    // The way back has to be damped for the next check: one frame after the last finger lifts the
    // zoom is already over, while the size is still more than a unit short of the outermost.
    Zoom().SetDamping(10);
    Feed::TouchUp(centre + Vec2(200, 0), 1);
    stage.Step();
    EXPECT_FALSE(Zoom().IsZooming());
    EXPECT_LT(Eye().OrthographicSize(), kOutermost - 1);
    Settle();
    EXPECT_THAT(Eye().Owner().Position(), IsNear(kHome));
    EXPECT_NEAR(Eye().OrthographicSize(), kOutermost, 1e-3);
}

TEST_F(PinchZoom, TheRightButtonAndTheTriggersZoomAboutThePointerAndBackOut)
{
    const Vec2 pointer{100, 650};
    Feed::MouseMove(pointer);
    stage.Step();
    const Vec2 grabbed = Under(pointer);
    using Act = void (*)();
    // Both inputs share one grabbed point, so each round has to end back at home before the next
    // begins.
    for (const auto& [hold, release] : std::vector<std::pair<Act, Act>>{
             {[] { Feed::MouseDown(MouseButton::Right); }, [] { Feed::MouseUp(MouseButton::Right); }},
             {[] { Feed::PadDown(PadControl::LeftTrigger); }, [] { Feed::PadUp(PadControl::LeftTrigger); }}}) {
        hold();
        stage.Step();
        EXPECT_TRUE(Zoom().IsZooming());
        Settle();
        EXPECT_NEAR(Eye().OrthographicSize(), kOutermost / 2, 1e-3);
        EXPECT_THAT(Under(pointer), IsNear(grabbed, 0.01F));

        release();
        Settle();
        EXPECT_THAT(Eye().Owner().Position(), IsNear(kHome));
    }
}

TEST_F(PinchZoom, ATrackingCameraStaysWithinItsPaintingAndFollowsAgainAfterwards)
{
    LocalCameraManager::instance()->SwitchToCamera(Stage::Get<VirtualCamera>("Tracking"));
    Stage::Object("Walker").SetPosition({215, -3, 0});
    Settle();
    // The area reaches from 183 to 217. With a view 18 wide the centre can get no further than
    // 208, though the walker is at 215. The view is 10.125 high and the area 10, so it can't fit
    // inside and stays centred, with its top at 5.0625.
    EXPECT_THAT(View().Max(), IsNear(Vec2(217, kOutermost)));

    const Vec2 pointer{40, 600};
    const Vec2 grabbed = Under(pointer);
    Feed::MouseMove(pointer);
    Feed::MouseDown(MouseButton::Right);
    Settle();
    EXPECT_THAT(Under(pointer), IsNear(grabbed, 0.1F));

    Feed::MouseUp(MouseButton::Right);
    Settle();
    EXPECT_THAT(View().Max(), IsNear(Vec2(217, kOutermost)));
}

TEST_F(PinchZoom, TheOutermostViewShowsTheWholePaintingInEveryWindow)
{
    for (const Vec2Int window : {Vec2Int(800, 600), {2100, 900}, {1, 1}, {720, 1280}, {1280, 720}}) {
        SCOPED_TRACE(PrintToString(window));
        Feed::Resize(window);
        Settle();
        // The painting measures 18 by 10.125. The smaller spare must be 0, so the view touches the
        // painting in one direction and cuts nothing off in the other. At 800 by 600 the view is
        // 18 by 13.5, which leaves (0, 3.375).
        const Vec2 spare = View().Size() - Vec2(18, 2 * kOutermost);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.01);
        EXPECT_FALSE(Zoom().IsZooming());
    }
}

TEST_F(PinchZoom, WithoutIgnoringDepthAStillCameraStillEndsInFrontOfItsPainting)
{
    Zoom().SetIgnoreZ(false);
    const Vec2 centre{400, 300};
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative" : "about the middle");
        Zoom().SetRelative(relative);
        Settle();
        // The second round would show any offset that the first one left behind.
        for (int time = 0; time < 2; ++time) {
            Spread(centre, 50, 200);
            // A zoom about the fingers takes the camera nearer the painting.
            EXPECT_EQ(Eye().Owner().Position().z > -9, relative);
            Feed::TouchUp(centre - Vec2(200, 0), 0);
            Feed::TouchUp(centre + Vec2(200, 0), 1);
            // The camera may still be away from z = -10 when the fingers lift, and Settle would
            // fail on its first frames, so the return gets two seconds beforehand.
            stage.StepFor(2);
            Settle();
            EXPECT_THAT(Eye().Owner().Position(), IsNear(kHome));
            EXPECT_NEAR(Eye().OrthographicSize(), kOutermost, 1e-3);
        }
    }
}

TEST_F(PinchZoom, APerspectiveCameraIsLeftAlone)
{
    auto& tracking = Stage::Get<VirtualCamera>("Tracking");
    // Set while the camera is still disabled, so that it is a perspective one from its first
    // enabled frame.
    tracking.Lens().modeOverride = LensMode::Perspective;
    tracking.SetEnabled(true);
    Feed::MouseDown(MouseButton::Right);
    stage.Step(5);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("TODOOOOOOOOO!!"));
    EXPECT_FALSE(Zoom().IsZooming());
    EXPECT_EQ(tracking.Lens().fieldOfView, 60);
}

} // namespace
} // namespace test
