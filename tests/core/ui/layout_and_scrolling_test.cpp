/*
 * Builds interface objects on a canvas and checks the sizes, positions and settings that layout
 * components, scroll helpers and dropdowns give them. Load places any objects, and LoadList builds
 * a scroll view of ten rows on top of it. Layout and scrolling act as the stage steps, so most
 * tests change something, step, and then read rectangles or screen points. The dropdown test works
 * on the Screen settings directly.
 */
#include "core/ui/flexible_grid_layout.h"
#include "core/ui/scrolling.h"
#include "core/ui/settings_dropdowns.h"
#include "core/ui/size_fitters.h"
#include "engine/window/screen.h"
#include "tests/support/interface.h"

namespace test {
namespace {

using namespace Brackenloft::Core::UI;

class Fitting : public Test {
protected:
    /// Puts objects, given as entries in flow style, on a canvas.
    void Load(const std::string& objects)
    {
        Stage::Load(fmt::format(R"(
            Events: {{template: templates/ui/event_system, Recorder: }}
            Canvas: {{template: templates/ui/canvas, children: {{{}}}}})",
                                objects));
        stage.Step(2);
    }

    // The components are spliced in front of the children key, so a string that is not empty has
    // to end with a comma. Ten rows of 100 make the content taller than the view, which is what
    // leaves room to scroll.
    void LoadList(const std::string& components)
    {
        std::string rows;
        for (int row = 0; row < 10; ++row)
            rows += fmt::format("Row{}: {{RectTransform: {{size: 100}}}}, ", row);
        Load("List: {template: templates/ui/scroll_view, " + components + "children: {Content: {children: {" + rows +
             "}}}}");
    }

    static RectTransform& RectOf(const std::string& name) { return Stage::Get<RectTransform>(name); }

    Stage stage;
};

TEST_F(Fitting, FittersTakeTheSizeOfSiblingsParentChildrenOrContent)
{
    Load(R"(Box: {LayoutElement: {preferred: [250, 20]}, RectTransform: {size: 500}, children: {
              Wide: {LayoutElement: {preferred: [120, 10]}},
              Neighbour: {RectTransform: {anchor: stretch}, NeighbourSizeFitter: {m_HorizontalFit: true}},
              Heir: {LayoutElement: {preferred: [5, 35]}, ParentSizeFitter: {m_HorizontalFit: true, m_VerticalFit: true}}}},
            Wrap: {ChildSizeFitter: {m_HorizontalFit: true, m_VerticalFit: true, minWidth: 90, flexibleHeight: 2, layoutPriority: 3}, children: {
              Flat: {LayoutElement: {preferred: [80, 10]}}, Tall: {LayoutElement: {preferred: [10, 60]}}}},
            Capped: {LayoutElement: {min: [1, 7], preferred: [600, 90]},
                     MyContentSizeFitter: {m_HorizontalFit: PreferredSize, m_VerticalFit: MinSize, UseMaxWidth: true}})");
    // Neighbour takes the widest preferred sibling, 120 over 5, and keeps its stretched height of
    // 500, so just its horizontal anchors collapse.
    EXPECT_EQ(RectOf("Neighbour").Size(), Vec2(120, 500));
    EXPECT_EQ(RectOf("Neighbour").AnchorMax(), Vec2(0, 1));
    // Per axis the larger of the parent's and its own preferred size wins: 250 over 5, and 35 over
    // 20.
    EXPECT_EQ(RectOf("Heir").Size(), Vec2(250, 35));
    // The widest child asks for 80, but minWidth raises it to 90; the height is that of the
    // tallest child.
    EXPECT_EQ(RectOf("Wrap").Size(), Vec2(90, 60));
    EXPECT_EQ(Layout::SizesOf(RectOf("Wrap"), LayoutAxis::Vertical).flexible, 2);
    EXPECT_EQ(Stage::Get<Brackenloft::Core::UI::ChildSizeFitter>("Wrap").LayoutPriority(), 3);
    // The preferred width of 600 is cut to the default maximum of 400, while MinSize takes the
    // height of 7.
    EXPECT_EQ(RectOf("Capped").Size(), Vec2(400, 7));

    // The tallest sibling is now Heir with 35. While it fits, the fitter drives that axis, and
    // disabling it must hand the axis back.
    Stage::Get<BL::NeighbourSizeFitter>("Neighbour").SetVerticalFit(true);
    stage.Step();
    EXPECT_EQ(RectOf("Neighbour").Size(), Vec2(120, 35));
    EXPECT_TRUE(RectOf("Neighbour").IsSizeDriven(LayoutAxis::Vertical));
    Stage::Get<BL::NeighbourSizeFitter>("Neighbour").SetEnabled(false);
    EXPECT_FALSE(RectOf("Neighbour").IsSizeDriven(LayoutAxis::Vertical));
}

