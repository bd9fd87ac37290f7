/*
 * Each test steps the minigame scene until the watchers stand on a named marker, pushes the turtle
 * with a tap, and then compares positions, flags or log counts. The tests steer by simulated state
 * rather than by fixed times wherever a move has to end first. Restarting goes through the Race
 * object, which has to undo both the turtle's way and whatever the watchers are in the middle of.
 */
#include "minigames/turtlerace/turtle_move.h"
#include "tests/minigames/minigame_fixture.h"

namespace test {
namespace {

class TurtleRace : public MinigameScene {
protected:
    TurtleRace() : MinigameScene(Vesk2Scenes::UnDeuxTroisSoleil) {}

    static float TurtleX() { return Stage::Object("Turtle").Position().x; }
    static bool IsWalking() { return Stage::Get<Animator>("Turtle").GetBool("Walking"); }

    [[nodiscard]] bool WatchersReach(const std::string& place)
    {
        // The positions are compared exactly, so a move in progress does not count until it has
        // ended on the marker.
        return stage.StepUntil(
            [&place] { return Stage::Object("Watchers").Position() == Stage::Object(place).Position(); });
    }

    // A tap at the world's origin, wherever the turtle is by then.
    void Push() { mouse.Tap(ScreenPointOf(Vec3(0))); }
};

TEST_F(TurtleRace, TheWatchersGoRoundAndCatchNobody)
{
    ASSERT_TRUE(WatchersReach("Hiding"));
    Stage::SaveShot("turtle_hiding");
    ASSERT_TRUE(WatchersReach("Peeking"));
    Stage::SaveShot("turtle_peeking");
    ASSERT_TRUE(WatchersReach("Showing"));

    const float start = TurtleX();
    Push();
    stage.StepFor(0.15F);
    EXPECT_TRUE(IsWalking());
    Stage::SaveShot("turtle_looking");
    ASSERT_TRUE(WatchersReach("Peeking"));
    EXPECT_FALSE(IsWalking());
    EXPECT_FALSE(Stage::Object("Invitation").IsActiveSelf());
    // The race runs toward smaller x, so the way covered is the start minus the present x.
    EXPECT_NEAR(start - TurtleX(), 0.4F, 0.03F);
}

TEST_F(TurtleRace, ARestartEndsEvenTheWatchersTwoStepMove)
{
    const float start = TurtleX();
    const auto height = [] { return Stage::Object("Watchers").Position().y; };
    ASSERT_TRUE(WatchersReach("Hiding"));
    ASSERT_TRUE(WatchersReach("Peeking"));
    // `peeking` is read once, when the lambda is made, while `height()` is read at each check. The
    // wait thus ends just after the watchers start to sink, and the restart falls in the middle of
    // their move.
    ASSERT_TRUE(stage.StepUntil([&height, peeking = height()] { return height() < peeking; }));
    Push();

    Stage::Get<TurtleMove>("Race").Restart();
    // No step has run since the restart, so it must have moved the watchers by itself, at once.
    EXPECT_EQ(height(), Stage::Object("Showing").Position().y);
    // Alone, the move to the hiding place only ever sinks, and is not half done after this long.
    for (int frame = 0; frame < 15; ++frame) {
        const float before = height();
        stage.Step();
        EXPECT_LE(height(), before);
    }
    EXPECT_GT(height(), -1.1F);
    EXPECT_EQ(TurtleX(), start);
}

TEST_F(TurtleRace, APressOnAPopupDoesNotPush)
{
    const float start = TurtleX();
    Feed::Press(stage, Key::Escape);
    stage.StepFor(1);
    ClickOn(stage, "NoButton");
    stage.StepFor(1);
    EXPECT_EQ(TurtleX(), start);
}

TEST_F(TurtleRace, OnlyTheTurtleFinishesAndMashingCarriesItNoFurtherThanThePrize)
{
    Stage::Object("Turtle").SetTag("");
    Stage::Object("Turtle").SetPosition({-5, -3.4F, 0});
    stage.Step(3);
    EXPECT_EQ(TimesLogged("passed finish line"), 0);
    Stage::Get<TurtleMove>("Race").Restart();
    Stage::Object("Turtle").SetTag("Player");

    // The condition has a side effect: each time it is checked it taps once, so waiting on it is
    // the mashing.
    const auto mash = [this] {
        Push();
        return Stage::Object("Turtle/Lids").IsActiveSelf() && !Stage::Object("Ribbon").IsActiveSelf();
    };
    ASSERT_TRUE(stage.StepUntil(mash));
    stage.StepFor(0.5F);
    // A single push is worth about 0.4, so one push too many would not fit within this tolerance
    // of 0.1.
    EXPECT_NEAR(TurtleX(), -4.9F, 0.1F);
    Stage::SaveShot("turtle_won");
    EXPECT_TRUE(stage.StepUntil([this] { return IsWon(); }));
    EXPECT_EQ(TimesLogged("you won little turtle!"), 1);
}

} // namespace
} // namespace test
