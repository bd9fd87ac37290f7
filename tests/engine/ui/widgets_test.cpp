/*
 * Operates slider, scroll view, dropdown and input field as a user would, each loaded from its
 * shared template. Load places one widget on a canvas under the name Widget and returns its
 * component, and Drag performs a whole touch gesture. The tests mix such input with direct calls
 * to the widget, then check its value, its place on the screen and what it reported.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/interface.h"

namespace test {
namespace {

class UiWidgets : public Test {
protected:
    // The text lands inside braces, so it has to be written in the inline form. It is stepped once
    // before it is returned, so the widget has been laid out by then.
    template <class Widget>
    Widget& Load(const std::string& widget)
    {
        Stage::Load("Events: {EventSystem: , StandardInputModule: }\nHud: {Canvas: , children: {Widget: " + widget +
                    "}}");
        stage.Step();
        return Stage::Get<Widget>("Widget");
    }

    // Touching and moving get a step each, so the widget sees the press at the start point before
    // the finger moves on.
    void Drag(Vec2 from, Vec2 to)
    {
        Feed::TouchDown(from);
        stage.Step();
        Feed::TouchMove(to);
        stage.Step(30);
        Feed::TouchUp(to);
        stage.Step();
    }

    Stage stage;
};

TEST_F(UiWidgets, ASliderFollowsThePointerWithinItsRangeAndReportsOnlyChanges)
{
    auto& slider = Load<Slider>("{template: templates/ui/slider, with: {max: 10}}");
    std::vector<float> reported;
    slider.onValueChanged.Add(slider, [&reported](float value) { reported.push_back(value); });

    Drag({640, 360}, {1200, 20});
    slider.SetValue(99);
    slider.SetValue(2.5F);
    // The press in the middle gives 5 and the far end 10, though the finger is far below the
    // slider by then. 99 is clamped to 10, which is no change and goes unreported.
    EXPECT_THAT(reported, ElementsAre(5, 10, 2.5F));
    // A value of 2.5 is a quarter of the range, a quarter of the knob's travel left of the centre:
    // 640 - 62 = 578, so the travel is 248 pixels.
    EXPECT_THAT(ScreenPointOf("Knob"), IsNear(Vec2(578, 360)));
}

TEST_F(UiWidgets, AScrollViewStopsAtItsEndsHoweverItIsMoved)
{
    auto& view = Load<ScrollView>("{template: templates/ui/scroll_view, children: {Content: {children: "
                                  "{Row: {RectTransform: {size: 700}}}}}}");
    const auto position = [&view] { return view.NormalizedPosition(LayoutAxis::Vertical); };
    EXPECT_NEAR(position(), 1, 1e-3F);
    Drag({640, 300}, {640, 400});
    // 1 is the top and 0 the bottom. Moving up by 100 costs a quarter, so 400 of the content's 700
    // lie beyond the view.
    EXPECT_NEAR(position(), 0.75F, 0.01F);

    Feed::MouseMove({640, 360});
    Feed::Wheel(50);
    stage.Step(2);
    EXPECT_NEAR(position(), 1, 1e-3F);

    view.Content()->SetAnchoredPosition({0, 5000});
    stage.Step();
    EXPECT_NEAR(position(), 0, 1e-3F);
}

TEST_F(UiWidgets, ADropdownOpensOnScreenAndChoosesOnlyByAClickOnAnItem)
{
    auto& dropdown = Load<Dropdown>("{template: templates/ui/dropdown, with: {options: [a, b, c, d, e, f, g, h]}}");
    ClickOn(stage, "Widget");
    // A drag that begins on an item scrolls the list, so it neither chooses the item nor closes
    // the list.
    Drag(ScreenPointOf("c"), ScreenPointOf("c") + Vec2(0, 40));
    EXPECT_TRUE(dropdown.IsOpen());
    Feed::Click(stage, {5, 700});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 0);

    dropdown.SetValue(99);
    // Moves the dropdown close to the lower edge, where a list that simply hung down would leave
    // the screen.
    dropdown.GetRectTransform().SetAnchoredPosition({0, -300});
    ClickOn(stage, "Widget");
    EXPECT_GT(ScreenPointOf("h").y, 0);
    ClickOn(stage, "g");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 6);
    EXPECT_EQ(Stage::Get<Text>("Caption").GetText(), "g");
}

TEST_F(UiWidgets, ADropdownListIsAsTallAsItsItemsUpToItsOwnHeight)
{
    // The height is divided by that of one item, so the test does not depend on the template's
    // sizes. Both are measured while the list is open, and option a is in it each time.
    auto& dropdown = Load<Dropdown>("{template: templates/ui/dropdown, with: {options: [a]}}");
    // In items: a list of one holds one and its margins.
    const auto listHeight = [&] {
        ClickOn(stage, "Widget");
        const float height = Stage::Get<RectTransform>("List").WorldRect().height;
        const float item = Stage::Get<RectTransform>("a").WorldRect().height;
        dropdown.Close();
        return height / item;
    };
    const float one = listHeight();
    EXPECT_GT(one, 1);
    EXPECT_LT(one, 1.5F);
    dropdown.AddOptions({"b"});
    EXPECT_NEAR(listHeight(), one + 1, 0.01F);
    dropdown.AddOptions({"c", "d", "e", "f", "g", "h"});
    const float full = listHeight();
    EXPECT_GT(full, 4);
    EXPECT_LT(full, 7);
    dropdown.ClearOptions();
    dropdown.AddOptions({"a"});
    EXPECT_NEAR(listHeight(), one, 0.01F);
}

TEST_F(UiWidgets, AFieldEditsWholeLettersAndOnlyWhileSelected)
{
    auto& field = Load<InputField>("{template: templates/ui/input_field, InputField: {maxBytes: 8}}");
    const auto type = [this](const char* text) {
        Feed::Type(text);
        stage.Step();
    };
    type("lost");
    ClickOn(stage, "Widget");
    type("aé\nüz");
    for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete})
        Feed::Press(stage, key);
    // The line break is dropped, leaving aéüz. Left steps before z, Backspace takes the whole
    // two-byte ü, and Delete at the start takes a.
    EXPECT_EQ(field.GetText(), "éz");

    type("ööö");
    Feed::Click(stage, {5, 5});
    type("!");
    // The text has 3 bytes and each ö adds 2, so two of them make 7 and a third would exceed 8.
    // The exclamation mark would still fit, but the click elsewhere has ended the selection.
    EXPECT_EQ(field.GetText(), "ööéz");
}

} // namespace
} // namespace test
