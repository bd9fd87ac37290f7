/*
 * Checks where layout puts things by comparing world rectangles with numbers worked out by hand.
 * Scenes are loaded from text, changed through transforms, tweens, window sizes or texts, stepped,
 * and then measured. Canvas tests cover anchors and scaling, group tests cover how a row or column
 * shares its room, and the last test covers fitting text into a fixed box. Positions in groups are
 * read only after a step, since that is when a pending layout is carried out.
 */
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "tests/support/interface.h"

namespace test {
namespace {

/// Left, bottom, width and height in the world, which for an overlay is the screen.
Vec4 AreaOf(const std::string& name)
{
    const Rect area = Stage::Get<RectTransform>(name).WorldRect();
    return {area.Min(), area.Size()};
}

// Sits beside a layout group and counts layout passes. Only the horizontal half counts, so one
// full pass adds one and not two.
struct PassCounter : UiElement, ILayoutController {
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

TEST(UiLayout, AnchorsHoldInEveryWindowShapeAndAfterATween)
{
    Stage stage;
    Stage::Load(R"(
        Hud:
          Canvas:
          children:
            Corner: {RectTransform: {anchor: topRight, margin: 20, size: [100, 40]}}
            Strip: {RectTransform: {anchor: stretchBottom, margin: [10, 0, 30, 0], size: [0, 50]}})");
    stage.Step();
    // The window is 1280 by 720, so the right edge is 1280 - 20 and the left one 100 further in,
    // at 1160; likewise 720 - 20 - 40 = 660. The strip loses its left and right margins, 1280 - 10
    // - 30 = 1240.
    EXPECT_THAT(AreaOf("Corner"), IsNear(Vec4(1160, 660, 100, 40)));
    EXPECT_THAT(AreaOf("Strip"), IsNear(Vec4(10, 0, 1240, 50)));

    Tweens::Move(Stage::Object("Corner"), {1200, 600, 0}, 0.1F);
    stage.StepFor(0.2F);
    // The anchored position counts from the anchor already moved in by the margin: 1200 - (1280 -
    // 20) = -60 and 600 - (720 - 20) = -100.
    EXPECT_THAT(Stage::Get<RectTransform>("Corner").AnchoredPosition(), IsNear(Vec2(-60, -100)));

    // The scale is the smaller of width / 1280 and height / 720, so the canvas never gets less
    // than 1280 by 720 units. A window of 3360 by 1440 gives min(2.625, 2) = 2 and a canvas of
    // 1680 by 720; one of 640 by 960 gives 0.5 and 1280 by 1920.
    const std::pair<Vec2Int, Vec2> canvasSizes[] = {
        {{1, 1}, {1280, 1280}}, {{1, 900}, {1280, 1152000}}, {{640, 960}, {1280, 1920}}, {{3360, 1440}, {1680, 720}}};
    for (const auto& [window, size] : canvasSizes) {
        Feed::Resize(window);
        stage.Step();
        EXPECT_THAT(Stage::Get<RectTransform>("Hud").Size(), IsNear(size, 1));
    }
    // The tweened offset holds in canvas units. The right edge is 1680 - 20 - 60 = 1600 and the
    // left 1500, which the scale of 2 turns into 3000; the bottom is 720 - 20 - 100 - 40 = 560, or
    // 1120 in pixels.
    EXPECT_THAT(AreaOf("Corner"), IsNear(Vec4(3000, 1120, 200, 80)));
}

TEST(UiLayout, ACameraCanvasFillsTheViewOfAMovingCamera)
{
    Stage stage;
    Stage::Load(R"(
        Eye: {position: [0, 0, -10], Camera: {orthographicSize: 4.5}}
        Hud: {Canvas: {mode: Camera}, children: {Corner: {RectTransform: {anchor: bottomLeft, size: 80}}}})");
    Stage::Object("Eye").SetPosition({100, 0, -10});
    stage.Step();
    // An orthographic size of 4.5 makes the view 9 units high and 16 wide, so its left edge is 100
    // - 8 = 92. The 720 canvas units share those 9, which makes 80 of them one world unit.
    EXPECT_THAT(AreaOf("Corner"), IsNear(Vec4(92, -4.5F, 1, 1)));
}

TEST(UiLayout, ARowSharesItsRoomByItsSettings)
{
    struct Case {
        const char* settings;
        Vec4 a;
        Vec4 b;
    };
    // Off and Free take no room. Without useChildScale, B fills a slot of its unscaled 100 and is
    // drawn half as wide in the middle of it: with spacing 10 the row starts at (400 - 170) / 2 =
    // 115, B's slot at 185, and B itself at 210. With controlled widths A gets 100 and B at least
    // 200; the spare 100 goes to B alone as the flexible one, or 50 to each once expandWidth is
    // set.
    const Case cases[] = {
        {"spacing: 10", {115, 40, 60, 20}, {210, 40, 50, 20}},
        {"alignment: topLeft, padding: 5", {5, 75, 60, 20}, {90, 75, 50, 20}},
        {"alignment: bottomRight, useChildScale: true", {290, 0, 60, 20}, {350, 0, 50, 20}},
        {"controlWidth: true, controlHeight: true", {0, 35, 100, 30}, {175, 50, 150, 0}},
        {"controlWidth: true, expandWidth: true", {0, 40, 150, 20}, {212.5F, 40, 125, 20}},
    };
    Stage stage;
    for (const auto& [settings, a, b] : cases) {
        // Doubled braces come out of the format as single ones; the triple ones wrap the settings
        // in a pair of their own.
        Stage::Load(fmt::format(R"(
            Row:
              RectTransform: {{pivot: 0, size: [400, 100]}}
              HorizontalLayoutGroup: {{{}}}
              children:
                A: {{RectTransform: {{size: [60, 20]}}, LayoutElement: {{preferred: [100, 30]}}}}
                Off: {{active: false, RectTransform: {{size: 70}}}}
                Free: {{RectTransform: {{size: 70}}, LayoutElement: {{ignoreLayout: true}}}}
                B: {{scale: [0.5, 1], RectTransform: {{size: [100, 20]}}, LayoutElement: {{min: [200, -1], flexible: [1, -1]}}}})",
                                settings));
        stage.Step();
        EXPECT_THAT(AreaOf("A"), IsNear(a)) << settings;
        EXPECT_THAT(AreaOf("B"), IsNear(b)) << settings;
    }
}

TEST(UiLayout, AColumnFollowsEveryKindOfChangeAndOtherwiseRests)
{
    Stage stage;
    stage.Register<PassCounter>();
    Stage::Load(R"(
        Column:
          RectTransform: {pivot: [0, 1], size: [200, 0]}
          VerticalLayoutGroup: {controlWidth: true, controlHeight: true, useChildScale: true}
          ContentSizeFitter: {vertical: PreferredSize}
          PassCounter:
          children:
            Words: {Text: {text: One, size: 20}}
            Box: {LayoutElement: {preferred: 100}})");
    const auto height = [&stage] {
        stage.Step();
        return Stage::Get<RectTransform>("Column").Size().y;
    };
    const float line = height() - 100;
    ASSERT_GT(line, 15);
    stage.Step(10);
    // One pass from the first step and none from the ten after it: a column in which nothing
    // changes is not laid out again.
    EXPECT_EQ(Stage::Get<PassCounter>("Column").passes, 1);

    Stage::Object("Box").SetLocalScale(Vec3(0.5F));
    EXPECT_NEAR(height(), line + 50, 0.01F);
    Stage::Object("Box").SetSiblingIndex(0);
    stage.Step();
    // The pivot is at the top, so the column hangs down from y 0. As first child, Box at half
    // scale reaches from 0 to -50.
    EXPECT_NEAR(AreaOf("Box").y, -50, 0.01F);
    Stage::Object("Box").SetActive(false);
    EXPECT_NEAR(height(), line, 0.01F);
    Stage::Object("Box").SetActive(true);
    // Lets the column grow back first. Otherwise its height would still be that of the line alone,
    // and the check below would pass even if losing a child went unnoticed.
    stage.Step();
    Stage::Object("Box").SetParent(nullptr);
    EXPECT_NEAR(height(), line, 0.01F);
    Stage::Get<Text>("Words").SetText("So many words that they have to wrap at least once");
    EXPECT_GT(height(), 1.8F * line);
}

TEST(UiLayout, TextShrinksToFitAndOwnsUpWhenItCannot)
{
    Stage stage;
    Stage::Load(
        "Hud: {Canvas: , children: {Label: {RectTransform: {size: [200, 50]}, Text: {size: 30, minSize: 14}}}}");
    auto& label = Stage::Get<Text>("Label");
    label.SetText("A b");
    EXPECT_EQ(label.FittedFontSize(), 30);
    // The space is not counted as a visible character.
    EXPECT_EQ(label.VisibleCharacterCount(), 2);

    label.SetText("Gemälderestaurierung");
    EXPECT_THAT(label.FittedFontSize(), AllOf(Gt(14), Lt(30)));
    EXPECT_THAT(OverflowingTexts(), IsEmpty());

    // Even at the smallest allowed size of 14 this cannot fit 200 by 50, so the label is listed as
    // overflowing.
    label.SetText(std::string(300, 'm'));
    EXPECT_THAT(OverflowingTexts(), SizeIs(1));
}

} // namespace
} // namespace test
