/*
 * Checks the feedback that a press gives: the marker under a finger, the events of the cursor
 * component, and the lookup of the object under a touch. Each test builds a small scene from text,
 * feeds it touches or clicks, and steps the stage so that components can react.
 */
#include "engine/render/renderer.h"
#include "game/input/bl_cursor.h"
#include "game/input/event_system_helpers.h"
#include "tests/support/feed.h"

namespace test {
namespace {

TEST(TouchMarker, GrowsAndFollowsWhileHeldThenFadesWhereItWasReleased)
{
    Stage stage;
    Stage::AddFile("templates/marker.yaml", R"(
        SpriteRenderer:
        MobileClickIndicator: {_scaleSpeedHold: 2, _scaleReleaseDuration: 0.5, _fadeOutTime: 1, _fadeOutEase: Linear})");
    Stage::Load(R"(
        Eye: {position: [0, 0, -10], Camera: {orthographicSize: 3.6}}
        Markers: {MobileCursorManager: {_gfxTemplate: templates/marker, _camDistanceToPlane: {value: 10}}})");
    const SceneObject& markers = Stage::Object("Markers");
    // The camera sees 7.2 units over 720 pixels, so 100 pixels are one unit. This touch is 100
    // pixels right of the centre, which puts the marker at x = 1.
    Feed::TouchDown({740, 360});
    stage.Step();
    const Ref<SceneObject> marker = markers.CopyChildren().at(0);
    EXPECT_THAT(marker->Position(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(marker->LocalScale(), IsNear(Vec3(2 * Stage::kFrame)));

    Feed::TouchMove({640, 460});
    // At a speed of 2 a second of holding would give more than 2, so the scale of 1 is the cap
    // while held.
    stage.StepFor(1);
    EXPECT_EQ(marker->LocalScale(), Vec3(1));
    Feed::TouchUp({640, 460});
    // A new touch gets a marker of its own and must not drag the released one along.
    Feed::TouchDown({0, 0});
    stage.StepFor(0.75F);
    EXPECT_THAT(marker->Position(), IsNear(Vec3(0, 1, 0)));
    EXPECT_EQ(marker->LocalScale(), Vec3(2));
    // The linear fade lasts 1 second, so 0.75 seconds leave 0.25. The default material stays
    // opaque, as the fade must not reach other objects that share it.
    EXPECT_NEAR(marker->GetComponent<Renderer>()->SharedMaterial()->MainColor().a, 0.25, 0.02);
    EXPECT_EQ(Material::Default()->MainColor().a, 1);

    // 1.05 seconds after the release the first marker is gone; the one child left belongs to the
    // second touch.
    stage.StepFor(0.3F);
    EXPECT_FALSE(marker);
    EXPECT_EQ(markers.Children().size(), 1U);
}

TEST(BLCursor, RaisesItsEventsOnlyWhileEnabled)
{
    Stage stage;
    Stage::Load(R"(
        Hand:
          Recorder:
          BLCursor:
            click: <Pointer>/press
            OnPointerPressEvent: {call: Recorder.Note, with: press}
            OnPointerReleaseEvent: {call: Recorder.Note, with: release})");
    Feed::Click(stage, {1, 1});
    Stage::Get<BLCursor>("Hand").SetEnabled(false);
    Feed::Click(stage, {1, 1});
    EXPECT_THAT(Stage::Get<Recorder>("Hand").Take(), ElementsAre("press", "release"));
}

TEST(EventSystemHelpers, FindsWhatIsUnderThePrimaryTouchAndIgnoresTheMouse)
{
    Stage stage;
    EXPECT_FALSE(EventSystemHelpers::ObjectUnderPointer());
    Stage::Load(R"(
        Events: {EventSystem:, StandardInputModule:}
        Hud: {Canvas:, children: {Panel: {RectTransform: {size: 100}, Image:}}})");
    const Vec2 onPanel{640, 360};
    Feed::Click(stage, onPanel);
    EXPECT_FALSE(EventSystemHelpers::ObjectUnderPointer());

    Feed::TouchDown({1, 1}, 0);
    // A second finger on the panel does not count while the first one is elsewhere.
    Feed::TouchDown(onPanel, 1);
    stage.Step();
    EXPECT_FALSE(EventSystemHelpers::ObjectUnderPointer());
    Feed::TouchMove(onPanel, 0);
    stage.Step();
    EXPECT_EQ(EventSystemHelpers::ObjectUnderPointer().Get(), &Stage::Object("Panel"));
}

} // namespace
} // namespace test
