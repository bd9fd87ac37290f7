/*
 * Checks how clips written as text become motion: key times and easing, relative tracks, driven
 * fields, timed calls, faulty tracks and constraints on animated objects. Play loads a new Figure
 * around the given clip text, and tests then either sample a pose at an exact time or step the
 * stage and let the Animation play. Lamp is a component with fields that tracks can name, and it
 * counts how often it is told of a change. It must be registered before a scene that uses it is
 * loaded, which the fixture's constructor does.
 */
#include "engine/animation/animation.h"
#include "engine/animation/constraints.h"
#include "tests/support/stage.h"

namespace test {
namespace {

struct Lamp : Component {
    // The names given here are what tracks write, as in Lamp.tint.a, which reaches one channel of
    // the colour.
    static void Describe(Type<Lamp>& type) { type.Field("tint", &Lamp::tint).Field("label", &Lamp::label); }
    void OnAnimated() override { ++timesAnimated; }

    Color tint = kWhite;
    std::string label;
    int timesAnimated = 0;
};

class Clips : public Test {
protected:
    Clips() { stage.Register<Lamp>(); }

    /// A figure with an arm in each of two views, playing a clip with these fields.
    static void Play(const std::string& clip)
    {
        // The text goes through fmt, so doubled braces stand for single ones and the clip's fields
        // land inside a pair of them. Both arms have the same name but different positions: a
        // track for Arm moves both, one for Front/Arm only the first.
        Stage::Load(fmt::format(R"(
            Figure:
              position: [5, 7]
              Lamp:
              Recorder:
              Animation: {{clip: {{{}}}, finished: {{call: Recorder.Note, with: finished}}}}
              children:
                Front: {{children: {{Arm: {{position: [1, 2], rotation: [0, 0, -10], scale: 2}}}}}}
                Side: {{children: {{Arm: {{position: [3, 4]}}}}}})",
                                clip));
    }