TEST_F(Fitting, AGridOfFiveFitsItsRowsColumnsAndCells)
{
    struct Case {
        std::string settings;
        Vec2Int columnsAndRows;
        Vec2 cell;
        /// Of the last cell's top left corner, right and down from the grid's.
        Vec2 last;
    };
    // Cells fill row by row. By default five cells give 3 columns, the square root rounded up, so
    // the last sits in the second column of the second row: 300 / 3 = 100 right, 120 / 3 = 40
    // down. Square tiles take the shorter side, and the saved space is split around the block:
    // (300 - 3 * 60) / 2 + 60 = 120, or (3 * 30 - 3 * 20) / 2 + 2 * 20 = 55.
    const std::vector<Case> cases{
        {"fitX: true, fitY: true", {3, 3}, {100, 40}, {100, 40}},
        {"_fitType: Width, fitX: true, fitY: true, squareTiles: true", {3, 2}, {60, 60}, {120, 60}},
        {"_fitType: Height, fitX: true, fitY: true", {2, 3}, {150, 40}, {0, 80}},
        {"_fitType: FixedColumns, columns: 2, cellSize: [20, 30], squareTiles: true", {2, 3}, {20, 20}, {0, 55}},
        {"_fitType: FixedRows, rows: 2, cellSize: 50, spacing: 10, centerOutlineLastRow: true",
         {3, 2},
         {50, 50},
         {90, 60}},
        {"fitX: true, cellSize: 9, spacing: [10, 0], padding: [10, 0]", {3, 3}, {86.667F, 9}, {106.667F, 9}},
        {"fitX: true, fitY: true, padding: [0, 5, 0, 15]", {3, 3}, {100, 33.333F}, {100, 48.333F}},
    };
    const std::string five = "children: {A: &cell {Image: }, B: *cell, C: *cell, D: *cell, Last: *cell}";
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.settings);
        Load("Grid: {RectTransform: {size: [300, 120]}, FlexibleGridLayout: {" + expected.settings + "}, " + five +
             "}");
        const auto& grid = Stage::Get<FlexibleGridLayout>("Grid");
        const Rect last = RectOf("Last").RectIn(grid.Owner());
        EXPECT_EQ(Vec2Int(grid.Columns(), grid.Rows()), expected.columnsAndRows);
        EXPECT_THAT(last.Size(), IsNear(expected.cell));
        // The rectangle is measured from the grid's centre with y upwards; half of 300 and half of
        // 120 turn that into distances from the top left corner.
        EXPECT_THAT(Vec2(last.x + 150, 60 - last.Max().y), IsNear(expected.last));
    }

    Load("Grid: {FlexibleGridLayout: {_fitType: FixedColumns, cellSize: 9}, " + five + "}");
    EXPECT_NE(RectOf("Last").Size(), Vec2(9));
    // The count has to go through the setter, and the next step then lays the cells out at the
    // requested size of 9.
    Stage::Get<FlexibleGridLayout>("Grid").SetColumns(1);
    stage.Step();
    EXPECT_EQ(RectOf("Last").Size(), Vec2(9));
}

