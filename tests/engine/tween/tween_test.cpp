/*
 * Runs tweens on an object frame by frame and checks where they put it, when their callbacks come
 * and when they end. The tests work out the expected state from the timeline of delays, loops and
 * joined parts, then step to chosen moments in it. Time moves only through stage, so nothing plays
 * between the checks.
 */
#include "engine/tween/tween_animation.h"
#include "tests/support/stage.h"

namespace test {
namespace {

class Tweening : public Test {
protected:
    Stage stage;
    // Declared after stage, so the object is created once the stage has been set up.
    SceneObject& ball = World::Get().CreateObject("Ball");
};

TEST_F(Tweening, DelaysLoopsAndSpeedsPlaceTheValue)
{
    // The plain tween goes from 0 to 4 in 2 seconds. After a delay of 1, 1.5 seconds leave 0.5 of
    // movement, so x = 1. Endless restarts are 1.5 seconds into their third pass at 5.5, so x = 3.
    // Three incremental loops add up to 12.
    const struct {
        std::function<void(const Tween&)> setUp;
        float seconds;
        float x;
        bool isActive;
    } cases[] = {
        {[](const Tween& tween) { tween.SetDelay(1); }, 1.5F, 1, true},
        {[](const Tween& tween) { tween.SetLoops(2, LoopType::Yoyo); }, 4, 0, false},
        {[](const Tween& tween) { tween.SetLoops(kEndlessLoops, LoopType::Restart); }, 5.5F, 3, true},
        {[](const Tween& tween) { tween.SetLoops(3, LoopType::Incremental); }, 6, 12, false},
        {[](const Tween& tween) { tween.SetSpeedBased(); }, 1.5F, 3, true},
    };
    for (const auto& [setUp, seconds, x, isActive] : cases) {
        ball.SetPosition(Vec3(0));
        const Tween tween = Tweens::Move(ball, {4, 0, 0}, 2).SetEase(Ease::Linear);
        setUp(tween);
        stage.StepFor(seconds);
        EXPECT_THAT(ball.Position(), IsNear(Vec3(x, 0, 0))) << seconds;
        EXPECT_EQ(tween.IsActive(), isActive) << seconds;
        // Without this an endless tween would go on moving the ball in the next case.
        Tweens::KillAll(ball);
    }
}

TEST_F(Tweening, CallbacksComeInTheUpdateAndATweenEndsWithItsTarget)
{
    SceneObject& watcher = World::Get().CreateObject("Watcher");
    std::string calls;
    for (const float seconds : {0.0F, 1.0F}) {
        Tweens::Scale(ball, Vec3(2), seconds).OnComplete(watcher, [&] { calls += "complete "; }).OnKill(watcher, [&] {
            calls += "kill ";
        });
    }
    // Even a tween of no length waits for the next update before it calls back.
    EXPECT_EQ(calls, "");
    stage.Step();
    EXPECT_EQ(calls, "complete kill ");
    // The tween of one second loses its target before its end, so it reports only the kill. Its
    // callbacks belong to the watcher, which is still there to receive them.
    ball.Destroy();
    stage.StepFor(2);
    EXPECT_EQ(calls, "complete kill kill ");
}

TEST_F(Tweening, ASequencePlaysItsTweensTogetherAndInTurn)
{
    // The shake fills 1 to 1.5 seconds, the turn 1.5 to 2.5 with the growth beside it until 2, and
    // the interval lasts until 3.
    const Tween sequence = TweenSequence(ball)
                               .Append(Tweens::ShakeRotation(ball, 0.5F, {0, 0, 5}, 10, 90))
                               .Append(Tweens::LocalRotate(ball, {0, 0, -20}, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(ball, Vec3(3), 0.5F))
                               .AppendInterval(0.5F)
                               .SetDelay(1);
    stage.StepFor(1.05F);
    EXPECT_THAT(ball.EulerAngles().z, AllOf(Gt(1), Le(5)));
    stage.StepFor(0.95F);
    // Halfway through the turn to -20 the angle is -10, which is read back as 350.
    EXPECT_THAT(ball.EulerAngles(), IsNear(Vec3(0, 0, 350), 0.01F));
    EXPECT_THAT(ball.LocalScale(), IsNear(Vec3(3)));
    stage.StepFor(0.95F);
    EXPECT_TRUE(sequence.IsActive());
    stage.StepFor(0.05F);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweening, APathPassesItsWaypointsFacingAlongIt)
{
    Tweens::Path(ball, {{{-2, 2, 0}, {-4, 0, 0}}, PathType::CatmullRom, PathMode::Sidescroller2D}, 2)
        .SetEase(Ease::Linear);
    stage.StepFor(1);
    // The first waypoint lies as far from the start as from the end, so half the time leads
    // exactly there.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(-2, 2, 0)));
    // The path runs to the left, and the ball must turn around to face that way; rolled over
    // instead, its up side would point down.
    EXPECT_THAT(ball.Right(), IsNear(-kRight, 0.25F));
    EXPECT_THAT(ball.Up(), IsNear(kUp, 0.25F));
    stage.StepFor(1);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(-4, 0, 0)));
}

TEST_F(Tweening, AnAuthoredAnimationRestartsFromRest)
{
    Stage::Load(
        "Bell: {TweenAnimation: {property: scale, endValue: 1, isRelative: true, ease: Linear, playOnEnable: true}}");
    stage.StepFor(0.5F);
    Stage::Get<TweenAnimation>("Bell").Restart();
    stage.StepFor(2);
    // The end value is relative, so rest at 1 leads to 2. A restart that began from the half-grown
    // scale would end above that.
    EXPECT_THAT(Stage::Object("Bell").LocalScale(), IsNear(Vec3(2)));
}

} // namespace
} // namespace test