    Stage stage;
};

TEST_F(Clips, KeysAreSpreadEasedAndLooped)
{
    // Each case is a clip, a time in seconds and the x expected. Listed keys spread evenly over
    // the length, 1 s by default: [0, 4, 6] lie at 0, 0.5 and 1, so 0.75 is halfway from 4 to 6.
    // The default easing is smooth: at a quarter it gives 3/16 - 2/64 = 0.15625, times 4 is 0.625.
    // Past the end the last key holds, and a length of 0 must still give its one key.
    const std::tuple<const char*, float, float> cases[] = {
        {"ease: Linear, tracks: {position.x: [0, 4, 6]}", 0.75F, 5},
        {"tracks: {position.x: [0, 4]}", 0.25F, 0.625F},
        {"tracks: {position.x: [0, 4, 4, 0]}", 0.5F, 4},
        {"tracks: {position.x: [0, 4]}", 3, 4},
        {"tracks: {position.x: {ease: Step, 0: 1, 0.5: 2}}", 0.49F, 1},
        {"loop: true, tracks: {position.x: [0, 4]}", 1.75F, 2},
        {"loop: true, ease: Linear, tracks: {position.x: {0.25: 4, 0.75: 0}}", 0.125F, 3},
        {"loop: true, length: 2, ease: Linear, tracks: {position.x: {0: 0, 2: 8}}", 2.5F, 2},
        {"length: 0, tracks: {position.x: 3}", 1, 3},
    };
    for (const auto& [clip, seconds, x] : cases) {
        Play(clip);
        Pose(Stage::Object("Figure")).Sample(Stage::Get<Animation>("Figure").Clip(), seconds);
        EXPECT_THAT(Stage::Object("Figure").Position(), IsNear(Vec3(x, 7, 0))) << clip;
    }
}

TEST_F(Clips, ARelativeClipMovesEveryNamedPartFromItsRestPoseHoweverOftenItPlays)
{
    Play("relative: true, tracks: {Arm position: [0, [1, 1]], Front/Arm rotation.z: [0, 30], Arm scale.y: [1, 1.5]}");
    for (int round = 0; round < 2; ++round) {
        // The clip's 1 s is over by now. Position and rotation add to the rest pose, as in -10 +
        // 30 = 20, while scale multiplies it, as in 2 * 1.5 = 3.
        stage.StepFor(1.1F);
        EXPECT_THAT(Stage::Object("Front/Arm").LocalPosition(), IsNear(Vec3(2, 3, 0)));
        EXPECT_THAT(Stage::Object("Side/Arm").LocalPosition(), IsNear(Vec3(4, 5, 0)));
        EXPECT_THAT(Stage::Object("Front/Arm").LocalEulerAngles(), IsNear(Vec3(0, 0, 20)));
        EXPECT_THAT(Stage::Object("Side/Arm").LocalEulerAngles(), IsNear(Vec3(0)));
        EXPECT_THAT(Stage::Object("Front/Arm").LocalScale(), IsNear(Vec3(2, 3, 2)));
        // The second round must end in the same place. Starting from where the first one stopped
        // would put the front arm at (3, 4).
        Stage::Get<Animation>("Figure").Play();
    }
}

TEST_F(Clips, AnyFieldCanBeDrivenAndIsWrittenOnlyWhenItChanges)
{
    Play("length: 2, tracks: {Lamp.tint.a: {0: 1, 0.5: 0}, Lamp.label: {0: day, 0.5: night}, "
         "Side active: {0: true, 0.5: false}}");
    auto& lamp = Stage::Get<Lamp>("Figure");
    // The track drives only the alpha, so this red must survive the animation.
    lamp.tint = kRed;
    // After 24 frames, 0.4 s, text and flags still have their first value: they can't be blended
    // and switch at the key at 0.5 s.
    stage.Step(24);
    EXPECT_EQ(lamp.label, "day");
    EXPECT_TRUE(Stage::Object("Side").IsActiveSelf());

    stage.Step(10);
    EXPECT_EQ(lamp.label, "night");
    EXPECT_EQ(lamp.tint, kRed.WithAlpha(0));
    EXPECT_FALSE(Stage::Object("Side").IsActiveSelf());
    // Reads the count and sets it to zero in one go. The clip runs on to 2 s, but its values stay
    // the same after 0.5 s, so the next frames may add nothing.
    EXPECT_GT(std::exchange(lamp.timesAnimated, 0), 0);
    stage.Step(10);
    EXPECT_EQ(lamp.timesAnimated, 0);
}

TEST_F(Clips, CallsComeOnceEachTimeRoundEvenAtTheEnds)
{
    const std::string calls = "calls: {0: {call: Recorder.Note, with: a}, 0.5: {call: Recorder.Note, with: b}}";
    Play("length: 0.5, " + calls);
    stage.StepFor(2);
    // The call at 0.5 lies exactly at the end of the clip and must still come, once, before the
    // finished event.
    EXPECT_THAT(Stage::Get<Recorder>("Figure").Take(), ElementsAre("a", "b", "finished"));

    Play("loop: true, " + calls);
    // In 2.2 s the loop passes 0, 0.5, 1, 1.5 and 2, which makes five calls. A loop never
    // finishes, so no such note follows.
    stage.StepFor(2.2F);
    EXPECT_THAT(Stage::Get<Recorder>("Figure").Take(), ElementsAre("a", "b", "a", "b", "a"));
}

TEST_F(Clips, AFaultyTrackIsLoggedOnceAndTheOthersPlay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Leg position: 1", "there is no 'Leg' below Figure"}, {"Arm Lamp.tint: 1", "has no Lamp"},
        {"Lamp.wick: 1", "Lamp has no field 'wick'"},          {"scale: {1: 1, 0.5: 2}", "keys must ascend"},
        {"scale: {soon: 1}", "'soon' is not a number"},        {"scale: []", "a track needs a key"},
    };
    for (const auto& [track, message] : cases) {
        Play(fmt::format("tracks: {{{}, position.x: 1}}", track));
        // Three frames with one error show that a fault isn't logged again each frame. The x of 1
        // shows that the good track beside it still plays.
        stage.Step(3);
        EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(Stage::Object("Figure").Position().x, 1);
    }
}

TEST_F(Clips, ConstraintsFollowAnimatedSourcesInTheSameFrameAndOutliveThem)
{
    Stage::Load(R"(
        Badge:
          PositionConstraint: {sources: [{object: A}, {object: B, weight: 3}], offset: [0, 1]}
          RotationConstraint:
        A: {Animation: {clip: {tracks: {position.x: 8, rotation.z: 40}}}}
        B: {position: [0, 4]})");
    // The scene gives this constraint no sources, so index 0 adds the first one.
    Stage::Get<RotationConstraint>("Badge").SetSource(0, {Stage::Object("A")});
    stage.Step();
    // A has weight 1 and B weight 3: x is 8 * 1/4 = 2 and y is 4 * 3/4 = 3, plus the offset of 1.
    // One step is enough only if constraints run after animations in the frame.
    EXPECT_THAT(Stage::Object("Badge").Position(), IsNear(Vec3(2, 4, 0)));
    EXPECT_THAT(Stage::Object("Badge").EulerAngles(), IsNear(Vec3(0, 0, 40)));

    Stage::Object("A").DestroyImmediately();
    stage.Step();
    // Only B is left, so its weight counts as the whole: y is 4 + 1 = 5. The rotation constraint
    // has no source left and keeps its last angle.
    EXPECT_THAT(Stage::Object("Badge").Position(), IsNear(Vec3(0, 5, 0)));
    EXPECT_THAT(Stage::Object("Badge").EulerAngles(), IsNear(Vec3(0, 0, 40)));
}

} // namespace
} // namespace test
