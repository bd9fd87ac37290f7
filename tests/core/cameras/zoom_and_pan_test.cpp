/*
 * Feeds wheel, mouse and touch input to the zooming components and checks the lens size along with
 * the world point that must stay put on the screen. Expected sizes come from the wheel step, the
 * easing and the limits set in each scene. Where a virtual camera is present, the component
 * changes its lens and the brain carries the result to the real camera, which is what the tests
 * read. Frames last a sixtieth of a second, which turns the speeds into steps per frame.
 */
#include "core/cameras/camera_continuous_zoom_and_pan.h"
#include "core/cameras/continuous_ortho_zoom_camera.h"
#include "core/cameras/pinch_detection.h"
#include "core/cameras/simple_zoom_camera.h"
#include "tests/support/feed.h"

namespace test {
namespace {

class ZoomAndPan : public Test {
protected:
    static Camera& Eye() { return Stage::Get<Camera>("Eye"); }
    static Vec2 WorldAt(Vec2 screenPoint) { return Eye().ScreenToWorldPoint({screenPoint, 0}); }

    void Scroll(float notches)
    {
        Feed::Wheel(notches);
        stage.Step();
    }

    /// Puts two fingers this far on either side of the centre, landing them if need be.
    void Spread(Vec2 centre, float reach)
    {
        Feed::TouchDown(centre - Vec2(reach, 0), 0);
        Feed::TouchDown(centre + Vec2(reach, 0), 1);
        stage.Step();
    }