TEST_F(Fitting, AViewScrollsARowToItsMiddleAsFarAsItsEndsAllow)
{
    LoadList("");
    auto& view = Stage::Get<ScrollView>("List");
    // Row4 has enough rows on both sides to reach the middle of the view. Row9 is the last one, so
    // its scroll stops at the lower end, which is position 0.
    UIExtensions::ScrollToCeneter(view, RectOf("Row4"));
    EXPECT_THAT(ScreenPointOf("Row4"), IsNear(ScreenPointOf("List"), 0.1F));

    const Tween glide = UIExtensions::ScrollToCenter(view, RectOf("Row9"), LayoutAxis::Vertical, true, 0.5F);
    // The glide outlasts the first second and is over 0.2 seconds later, so the final position is
    // read after that.
    stage.StepFor(1);
    EXPECT_TRUE(glide.IsActive());
    stage.StepFor(0.2F);
    EXPECT_FALSE(glide.IsActive());
    EXPECT_NEAR(view.NormalizedPosition(LayoutAxis::Vertical), 0, 1e-3);

    // It has no play sideways.
    UIExtensions::ScrollToCenter(view, RectOf("Row0"), LayoutAxis::Horizontal, false, 0);
    EXPECT_FLOAT_EQ(ScreenPointOf("Row0").x, 640);
}

TEST_F(Fitting, AViewRollsByItselfUnlessHeldAndADragIsNoClick)
{
    LoadList("AutoScroll: {_scrollSpeed: 60}, "
             "PointerClickNoDragEventTrigger: {_pointerClickNoDrag: {call: Recorder.Note, with: click}}, ");
    // Sixty steps are one second, so the rise of a row on the screen equals the scroll speed of
    // 60.
    const auto riseInASecond = [this] {
        const float before = ScreenPointOf("Row0").y;
        stage.Step(60);
        return ScreenPointOf("Row0").y - before;
    };
    EXPECT_NEAR(riseInASecond(), 60, 0.1);
    Feed::MouseMove({640, 360});
    Feed::MouseDown();
    // The steps between input and measurement let the press or release take hold, so that no
    // remaining movement enters the result.
    stage.Step(2);
    EXPECT_EQ(riseInASecond(), 0);
    Feed::MouseUp();
    stage.Step(2);
    EXPECT_NEAR(riseInASecond(), 60, 0.1);
    // The press lasted more than a second without moving and still counts as a click, once.
    EXPECT_THAT(Stage::Get<Recorder>("Events").Take(), ElementsAre("click"));

    Feed::MouseDown();
    stage.Step();
    // Moving 40 pixels between press and release makes it a drag, so no click is noted.
    Feed::MouseMove({640, 400});
    stage.Step();
    Feed::MouseUp();
    stage.Step();
    EXPECT_THAT(Stage::Get<Recorder>("Events").Take(), IsEmpty());
}

TEST_F(Fitting, SettingDropdownsShowTheSettingAndChangeItOnlyWhenChosen)
{
    Load("Modes: {Dropdown: , ResolutionDropdown: }, Sync: {Dropdown: , VSyncDropdown: }");
    auto& modes = Stage::Get<Dropdown>("Modes");
    auto& sync = Stage::Get<Dropdown>("Sync");
    EXPECT_EQ(modes.Options().at(modes.Value()), Screen::CurrentResolution().ToString());
    EXPECT_EQ(sync.Value(), 1);

    // The options follow the order of Screen::Resolutions, so the last option selects the last
    // resolution; choosing it also switches to full screen.
    modes.SetValue(static_cast<int>(modes.Options().size()) - 1);
    EXPECT_EQ(Screen::CurrentResolution(), Screen::Resolutions().back());
    EXPECT_EQ(Screen::Mode(), WindowMode::FullScreen);
    // Raising the event directly passes on a value no option has; it ends as 0 in both the setting
    // and the dropdown.
    sync.onValueChanged.Raise(-1);
    EXPECT_EQ(Screen::VSyncCount(), 0);
    EXPECT_EQ(sync.Value(), 0);

    // Enabling the dropdown again refreshes it. That must not apply the shown value, or the window
    // would go back to full screen, and must not append the options a second time.
    Screen::SetResolution(Screen::Resolutions().back(), WindowMode::Windowed);
    modes.Owner().SetActive(false);
    modes.Owner().SetActive(true);
    EXPECT_EQ(Screen::Mode(), WindowMode::Windowed);
    EXPECT_EQ(modes.Options().size(), Screen::Resolutions().size());
}

} // namespace
} // namespace test
