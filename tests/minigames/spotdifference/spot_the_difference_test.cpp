/*
 * Clicks on the spots of two nearly equal paintings and checks the counter, the circles, the
 * sounds and the win. The fixture lets the scene settle and empties the sound log, so the exact
 * sound lists start with a test's own clicks. One test compares the paintings pixel by pixel
 * instead, which ties the pictures to the positions of the clickable spots.
 */
#include "engine/render/sprite_renderer.h"
#include "game/audio/sound_ids.h"
#include "minigames/spotdifference/spot_the_difference_manager.h"
#include "tests/minigames/minigame_fixture.h"

namespace test {
namespace {

using namespace SoundEventIds;
using testing::ElementsAre;

class SpotTheDifference : public MinigameScene {
protected:
    SpotTheDifference() : MinigameScene(Vesk2Scenes::SpotTheDifference)
    {
        stage.StepFor(1);
        sounds.Take();
    }

    static std::string Counter() { return Stage::Get<Text>("Counter").GetText(); }

    // A circle is known only by being a scene root with a sprite renderer, so any other sprite
    // placed at the root would be counted too. The places come in the order of the roots, not of
    // the clicks.
    static std::vector<Vec3> Circles()
    {
        std::vector<Vec3> places;
        for (const Ref<SceneObject>& root : World::Get().SceneRoots())
            if (root->GetComponent<SpriteRenderer>())
                places.push_back(root->Position());
        return places;
    }
};

TEST_F(SpotTheDifference, ADifferenceIsFoundOnceAndCircledOnBothPaintings)
{
    Stage::SaveShot("spot_start");
    ClickOn(stage, "Left Painting");
    EXPECT_EQ(Counter(), "8");

    // Both halves belong to one difference, so the second click must not count again: one step
    // from 8 to 7, and one sound.
    ClickOn(stage, "Bow/Right");
    ClickOn(stage, "Bow/Left");
    EXPECT_EQ(Counter(), "7");
    EXPECT_THAT(Circles(), ElementsAre(Stage::Object("Bow/Left").Position(), Stage::Object("Bow/Right").Position()));
    EXPECT_THAT(sounds.Take(), ElementsAre(UI_UI_Hole_Fix));

    Stage::Get<SpotTheDifferenceManager>("Paintings").ResetMiniGame();
    stage.Step();
    EXPECT_THAT(Circles(), testing::IsEmpty());
    ClickOn(stage, "Bow/Left");
    EXPECT_EQ(Circles().size(), 2);
}

TEST_F(SpotTheDifference, TheLastFindWins)
{
    for (const std::string name : {"Mobile", "Bird", "Doll", "Drumsticks", "Bow", "Saddle", "Block"})
        ClickOn(stage, name + "/Left");
    stage.StepFor(1);
    Stage::SaveShot("spot_one_left");
    EXPECT_FALSE(IsWon());
    sounds.Take();

    // The debug key in the frame of the last find wins no second time.
    GlobalGameSettings::Instance().EnableKeyboardDebug = true;
    mouse.MoveTo(ScreenPointOf("Ball/Right"));
    // Fed without a step between them, so that the click and the key reach the game in one frame.
    Feed::MouseDown();
    Feed::MouseUp();
    Feed::KeyDown(Key::Q);
    Feed::KeyUp(Key::Q);
    stage.Step(2);
    EXPECT_TRUE(IsWon());
    EXPECT_THAT(sounds.Take(), ElementsAre(UI_UI_Hole_Fix, SoundSnapshotIds::LoadingScreen, UI_UI_Quest_Fulfill));
}

TEST_F(SpotTheDifference, ADifferenceCanBeFoundWhileZoomedIn)
{
    // The screen distance between the two dolls measures the zoom. The right button is still held
    // when the left click lands.
    const auto gap = [] { return ScreenPointOf("Doll/Right").x - ScreenPointOf("Doll/Left").x; };
    const float gapAtRest = gap();
    mouse.MoveTo(ScreenPointOf("Doll/Right"));
    Feed::MouseDown(MouseButton::Right);
    stage.StepFor(1.5F);
    EXPECT_NEAR(gap(), 2 * gapAtRest, 1);
    ClickOn(stage, "Doll/Right");
    EXPECT_EQ(Counter(), "7");
    stage.StepFor(0.5F);
    Stage::SaveShot("spot_zoomed");
}

TEST_F(SpotTheDifference, ThePaintingsDifferAtEverySpotAndNowhereElse)
{
    const Sprite& left = *Stage::Get<SpriteRenderer>("Left Painting").GetSprite();
    const std::vector<Color> leftPixels = left.GetPixels();
    const std::vector<Color> rightPixels = Stage::Get<SpriteRenderer>("Right Painting").GetSprite()->GetPixels();
    const auto differences = World::Get().FindComponents<SpotTheDifference_Difference>(Search::ActiveOnly);
    const Vec2Int size = left.Size();

    std::map<std::string, int> changedPixels;
    for (int i = 0; i < std::ssize(leftPixels); ++i) {
        if (glm::distance(leftPixels[i].ToVector(), rightPixels[i].ToVector()) < 0.25F)
            continue;
        // Turns a pixel index into units from the painting's centre, to match the spots' local
        // positions. In a picture of 100 by 100 at 50 pixels per unit, index 7550 is column 50 and
        // row 75, which is (0, 25) from the middle and (0, 0.5) in units.
        const Vec2 place = Vec2(Vec2Int(i % size.x, i / size.x) - size / 2) / left.PixelsPerUnit();
        const auto near = std::find_if(differences.begin(), differences.end(), [place](const auto& difference) {
            return glm::distance(place, Vec2(difference->Owner().LocalPosition())) < 0.55F;
        });
        ++changedPixels[near == differences.end() ? "elsewhere" : (*near)->Owner().Name()];
    }
    EXPECT_LT(changedPixels["elsewhere"], 50);
    // A name that was never counted reads as 0 from the map, so a spot without changed pixels
    // fails here too.
    for (const auto& difference : differences)
        EXPECT_GT(changedPixels[difference->Owner().Name()], 2000) << difference->Owner().Name();
}

TEST_F(SpotTheDifference, TheDebugKeyWins)
{
    PressDebugKey(true);
    EXPECT_TRUE(IsWon());
}

} // namespace
} // namespace test
