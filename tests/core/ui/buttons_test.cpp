/*
 * Feeds pointer and key input to buttons, toggles and click detectors and checks the events they
 * raise and the colours, scales and objects they change. Load puts one widget on a canvas next to
 * an event system whose object also holds the Recorder. Tests move the pointer between a point on
 * the widget and one outside it, and step the stage so that input and fades take effect before
 * they read anything.
 */
#include "core/ui/bl_button.h"
#include "core/ui/bl_toggle.h"
#include "core/ui/button_3d.h"
#include "engine/render/renderer.h"
#include "tests/support/interface.h"

namespace test {
namespace {

// The middle lies on the widget that Load places, the corner outside it.
constexpr Vec2 kMiddle{640, 360};
constexpr Vec2 kCorner{5, 5};

class Widgets : public Test {
protected:
    /// Puts one widget, given as components in flow style, in the middle of the screen.
    void Load(const std::string& components, const std::string& rect = "{size: [100, 40]}")
    {
        // Lit starts inactive and Unlit active, the state that matches a toggle which is off.
        Stage::Load(fmt::format(R"(
            Events: {{template: templates/ui/event_system, Recorder: }}
            Canvas:
              template: templates/ui/canvas
              children:
                Widget: {{RectTransform: {}, Image: , {}}}
                Lit: {{active: false}}
                Unlit: )",
                                rect, components));
        stage.Step();
    }
    /// Authored events, each of which notes its own name.
    static std::string Noting(std::initializer_list<std::string> events)
    {
        std::string fields;
        // Every entry ends in a comma, so a caller can append more fields or close the mapping at
        // once, as flow style accepts a trailing comma.
        for (const std::string& event : events)
            fields += fmt::format("{0}: {{call: Recorder.Note, with: {0}}}, ", event);
        return fields;
    }
    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Events").Take(); }
    void MoveTo(Vec2 point)
    {
        Feed::MouseMove(point);
        stage.Step();
    }

