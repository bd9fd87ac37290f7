/*
 * Runs the simple, advanced and interface tween players on one Box and checks where it stands
 * after a given number of steps and which events it raised. Load writes the player into the scene
 * with its start, done and back events wired to a Recorder on a separate object. Sixty steps make
 * one second, which is also the default duration, so 30 steps mean halfway.
 */
#include "core/tweening/non_ui_tweeners.h"
#include "engine/render/renderer.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Brackenloft::Core;

class TweenPlayers : public Test {
protected:
    // Box starts at x = 2, away from the default from of 0, so its position halfway tells which
    // start a player used. The type has to match the class a test later casts the result to, since
    // static_cast checks nothing.
    static TweenPlayer& Load(const std::string& type, const std::string& fields, const std::string& more = "")
    {
        Stage::Load(fmt::format(R"(
            Notes: {{Recorder: }}
            Box:
              position: [2, 0]
              {}:
                {{onPlayStart: {{call: Recorder.Note, with: start}}, onPlayComplete: {{call: Recorder.Note, with: done}},
                 onReversePlayComplete: {{call: Recorder.Note, with: back}}, {}}}
              {})",
                                type, fields, more));
        return Stage::Get<TweenPlayer>("Box");
    }

    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Notes").Take(); }
    static Vec3 Position() { return Stage::Object("Box").Position(); }
    static auto IsAt(float x) { return IsNear(Vec3(x, 0, 0)); }

    Stage stage;
};

TEST_F(TweenPlayers, OnlyTheAdvancedPlayerAndAuthoredStartsJumpToFrom)
{
    // Moving to 4, halfway is 3 when the play starts from the current 2, and 2 when it jumps to 0
    // first. The advanced player jumps unasked; the others need useFrom or overrideFrom.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"NonUITweenerSimple", "showOnEnable: true, to: [4, 0]", 3},
        {"NonUITweenerSimple", "showOnEnable: true, to: [4, 0], useFrom: true, animationType: LocalMove", 2},
        {"NonUITweenerAdvanced", "showOnEnable: true, _animations: [{to: [4, 0]}]", 2},
        {"UITweener", "playOnEnable: true, _animations: [{to: [4, 0]}]", 3},
        {"UITweener", "playOnEnable: true, _animations: [{to: [4, 0], overrideFrom: true}]", 2},
    };
    for (const auto& [type, fields, halfway] : cases) {
        Load(type, fields);
        stage.Step(30);
        EXPECT_THAT(Position(), IsAt(halfway)) << fields;
        stage.Step(30);
        EXPECT_THAT(Notes(), ElementsAre("start", "done")) << fields;
    }
}

TEST_F(TweenPlayers, EachDescriptionKeepsItsSettingsAndTheFirstLongestCompletesThePlay)
{
    // The longest is chosen by duration without the delay: the second and third tie at 2 seconds
    // and the first of them wins, although the third would end later. It finishes after 0.5 + 3 *
    // 2 = 6.5 seconds, or 390 steps, between the checks at 385 and 395.
    Load("NonUITweenerAdvanced", "_animations: [{to: [4, 0]}, {animationType: Scale, to: 2, duration: 2, delay: 0.5, "
                                 "easeType: OutSine, loop: true, nrOfLoops: 3, loopType: Yoyo}, "
                                 "{animationType: LocalMove, duration: 2, delay: 9}]")
        .Play();
    stage.Step(90);
    EXPECT_THAT(Position(), IsAt(4));
    // After 1.5 seconds the scale is 1 second into its 2, past the delay of 0.5. OutSine gives
    // sin(45°) = 0.707 there, and 2 * 0.707 = 1.414.
    EXPECT_THAT(Stage::Object("Box").LocalScale(), IsNear(Vec3(1.414F)));
    stage.Step(295);
    EXPECT_THAT(Notes(), ElementsAre("start"));
    stage.Step(10);
    EXPECT_THAT(Notes(), ElementsAre("done"));
}

