/*
 * Checks details of one level by letting the automatic player bring the story to a named step and
 * then taking over with direct walks, taps and teleports. The fixture holds one stage, one hand
 * and one player, and all of them live on when a test quits and continues the game. Expectations
 * are read from scene objects, the avatar's look and the position of her feet.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/sprite_renderer.h"
#include "engine/story/cutscene.h"
#include "game/world/avatar/player_controller.h"
#include "tests/playthrough/aiming.h"
#include "tests/playthrough/auto_player.h"
#include "tests/playthrough/floors.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/playthrough/waiting.h"
#include "tests/playthrough/walking.h"
#include "tests/support/interface.h"

namespace test {
namespace {

/// What only this level does, and a playthrough would not miss.
class City : public testing::Test {
protected:
    // Each test starts inside the painting with control already given, so it can act at once.
    City()
    {
        stage.Start();
        StepIntoPainting(hand, "City");
        WaitForTurn(stage);
    }

    // At least one step is taken before the comparison, which LastStep needs. There is no limit
    // here: if the step never comes, the loop ends by the exception the player throws when it is
    // stuck, or by one thrown after the level is left behind.
    void PlayUntil(const std::string& step)
    {
        do
            player.TakeStep();
        while (player.LastStep() != step);
    }

    // The player object is kept, so it still remembers the states and attempts from before the
    // quit. That works because it keeps names and positions, not scene objects.
    void QuitAndContinue()
    {
        stage.Restart();
        stage.Start();
        ContinueGame(hand);
        WaitForTurn(stage);
    }

    // The point is an offset from the painting's position, so a test can use the painting's own
    // coordinates wherever that lies in the world.
    void WalkTo(const std::string& painting, Vec2 point)
    {
        Walk(hand, {Stage::Object(painting).Position() + Vec3(point, 0)}, [] { return false; });
    }

    static bool Faces(const std::string& onlooker)
    {
        const bool looksLeft = Stage::Get<SpriteRenderer>(onlooker + "/Answer").FlipX();
        // True if the look and the side agree: with the sprite flipped, an onlooker at x = 5 faces
        // feet at 2 but not feet at 8.
        return looksLeft == (Feet().x < Stage::Object(onlooker).Position().x);
    }

    static std::string_view Look() { return EnumName(Vesk2::PlayerController::instance()->CurrentPlayerType()); }

    // The order matters: members are built from top to bottom, the hand takes the stage, and the
    // player takes the hand.
    Stage stage;
    MouseHand hand{stage};
    AutoPlayer player{hand};
};

TEST_F(City, QuittingBeforeTheRogueHasCutLeavesATearToMend)
{
    ASSERT_TRUE(TapOn(hand, Stage::Object("Tavrel/Touch")));
    // Long enough for the rogue to have appeared, as the next line makes sure, so that the quit
    // falls within the scene.
    Wait(stage, 2);
    ASSERT_TRUE(Stage::Object("Street/Rogue").IsActiveSelf());
    QuitAndContinue();

    EXPECT_FALSE(Stage::Object("Street/Rogue").IsActiveSelf());
    EXPECT_EQ(CameraBrain::First()->ActiveVirtualCamera()->Owner().Path(), "Street/Camera");
    EXPECT_FALSE(Stage::Object("Newspaper4").IsActiveSelf());
    EXPECT_THAT(Stage::Object("Street/Torn").LocalScale(), IsNear(Vec3(1), 0.001F));
    // Reaching this step shows that the level can still be continued after the quit; otherwise the
    // player would throw.
    PlayUntil("tap Street/Newspaper4");
}

TEST_F(City, TheCrowdTurnsItsBackUntilItHasItsPapers)
{
    // Neither of them may face her; a single one that did would fail this.
    EXPECT_FALSE(Faces("Maid") || Faces("Granny"));
    PlayUntil("use Street/Hatch/Open/ToSouterrain");
    // Quitting in between means that the crowd's new bearing must also hold in a continued game.
    QuitAndContinue();
    PlayUntil("use Souterrain/ToStreet");
    WalkTo("Street", {0, -3.5F});
    EXPECT_TRUE(Faces("Maid") && Faces("Granny"));
}

TEST_F(City, TheAvatarClimbsOnTheLadderAndTheSheetsAndWalksOffThem)
{
    PlayUntil("use Balcony/Sheets/Open/ToRoof");
    EXPECT_EQ(Look(), "Normal") << "she comes up the ladder onto the leads";
    WalkTo("RoofLeft", {-3.9F, -2.5F});
    EXPECT_EQ(Look(), "Climbing");

    PlayUntil("use RoofLeft/ToBalcony");
    EXPECT_EQ(Look(), "Normal") << "she comes down the sheets onto the boards";

    // With all cats found, their mistress's portrait fetches the avatar from the sheets.
    PlayUntil("use Salon/Doors/Open/ToBalcony");
    WalkTo("Balcony", {5.3F, 0.8F});
    EXPECT_EQ(Look(), "Climbing");
    Wait(stage, 1);
    ASSERT_TRUE(TapOn(hand, Stage::Object("Quests/Portrait")));
    Wait(stage, 3);
    // The height is measured against the middle of the upper painting, which shows that she was
    // taken there and did not stay on the sheets.
    EXPECT_GT(Feet().y, Stage::Object("RoofLeft").Position().y - 2);
    EXPECT_EQ(Look(), "Normal");
}

TEST_F(City, TheSheetsAndTheLadderOfferTheirWayWhereItBegins)
{
    const SceneObject& up = Stage::Object("OverheadUI/Up");
    const SceneObject& down = Stage::Object("OverheadUI/Down");
    // Played directly, which spares this test the quests that would otherwise lead up to it.
    Stage::Get<Cutscene>("Balcony/Sheets").Play();
    // Puts her on the boards beside the sheets, so that the walk to their foot starts from a known
    // place.
    Vesk2::PlayerController::instance()->Teleport(Stage::Object("Balcony").Position() + Vec3(2, -2.8F, 0), true);
    Wait(stage, 1.5F);
    WalkTo("Balcony", {5.3F, -1.8F});
    Wait(stage, 0.5F);
    ASSERT_TRUE(up.IsActiveInHierarchy()) << "at the foot of the sheets";
    EXPECT_EQ(Look(), "Normal");

    hand.Tap(ScreenPointOf(up));
    Wait(stage, 3);
    WalkTo("RoofLeft", {-3.9F, -1.3F});
    Wait(stage, 0.5F);
    EXPECT_TRUE(down.IsActiveInHierarchy()) << "at the top of the ladder";
    EXPECT_EQ(Look(), "Normal");
}

TEST_F(City, OnTheBalconySheStandsOnTheBoardsOrHangsOnTheSheetsButNeverStandsOnTheRailing)
{
    // Where the balcony's sheet draws its railing and the sheets that hang over it, in the sheet's coordinates.
    constexpr float kRailingLeft = 1114, kRailingRight = 1446, kRailingFoot = 572, kSheetsX = 1330;
    // How far beside the sheets she may stand and still be seen to hold them.
    constexpr float kGrip = 6;
    const Vec3 middle = Stage::Object("Balcony").Position();
    const auto sheetPoint = [&](Vec3 world) {
        // The sheet has 100 units to one of the world, the painting's middle at (800, 450), and y
        // growing downward. A point 1 to the right and 1 up is (900, 350).
        return Vec2(800 + (world.x - middle.x) * 100, 450 - (world.y - middle.y) * 100);
    };
    Stage::Get<Cutscene>("Balcony/Sheets").Play();
    // All fifteen targets lie within the railing, and the nearest column, 1390, is still 60 away
    // from the sheets. She is therefore sent where she must not stand, and has to end up somewhere
    // else.
    for (const float x : {kRailingLeft + 16, 1200.0F, 1270.0F, 1390.0F, kRailingRight - 16})
        for (const float y : {476.0F, 520.0F, 566.0F}) {
            // Back to the same start each time, so that no result depends on where the walk before
            // it ended.
            Vesk2::PlayerController::instance()->Teleport(middle + Vec3(2, -2.8F, 0), true);
            Wait(stage, 0.5F);
            // The reverse of sheetPoint: x = 1130 becomes 3.3 and y = 520 becomes -0.7.
            WalkTo("Balcony", {(x - 800) / 100, (450 - y) / 100});
            const Vec2 feet = sheetPoint(Feet());
            // As y grows downward, a larger y means feet below the foot of the railing, on the
            // boards.
            EXPECT_TRUE(feet.y > kRailingFoot || std::abs(feet.x - kSheetsX) <= kGrip)
                << "held on " << x << "," << y << ", she stands at " << feet.x << "," << feet.y;
        }
}

} // namespace
} // namespace test