    Stage stage;
};

TEST_F(Widgets, AButtonClicksOnlyWhenThePointerStaysFromPressToRelease)
{
    Load("BLButton: {" + Noting({"OnSelected", "OnDeselected", "OnPressed", "OnClick", "OnReleased"}) +
         "keyInput: [Space]}");
    Feed::Click(stage, kMiddle);
    EXPECT_THAT(Notes(), ElementsAre("OnSelected", "OnPressed", "OnClick", "OnReleased"));
    // The pointer still rests on the button, so the key brings the same press, click and release
    // but no second OnSelected.
    Feed::Press(stage, Key::Space);
    EXPECT_THAT(Notes(), ElementsAre("OnPressed", "OnClick", "OnReleased"));

    // Leaving while the button is held deselects it and turns the release into one without a
    // click. The 0.2 seconds let the colour fade settle on its pressed value first.
    Feed::MouseDown();
    stage.StepFor(0.2F);
    EXPECT_EQ(Stage::Get<Image>("Widget").GetColor(), kGreen);
    MoveTo(kCorner);
    Feed::MouseUp();
    stage.Step();
    EXPECT_THAT(Notes(), ElementsAre("OnPressed", "OnDeselected", "OnReleased"));

    // While not interactable the button raises nothing for the click, not even a press; after
    // being switched on again it settles at its normal colour.
    Stage::Get<BL::BLButton>("Widget").SetInteractable(false);
    Feed::Click(stage, kMiddle);
    EXPECT_THAT(Notes(), IsEmpty());
    Stage::Get<BL::BLButton>("Widget").SetInteractable(true);
    stage.StepFor(0.2F);
    EXPECT_EQ(Stage::Get<Image>("Widget").GetColor(), kWhite);
}

TEST_F(Widgets, AButtonInTheWorldStaysSelectedUntilItsLastSourceLeaves)
{
    // Without a canvas, the pointer reaches the widget through the main camera and the 2D
    // collider.
    Stage::Load(R"(
        Events: {template: templates/ui/event_system, Recorder: }
        Eye: {position: [0, 0, -10], tag: MainCamera, Camera: }
        Widget:
          SpriteRenderer:
          BoxCollider2D: {size: [1, 1]}
          BLButton: {applyScale: true, scaleTarget: ., normalScale: 1, selectedScale: 2})");
    auto& button = Stage::Get<BL::BLButton>("Widget");
    const auto color = [&button] { return button.GetComponent<Renderer>()->OwnMaterial()->GetColor("_Color"); };
    int deselections = 0;
    BL::BLButton::Global().OnDeselectedGlobal.Add(button, [&deselections](BL::BLButton&) { ++deselections; });

    // Two sources select the button, the pointer and the direct call. When the pointer leaves, the
    // call still holds it, so neither colour nor scale falls back.
    MoveTo(kMiddle);
    button.Selected();
    MoveTo(kCorner);
    stage.StepFor(0.2F);
    EXPECT_EQ(deselections, 0);
    EXPECT_NE(color(), kWhite);
    EXPECT_EQ(button.Owner().LocalScale(), Vec3(2));

    // Disabling drops the remaining source at once: one deselection, with colour and scale reset
    // before any further step runs.
    button.Owner().SetActive(false);
    EXPECT_EQ(deselections, 1);
    EXPECT_EQ(color(), kWhite);
    EXPECT_EQ(button.Owner().LocalScale(), Vec3(1));
}

TEST_F(Widgets, AButtonKeepsItsColliderOnItsRectangle)
{
    Load("BoxCollider2D: , BLButton: {guiBoxColliderPadding: [10, 10]}", "{size: [100, 40], pivot: [0, 0]}");
    // The padding is added to the size: 100 + 10 by 40 + 10. With the pivot in the lower left
    // corner the offset is half of that padded size, 55 by 25.
    EXPECT_EQ(Stage::Get<BoxCollider2D>("Widget").Size(), Vec2(110, 50));
    EXPECT_EQ(Stage::Get<BoxCollider2D>("Widget").Offset(), Vec2(55, 25));
}

TEST_F(Widgets, AToggleSwapsItsObjectsAndCanBeSetSilently)
{
    Load("BLToggle: {" + Noting({"OnValueTrue", "OnValueFalse", "onValueChanged"}) +
         "ToggleOnObject: Lit, ToggleOffObject: Unlit}");
    // The left click turns the toggle on; had the right one counted, it would be off again.
    Feed::Click(stage, kMiddle);
    Feed::Click(stage, kMiddle, MouseButton::Right);
    EXPECT_TRUE(Stage::Object("Lit").IsActiveSelf() && !Stage::Object("Unlit").IsActiveSelf());
    // Setting the value silently still swaps the two objects, but leaves no OnValueFalse or
    // onValueChanged in the notes.
    Stage::Get<BLToggle>("Widget").SetIsOnWithoutNotifyBL(false);
    EXPECT_TRUE(!Stage::Object("Lit").IsActiveSelf() && Stage::Object("Unlit").IsActiveSelf());
    EXPECT_THAT(Notes(), ElementsAre("OnValueTrue", "onValueChanged"));
}

TEST_F(Widgets, AButtonInSpaceHearsTheLeftClickWhileEnabled)
{
    Load("Button3D: {" + Noting({"_onButtonClick"}) + "}");
    // Three clicks leave one note: the right button is ignored, and so is a left click after the
    // button is disabled.
    Feed::Click(stage, kMiddle);
    Feed::Click(stage, kMiddle, MouseButton::Right);
    Stage::Get<Brackenloft::Core::Button3D>("Widget").SetButtonEnabled(false);
    Feed::Click(stage, kMiddle);
    EXPECT_THAT(Notes(), ElementsAre("_onButtonClick"));
}

TEST_F(Widgets, HoveringAndPressingScaleOnlyTheProxy)
{
    Load("ScaleOnHover: {_proxyObjectToScale: Unlit}");
    // Scales change over time, so 0.2 seconds pass before each reading; a value read right after
    // the input would still be on its way.
    const auto settledScale = [this] {
        stage.StepFor(0.2F);
        return Stage::Object("Unlit").LocalScale().x;
    };
    MoveTo(kMiddle);
    EXPECT_FLOAT_EQ(settledScale(), 1.05F);
    Feed::MouseDown();
    EXPECT_FLOAT_EQ(settledScale(), 0.95F);
    EXPECT_EQ(Stage::Object("Widget").LocalScale(), Vec3(1));
    // The pointer leaves before the button is released, so the proxy goes back to 1 and not to the
    // hover scale.
    MoveTo(kCorner);
    Feed::MouseUp();
    EXPECT_FLOAT_EQ(settledScale(), 1);
}

TEST_F(Widgets, ARunOfClicksIsReportedOnce)
{
    Load("EvenSystemMultipleClickDetection: {" +
         Noting({"onAtLeastOneClick", "onSingleClick", "onDoubleClick", "onTripleClick"}) + "}");
    // The right clicks in between must neither count nor break the run. Half a second of quiet
    // closes the run, and then one event names its length; three clicks are not also reported as a
    // single or a double. Going from 3 to 1 to 2 shows that the count starts afresh after each
    // report.
    for (const auto& [clicks, event] : {std::pair{3, "onTripleClick"}, {1, "onSingleClick"}, {2, "onDoubleClick"}}) {
        for (int i = 0; i < clicks; ++i) {
            Feed::Click(stage, kMiddle);
            Feed::Click(stage, kMiddle, MouseButton::Right);
        }
        stage.StepFor(0.5F);
        EXPECT_THAT(Notes(), ElementsAre("onAtLeastOneClick", event));
    }
}

} // namespace
} // namespace test
