/*
 * Loads one figure template at a time onto an empty stage, plays its animation states and checks
 * what becomes active, how long it lasts and what is heard. Load replaces the figure and returns
 * its animator, and the tests then step the shared stage frame by frame.
 */
#include "engine/animation/animator.h"
#include "tests/support/sound_spy.h"
#include "tests/support/stage.h"

namespace test {
namespace {

/// Any track, picture or sound that does not resolve is an error in the log, which fails these tests.
class Figures : public Test {
protected:
    // Runs after the `stage` member is built, so the bank is loaded into a world that already
    // exists.
    Figures() { Audio::Get().Banks().Load("Levels_Intro"); }

    static Animator& Load(const std::string& name, const std::string& arguments = "")
    {
        // Doubled braces are literal ones: "giver" with "sheet: rower" becomes `Figure: {template:
        // templates/figures/giver, with: {sheet: rower}}`.
        Stage::Load(fmt::format("Figure: {{template: templates/figures/{}, with: {{{}}}}}", name, arguments));
        return Stage::Get<Animator>("Figure");
    }

    Stage stage;
};

TEST_F(Figures, EveryLookThatIsSteeredAnswersAllEightEvents)
{
    for (const char* look : {"pim_normal", "pim_profile_only", "pim_climbing", "pim_boat_right", "pim_boat_left"}) {
        Animator& pim = Load(look);
        EXPECT_TRUE(pim.Owner().FindChild("Overhead")) << look;
        for (const char* state :
             {"RightUp", "Right", "RightDown", "LeftDown", "Left", "LeftUp", "IdleBack", "IdleFront"}) {
            pim.Play(state);
            stage.Step(20);
        }
    }
}

TEST_F(Figures, TheLooksThatPlayOnceKnowTheirLengthAtOnce)
{
    for (const char* look : {"pim_out_of_grave", "pim_portal_out", "pim_portal_in"}) {
        // Read before the first step, so the length has to be known as soon as the figure is
        // loaded.
        const float seconds = Load(look).CurrentState().length;
        EXPECT_GT(seconds, 2) << look;
        stage.StepFor(seconds);
    }
}

TEST_F(Figures, PimStepsAudiblyKeepsHerBackTurnedForAMomentAndStaysOnHerSide)
{
    Animator& pim = Load("pim_normal");
    SoundSpy sounds;
    // Asks for the same state in every frame. The four steps heard in 65 frames also show that
    // asking again does not start the walk afresh.
    const auto keepAsking = [&](const char* state, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            pim.Play(state);
            stage.Step();
        }
    };
    keepAsking("LeftUp", 65);
    EXPECT_THAT(sounds.Take(), SizeIs(4));

    // A single frame of IdleBack is followed by 60 of IdleFront, after which the back must still
    // show; only the next 60 turn her round. The scale of -1 is left over from walking to the
    // left.
    keepAsking("IdleBack", 1);
    keepAsking("IdleFront", 60);
    EXPECT_TRUE(Stage::Object("Back").IsActiveSelf());
    keepAsking("IdleFront", 60);
    EXPECT_TRUE(Stage::Object("Front").IsActiveSelf() && !Stage::Object("Back").IsActiveSelf());
    EXPECT_EQ(Stage::Object("Facing").LocalScale().x, -1);
    EXPECT_THAT(sounds.Take(), IsEmpty());
}

TEST_F(Figures, AGiversGestureGivesWayToTheMood)
{
    Animator& giver = Load("giver", "sheet: rower");
    giver.Play("Happy");
    for (const char* gesture : {"Call", "React", "Cheer"}) {
        giver.Play(gesture);
        stage.StepFor(2);
        // Gestures run on layer 1 and fall back to "Still" within two seconds, while the mood on
        // layer 0 goes on beneath them.
        EXPECT_EQ(giver.CurrentState(1).name, "Still");
    }
    EXPECT_EQ(giver.CurrentState().name, "Happy");
}

} // namespace
} // namespace test
