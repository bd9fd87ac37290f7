/*
 * Clicks a hotspot and samples the brightness of its highlight frame by frame. Load builds one
 * object that carries both components, with the fade time as a parameter, and a child picture
 * whose material colour the tests read.
 */
#include "game/quests/hotspot.h"

#include "engine/physics/collider_2d.h"
#include "tests/support/interface.h"

namespace test {
namespace {

class Hotspots : public Test {
protected:
    void Load(float fadeTime)
    {
        Stage::Load(fmt::format(R"(
            Events: {{template: templates/ui/event_system}}
            Camera: {{tag: MainCamera, position: [0, 0, -10], Camera: , Physics2DRaycaster: }}
            Spot:
              Recorder:
              BoxCollider2D:
              Highlight: {{fadeTime: {}}}
              Hotspot: {{highlight: Spot, _onPointerClick: {{call: Recorder.Note, with: tap}}}}
              children:
                Picture: {{SpriteRenderer: }})",
                                fadeTime));
        stage.Step();
    }
    static Vesk2::Highlight& Glow() { return Stage::Get<Vesk2::Highlight>("Spot"); }
    static Color Tint() { return Stage::Get<Renderer>("Picture").SharedMaterial()->MainColor(); }

    Stage stage;
};

TEST_F(Hotspots, OnlyALeftClickWhileOnCounts)
{
    Load(0.3F);
    ClickOn(stage, "Spot");
    Feed::Click(stage, ScreenPointOf("Spot"), MouseButton::Right);
    // Switching off also disables the collider, so of the three clicks just the first is recorded.
    Stage::Get<Hotspot>("Spot").SetOn(false);
    ClickOn(stage, "Spot");
    EXPECT_THAT(Stage::Get<Recorder>("Spot").Take(), ElementsAre("tap"));
    EXPECT_FALSE(Stage::Get<BoxCollider2D>("Spot").IsEnabled());
}

TEST_F(Hotspots, AFadeTurnsRoundWithoutAJumpAndLeavesSharedMaterialsAlone)
{
    Load(0.3F);
    Glow().HighlightOn();
    stage.StepFor(0.4F);
    EXPECT_EQ(Tint(), Color(2, 2, 2, 1));
    // The glow doubles the picture's own colour. Other objects that use the default material must
    // stay white.
    EXPECT_EQ(Material::Default()->MainColor(), kWhite);

    Glow().HighlightOff();
    stage.Step(6);
    Glow().HighlightOn();
    stage.Step();
    // Six frames down and one up leave five frames of fade below 2. Starting again from either end
    // would show as a jump.
    EXPECT_NEAR(Tint().r, 2 - 5 * Stage::kFrame / 0.3F, 0.01F);
}

TEST_F(Hotspots, AFlashEndsAndAPulseGoesOnEvenWithoutFadeTime)
{
    // Without a fade time each change takes a single frame: a flash shows two bright frames and
    // then stays dark, while a pulse keeps alternating.
    Load(0);
    const auto brightnesses = [this] {
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            stage.Step();
            seen.push_back(Tint().r);
        }
        return seen;
    };
    Glow().Flash();
    EXPECT_THAT(brightnesses(), ElementsAre(2, 2, 1, 1));
    Glow().Pulse();
    EXPECT_THAT(brightnesses(), ElementsAre(2, 1, 2, 1));
}

} // namespace
} // namespace test
