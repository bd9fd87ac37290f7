/*
 * Runs a small state machine on one object and checks its transitions, trigger, second layer and
 * reports of unknown names. Tests set parameters or call Play, step a number of frames, and then
 * read the state's name or the transform. The clips drive different values, x for Walk, y for Idle
 * and scale for Hide, so the transform shows which of them plays and how strongly. Turtle starts
 * inactive, so a test calls Wake when it has to run.
 */
#include "engine/animation/animator.h"
#include "tests/support/stage.h"

namespace test {
namespace {

class Animators : public Test {
protected:
    Animators()
    {
        Stage::Load(R"(
            Turtle:
              active: false
              Animator:
                controller:
                  parameters: {Walking: false, Pace: 1, Startled: trigger}
                  states:
                    Idle:
                      clip: {length: 2, loop: true, tracks: {position.y: 1}}
                      transitions: [{to: Hide, if: Startled}, {to: Walk, if: [Walking, Pace > 0], fade: 0.5}]
                    Walk:
                      clip: {loop: true, tracks: {position.x: 4}}
                      speed: Pace
                      transitions: {to: Idle, if: not Walking, after: 1}
                    Hide: {clip: {length: 0.5, tracks: {scale: 0.5}}, next: Idle}
                  layers:
                    Mood:
                      states: {Calm: , Proud: {clip: {tracks: {position.y: 9}}}})");
    }

    static Animator& Turtle() { return Stage::Get<Animator>("Turtle"); }
    static Vec3 Position() { return Turtle().Owner().Position(); }
    static std::string_view State() { return Turtle().CurrentState().name; }

    void Wake()
    {
        Turtle().Owner().SetActive(true);
        stage.Step();
    }

    Stage stage;
};

TEST_F(Animators, AStateAndItsLengthAreKnownBeforeTheFirstFrameAndAfterReactivation)
{
    EXPECT_EQ(Turtle().CurrentState().length, 2);
    EXPECT_TRUE(Turtle().CurrentState().IsName("Base.Idle"));
    Turtle().SetFloat("Pace", 4);
    Turtle().Play("Walk");
    // Walk gives no length and so lasts 1 s, which its speed of Pace = 4 shortens to 1 / 4 = 0.25.
    EXPECT_EQ(Turtle().CurrentState().length, 0.25F);
    Wake();
    EXPECT_THAT(Position(), IsNear(Vec3(4, 0, 0)));

    Turtle().Owner().SetActive(false);
    // Deactivation forgets the state, so Turtle wakes in Idle. Its x goes back from 4 to 0, since
    // nothing drives it any more.
    Wake();
    EXPECT_EQ(State(), "Idle");
    EXPECT_THAT(Position(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(Animators, TransitionsWaitForTheirConditionsAndCrossFade)
{
    Wake();
    Turtle().SetBool("Walking", true);
    // Both conditions in the list must hold, so Walking alone doesn't start the transition while
    // Pace is 0.
    Turtle().SetFloat("Pace", 0);
    stage.Step();
    EXPECT_EQ(State(), "Idle");

    Turtle().SetFloat("Pace", 1);
    stage.Step(15);
    // At 60 frames a second, 15 frames are 0.25 s, half of the 0.5 s fade: x is halfway from 0 to
    // 4 and y halfway from 1 to 0.
    EXPECT_THAT(Position(), IsNear(Vec3(2, 0.5F, 0)));

    Turtle().SetBool("Walking", false);
    // The way back has after: 1, which holds Walk for one whole run of its clip, here 60 frames.
    // After 15 + 40 = 55 it still walks, and 10 more are enough.
    stage.Step(40);
    EXPECT_EQ(State(), "Walk");
    stage.Step(10);
    EXPECT_THAT(Position(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(Animators, ATriggerServesOnceAndAskingEveryFrameCutsNothingShort)
{
    Wake();
    Turtle().SetTrigger("Startled");
    for (int frame = 0; frame < 25; ++frame) {
        stage.Step();
        // Hide runs 0.5 s, or 30 frames. Asking for it again must not restart it and asking for
        // Idle must not cut it off. A restart in the loop would keep it going beyond the 25 + 10 =
        // 35 frames, where Idle is expected.
        Turtle().Play(frame % 2 == 0 ? "Hide" : "Idle");
        ASSERT_EQ(State(), "Hide");
    }
    stage.Step(10);
    // The trigger was used up by the first transition, otherwise Idle would lead straight back to
    // Hide.
    EXPECT_EQ(State(), "Idle");
    EXPECT_THAT(Turtle().Owner().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Animators, ALaterLayerOverridesOnlyWhatItsStateDrives)
{
    Wake();
    Turtle().Play("Proud");
    stage.Step();
    // Proud is found in the Mood layer, while CurrentState goes on telling the base layer's state.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Position().y, 9);
    Turtle().Play("Calm");
    stage.Step();
    // Calm has no clip and drives nothing, so the y of 1 from Idle shows through again.
    EXPECT_EQ(Position().y, 1);
}

TEST_F(Animators, UnknownNamesAreReported)
{
    Turtle().Play("Fly");
    Turtle().SetBool("Flying", true);
    EXPECT_THAT(stage.Log().TakeWarnings(), ElementsAre(HasSubstr("state 'Fly'"), HasSubstr("parameter 'Flying'")));

    Stage::Load("A: {Animator: {controller: {states: {B: {next: C, transitions: {to: B, if: D}}}}}}");
    // Two frames pass and each mistake is still logged just once.
    stage.Step(2);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("no state 'C'"), HasSubstr("no parameter 'D'")));
}

} // namespace
} // namespace test