TEST_F(TweenPlayers, AReverseFadeExchangesItsValuesBackOnceHoweverItEnds)
{
    auto& player = static_cast<NonUITweenerSimple&>(Load("NonUITweenerSimple",
                                                         "animationType: Fade, useFrom: true, from: 0.25, to: 1",
                                                         "children: {A: {SpriteRenderer: }, B: {SpriteRenderer: }}"));
    // Playing in reverse swaps from and to for the duration of the play, so to must read 1 again
    // once it ends. The default material has to keep its alpha, as the fade may touch the
    // children's materials but not the shared one.
    player.ReversePlay();
    stage.Step(60);
    EXPECT_THAT(Notes(), ElementsAre("back"));
    EXPECT_EQ(Stage::Get<Renderer>("B").SharedMaterial()->MainColor().a, 0.25F);
    EXPECT_EQ(Material::Default()->MainColor().a, 1);
    EXPECT_EQ(player.to.x, 1);

    // Stopping midway must undo the swap too, and raises no "back", which the empty notes at the
    // end confirm.
    player.ReversePlay();
    player.Stop();
    EXPECT_EQ(player.to.x, 1);

    // The Notes object has no renderer, so there is nothing to fade: the values are already back
    // when the call returns, and no event follows.
    player.objectToAnimate = Stage::Object("Notes");
    player.ReversePlay();
    EXPECT_EQ(player.to.x, 1);
    stage.Step(70);
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(TweenPlayers, PlayingEitherWayDuringOrRightAfterAReversePlayStillReachesItsGoal)
{
    // The interface player goes back to where its last play began.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"NonUITweenerSimple", "from: [2, 0], to: [4, 0]", 2},
        {"NonUITweenerAdvanced", "_animations: [{from: [2, 0], to: [4, 0]}]", 2},
        {"UITweener", "_animations: [{to: [4, 0]}]", 3},
    };
    // The box goes 2 to 4, back to 3, and again to 4. The interface player's second play thus
    // begins at 3, and that is where its reverse ends, while the others return to their authored
    // from of 2. Reversing twice in a row must not swap the ends back and send the box to 4.
    for (const auto& [type, fields, start] : cases) {
        SCOPED_TRACE(type);
        TweenPlayer& interrupted = Load(type, fields);
        interrupted.Play();
        stage.Step(60);
        interrupted.ReversePlay();
        stage.Step(30);
        EXPECT_THAT(Position(), IsAt(3));
        interrupted.Play();
        stage.Step(60);
        EXPECT_THAT(Position(), IsAt(4));

        interrupted.ReversePlay();
        stage.Step(30);
        interrupted.ReversePlay();
        stage.Step(60);
        EXPECT_THAT(Position(), IsAt(start));
    }

    TweenPlayer& bouncing = Load("NonUITweenerAdvanced", "_animations: [{to: [4, 0]}]");
    // Play is called from within the reverse play's completion, so it must already head for the
    // authored goal of 4. Two plays of 60 steps fit into the 125.
    bouncing.onReversePlayComplete.Add(bouncing, &TweenPlayer::Play);
    bouncing.ReversePlay();
    stage.Step(125);
    EXPECT_THAT(Position(), IsAt(4));
}

TEST_F(TweenPlayers, APlayThatActivatesItsOwnObjectStartsOnce)
{
    // Play activates the object, and showOnEnable would start a play of its own at that moment;
    // the two must merge into one start.
    Load("NonUITweenerSimple", "showOnEnable: true", "active: false").Play();
    stage.Step(60);
    EXPECT_THAT(Notes(), ElementsAre("start", "done"));
}

TEST_F(TweenPlayers, WhatCannotBeBuiltIsReportedAndNeverCompletes)
{
    // The start event is raised before the fade turns out to be unavailable, and 70 steps would
    // have been enough for a one-second play to complete.
    Load("UITweener", "_animations: [{animationType: Fade}]").Play();
    stage.Step(70);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("extended edition")));
    EXPECT_THAT(Notes(), ElementsAre("start"));

    auto& simple = static_cast<NonUITweenerSimple&>(Load("NonUITweenerSimple", ""));
    // A value without a matching animation throws straight out of Play, unlike the logged error
    // above.
    simple.animationType = static_cast<AnimationTypes>(9);
    EXPECT_THROW(simple.Play(), ArgumentOutOfRange);
}

} // namespace
} // namespace test