    Stage stage;
};

TEST_F(ZoomAndPan, TheWorldPointUnderTheMouseStaysThereThroughZoomAndDrag)
{
    Stage::Load(R"(
        Eye:
          Camera: {orthographicSize: 5}
          CameraContinuousZoomAndPan:
            _zoomCamera: <Mouse>/scroll
            _panCamera: [{path: <Mouse>/position, while: <Mouse>/middleButton}]
            _zoomSpeed: 12
            _zoomLerpSpeed: 30
            _minOrthoGraphicSize: 3.5
            _maxOrthoGraphicSize: 9
            _followMouse: true)");
    // Taken before anything moves, so that zoom and drag are both held to the same world point.
    const Vec2 grabbed = WorldAt({1000, 200});
    Feed::MouseMove({1000, 200});
    // A notch changes the size by a fifth, from a speed of 12 times a frame of 1/60: 5 becomes 4,
    // and then 3.2 is held at the minimum of 3.5. The half second lets the easing settle.
    for (const float size : {4.0F, 3.5F}) {
        Scroll(1);
        stage.StepFor(0.5F);
        EXPECT_NEAR(Eye().OrthographicSize(), size, 1e-3);
        EXPECT_THAT(WorldAt({1000, 200}), IsNear(grabbed));
    }

    Feed::MouseDown(MouseButton::Middle);
    Feed::MouseMove({300, 500});
    Feed::Wheel(-1);
    stage.StepFor(0.5F);
    EXPECT_THAT(WorldAt({300, 500}), IsNear(grabbed));
    EXPECT_NEAR(Eye().OrthographicSize(), 3.5, 1e-3) << "the zoom waits for the drag to end";
    // The notch turned during the drag is kept, not lost: after the release 3.5 grows by a fifth
    // to 4.2.
    Feed::MouseUp(MouseButton::Middle);
    stage.StepFor(0.5F);
    EXPECT_NEAR(Eye().OrthographicSize(), 4.2, 1e-3);
}

TEST_F(ZoomAndPan, TheDiscreteZoomHalvesAndDoublesWithinItsLevels)
{
    Stage::Load(
        "Eye: {Camera: {orthographicSize: 8}, DiscreteZoomCamera: {_zoomCamera: <Mouse>/scroll, _nrOfZoomLevels: 4}}");
    std::vector<float> sizes;
    // Four levels from 8 are 8, 4, 2 and 1, so the fourth notch either way changes nothing.
    for (const float notches : {1, 1, 1, 1, -1, -1, -1, -1}) {
        Scroll(notches);
        sizes.push_back(Eye().OrthographicSize());
    }
    EXPECT_THAT(sizes, ElementsAre(4, 2, 1, 1, 2, 4, 8, 8));
}

TEST_F(ZoomAndPan, TheSimpleZoomStepsEitherLensThroughAVirtualCamera)
{
    Stage::Load(R"(
        View:
          VirtualCamera:
          SimpleZoomCamera:
            _zoomCamera: <Mouse>/scroll
            _orthoZoomLerpSpeed: 100
            _fovZoomLerpSpeed: 100
            _minOrthoGraphicSize: 2
            _maxOrthoGraphicSize: 7
        Eye: {Camera:, CameraBrain:})");
    // A lerp speed of 100 is more than one whole step per frame, so the new value is reached at
    // once. A notch is worth 0.5 in size and 2 degrees in field of view.
    Scroll(-1);
    EXPECT_FLOAT_EQ(Eye().OrthographicSize(), 5.5F);

    Stage::Get<VirtualCamera>("View").Lens().modeOverride = LensMode::Perspective;
    stage.Step(2);
    EXPECT_FLOAT_EQ(Eye().FieldOfView(), 65);
    Scroll(-1);
    EXPECT_FLOAT_EQ(Eye().FieldOfView(), 67);
    Stage::Get<SimpleZoomCamera>("View").ZoomInMax();
    stage.Step();
    EXPECT_FLOAT_EQ(Eye().FieldOfView(), 41);
}

TEST_F(ZoomAndPan, APinchZoomsAboutItsCentreWithinTheLimitsAndEndsWithRatioOne)
{
    Stage::Load("Eye: {position: [0, 0, -10], Camera: {orthographicSize: 9}, PinchDetection:, "
                "ContinuousOrthoZoomCamera:}");
    std::vector<float> ratios;
    PinchDetection::OnPinch().Add(Eye(), [&ratios](float ratio) { ratios.push_back(ratio); });
    stage.Step();
    const Vec2 centre{800, 200};
    const Vec2 pinched = WorldAt(centre);

    Spread(centre, 100);
    // The ratio is the old reach over the new one. From 110 to 440 it is 0.25, which would bring
    // the size to about 2.05, but the limit holds it at 4.5.
    for (const auto& [reach, size] : {std::pair(110.0F, 9 * 100.0F / 110), {440.0F, 4.5F}}) {
        Spread(centre, reach);
        EXPECT_NEAR(Eye().OrthographicSize(), size, 1e-3);
        EXPECT_THAT(WorldAt(centre), IsNear(pinched));
    }
    // Lifting one finger ends the pinch with a single ratio of 1; the other finger's move adds
    // none. The first landing gave no ratio either.
    Feed::TouchUp(centre + Vec2(440, 0), 1);
    Feed::TouchMove({0, 0}, 0);
    stage.Step(3);
    EXPECT_THAT(ratios, ElementsAre(FloatEq(100.0F / 110), FloatEq(0.25F), 1));
    EXPECT_EQ(Eye().Owner().Position().z, -10);
}

TEST_F(ZoomAndPan, ADampedPinchEasesTheVirtualCamerasLensOnlyWhileItMoves)
{
    Stage::Load(R"(
        Eye: {Camera: {orthographicSize: 8}, CameraBrain:, PinchDetection:, ContinuousOrthoZoomCamera: {damping: 60, _clamp: false}}
        View: {VirtualCamera: {lens: {orthographicSize: 8}}})");
    stage.Step();
    Spread({640, 360}, 100);
    Spread({640, 360}, 200);
    stage.Step(10);
    // The target is 8 * 100 / 200 = 4. Damping of 60 over one frame leaves e^-1 of the way, about
    // 5.47, and the ten frames with still fingers bring it no closer.
    EXPECT_NEAR(Eye().OrthographicSize(), 4 + 4 * std::exp(-1.0F), 1e-3);
}

} // namespace
} // namespace test
