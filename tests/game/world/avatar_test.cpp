/*
 * Steers the avatar of the small level by mouse, touch and direct calls, and checks where it goes,
 * which way it faces, which variant is shown and where a save resumes. Input is fed in first and
 * takes effect when the stage steps, so each check follows some stepping. Directions are read from
 * the notes that the avatar's recorder collects.
 */
#include "game/audio/sound_ids.h"
#include "game/world/avatar/move_nav_mesh_agent_on_click.h"
#include "tests/game/world/small_level.h"

namespace test {
namespace {

using enum Vesk2::PlayerControllerTypeEnum;

class Avatar : public SmallLevel {
protected:
    /// Whether it is walking a moment from now.
    bool GoesOnWalking()
    {
        // These two frames let fresh input take hold before the measuring starts. The comparison
        // is exact, so the slightest movement counts as walking.
        stage.Step(2);
        const Vec3 before = AvatarPosition();
        stage.Step(2);
        return AvatarPosition() != before;
    }
};

TEST_F(Avatar, PlaysItsEntranceAtTheStartBeforeItCanBeSteered)
{
    BeginEntrance();
    // The pointer is held throughout the entrance, which ends between 0.45 and 0.55 seconds, and
    // must not move the avatar before then.
    HoldAt({0, -3, 0});
    stage.StepFor(0.45F);
    EXPECT_EQ(Controller().GetActivePlayerGFX()->Name(), "Rising");
    EXPECT_FALSE(Game().AllowGameplayInput());
    EXPECT_THAT(AvatarPosition(), IsNear(kStart));
    stage.StepFor(0.1F);
    EXPECT_EQ(Controller().CurrentPlayerType(), Normal);
    EXPECT_FALSE(Stage::Object("Rising").IsActiveSelf());
    EXPECT_TRUE(Game().AllowGameplayInput());
}

TEST_F(Avatar, WalksToTheFloorUnderTheHeldPointerAndShrinksWithDepth)
{
    Begin();
    // The point is above the floor, so the avatar heads for the floor below it at y -0.5. It
    // covers about 2 units in the first half second and has arrived after the next.
    HoldAt({-4, 4, 0});
    stage.StepFor(0.5F);
    EXPECT_NEAR(glm::distance(AvatarPosition(), kStart), 2, 0.1F);
    stage.StepFor(0.5F);
    EXPECT_THAT(AvatarPosition(), IsNear(Vec3(-4, -0.5F, 0), 0.01F));
    EXPECT_THAT(Game().OverheadUI()->Position(), IsNear(AvatarPosition() + Vec3(0, 1, 0), 0.01F));
    Feed::MouseUp();
    stage.Step();
    EXPECT_THAT(Notes("Avatar"), ElementsAre("right up", "back", "release"));
}

TEST_F(Avatar, StopsWhenThePressEndsInAnyWay)
{
    Begin();
    const std::function<void()> endings[] = {[] { Feed::MouseUp(); }, [] { Feed::Focus(false); }};
    for (const auto& end : endings) {
        HoldAt(kJetty);
        EXPECT_TRUE(GoesOnWalking());
        end();
        EXPECT_FALSE(GoesOnWalking());
    }

    // Losing focus was the last ending, so it is given back before the touches begin.
    Feed::Focus(true);
    Feed::TouchDown({1000, 100});
    EXPECT_TRUE(GoesOnWalking());
    // A second finger ends the walk as well, even though the first stays down.
    Feed::TouchDown({900, 100}, 1);
    EXPECT_FALSE(GoesOnWalking());
    Feed::TouchUp({900, 100}, 1);
    // The first finger is still down while the window shrinks to one pixel, so a target is worked
    // out from a degenerate view. It must not turn the position into NaN or infinity.
    Feed::Resize({1, 1});
    stage.StepFor(1);
    EXPECT_TRUE(IsFinite(AvatarPosition()));
}

TEST_F(Avatar, TheInterfaceBlocksNewTargetsUnlessItIsIgnored)
{
    Begin("Hud: {Canvas: , children: {Panel: {RectTransform: {size: [200, 200]}, Image: }}}");
    const Vec2 panel = ScreenPointOf("Panel");
    Feed::TouchDown(panel);
    EXPECT_FALSE(GoesOnWalking());
    // Sliding off the panel sets a target at the left. Sliding back onto it sets no new one, so
    // the avatar carries on to x -8.
    Feed::TouchMove({10, 100});
    stage.Step(2);
    Feed::TouchMove(panel);
    stage.StepFor(1);
    EXPECT_NEAR(AvatarPosition().x, -8, 0.01F);

    // Put on the parent, it frees the panel below it too. The finger has not moved since, yet the
    // walk starts.
    Stage::Object("Hud").AddComponent<IgnoreForNavigation>();
    EXPECT_TRUE(GoesOnWalking());

    Feed::TouchUp(panel);
    StandAt(kStart);
    Feed::MouseMove(panel);
    Feed::MouseDown();
    EXPECT_TRUE(GoesOnWalking());
}

TEST_F(Avatar, ReportsSixDirectionsAndIgnoresAWobble)
{
    Begin();
    auto& walker = Stage::Get<MoveNavMeshAgentOnClick>("Walking");
    // The line between "right" and "right up" falls between slopes 0.3 and 0.4, about 17 and 22
    // degrees. Two cases in a row expect "right up", so passing true reports even an unchanged
    // direction.
    const std::pair<Vec2, std::string> cases[] = {
        {{1, 0.3F}, "right"},  {{1, 0.4F}, "right up"}, {{0, 1}, "right up"},   {{0, -1}, "right down"},
        {{-1, -0.3F}, "left"}, {{-1, 1}, "left up"},    {{-1, -1}, "left down"}};
    for (const auto& [movement, direction] : cases) {
        walker.MoveInDirection(Vec3(movement, 0), true);
        EXPECT_THAT(Notes("Avatar"), ElementsAre(direction));
        EXPECT_EQ(Controller().IsFacingRight(), direction.starts_with("right"));
    }

    const auto walk = [&](Vec3 movement, int frames) {
        for (int i = 0; i < frames; ++i)
            walker.MoveInDirection(movement, false);
        return Notes("Avatar");
    };
    // The table ended at "left down". Five frames one way and five the other are too short to be
    // reported, while thirty more to the left give a single note.
    EXPECT_THAT(walk(kRight, 5), IsEmpty());
    EXPECT_THAT(walk(-kRight, 5), IsEmpty());
    EXPECT_THAT(walk(-kRight, 30), ElementsAre("left"));
    EXPECT_THROW(walker.MoveInDirection(MoveDirection::Idle), ArgumentOutOfRange);
}

TEST_F(Avatar, SwitchesVariantsWithTheBoatsSounds)
{
    Begin();
    Controller().SwitchToPlayerType(BoatRight);
    // Switching to the variant already in use must not play the sound again.
    Controller().SwitchToPlayerType(BoatRight);
    EXPECT_EQ(TimesHeard(SoundEventIds::Animations_Intro_AN_Boat_GetIn), 1);
    EXPECT_FALSE(Stage::Object("Walking").IsActiveSelf());
    Controller().SwitchToPlayerNormal();
    EXPECT_EQ(TimesHeard(SoundEventIds::Animations_Intro_AN_Boat_GetOut), 1);

    Controller().SwitchToPlayerType(Climbing);
    EXPECT_EQ(Controller().CurrentPlayerType(), Climbing);
    // Climbing keeps the walking object active, unlike the boat.
    EXPECT_TRUE(Stage::Object("Walking").IsActiveSelf());
    EXPECT_THROW(Controller().SwitchToPlayerType(static_cast<Vesk2::PlayerControllerTypeEnum>(8)), ArgumentOutOfRange);
}

TEST_F(Avatar, ASaveAtAnyMomentContinuesWherePlayCanGoOn)
{
    const auto expectToContinueAt = [this](Vec3 position, Vesk2::PlayerControllerTypeEnum variant) {
        QuitAndContinue();
        // A failure here leaves the lambda, not the test. The extra second afterwards shows that
        // nothing moves the avatar or takes control away once play has resumed.
        ASSERT_TRUE(stage.StepUntil([] { return Game().AllowGameplayInput(); }));
        stage.StepFor(1);
        EXPECT_THAT(AvatarPosition(), IsNear(position));
        EXPECT_EQ(Controller().CurrentPlayerType(), variant);
        EXPECT_TRUE(Game().AllowGameplayInput());
    };

    BeginEntrance();
    stage.Step(5);
    expectToContinueAt(kStart, Normal);

    StandAt(kJetty);
    PressButton();
    // Saved in the middle of the crossing, the game goes back to the jetty, as if the button had
    // not been pressed.
    ASSERT_TRUE(stage.StepUntil([] { return AvatarPosition().x > 100; }));
    expectToContinueAt(kJetty, Normal);

    PressButton();
    // After three seconds the crossing counts as made, so the save resumes at the landing, in the
    // boat.
    stage.StepFor(3);
    // The second save falls before the avatar has been moved back.
    QuitAndContinue();
    expectToContinueAt(kLanding, BoatRight);
    EXPECT_THAT(Stage::Object("MainCamera").Position(), IsNear(Vec3(300, 0, -10)));

    StandAt(kPortal);
    PressButton();
    expectToContinueAt(kPortal, BoatRight);
}

} // namespace
} // namespace test
