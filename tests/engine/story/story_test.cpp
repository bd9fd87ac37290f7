/*
 * Plays cutscenes and sorting maps from small scenes written as text and checks them frame by
 * frame. The cutscene tests put their steps into one common scene, whose Recorder notes what was
 * called, and compare those notes and Story::State() as time passes. A frame is a sixtieth of a
 * second, so Step(84) is 1.4 seconds. The last test needs no cutscene and checks depth, scale and
 * speed against numbers worked out from its map.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/sorted.h"
#include "engine/story/cutscene.h"
#include "engine/story/sorting_map.h"
#include "engine/story/story.h"
#include "tests/support/stage.h"

namespace test {
namespace {

class Cutscenes : public Test {
protected:
    // Doubled braces come out of fmt as single ones. The fields go in front of "finished", so they
    // need at least one entry and no comma at their end.
    static Cutscene& Load(const std::string& fields)
    {
        Stage::Load(fmt::format(R"(
            Scene: {{Cutscene: {{{}, finished: {{call: Recorder.Note, with: finished}}}}}}
            Notes: {{Recorder: }}
            Gate: {{position: [4, 0], VirtualCamera: {{enabled: false}}}}
            Wide: {{VirtualCamera: }}
            Cat: {{Animator: {{controller: {{states: {{Sit: , Stretch: {{clip: {{length: 0.5}}}}}}}}}}}})",
                                fields));
        return Stage::Get<Cutscene>("Scene");
    }

    // Taking empties the recorder, so each check sees only the calls since the last.
    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Notes").Take(); }

    Stage stage;
};

TEST_F(Cutscenes, StepsRunInTurnAndHoldTheStateEvenOnceTheirObjectIsOff)
{
    // The first step switches off the cutscene's own object, and the rest must run all the same.
    // The move's wait of 1 lets the next step begin while the move of 2 seconds is still going.
    Cutscene& cutscene = Load("steps: [{call: SetActive, with: false}, {call: Recorder.Note, with: begun}, "
                              "{move: Cat, to: Gate, seconds: 2, ease: Linear, wait: 1}, "
                              "{animate: Cat, state: Stretch}, {call: Recorder.Note, with: stretched}, {wait: 1}]");
    cutscene.Play();
    EXPECT_EQ(Story::State(), GameState::Cutscene);
    EXPECT_THAT(Notes(), ElementsAre("begun"));

    // 1.4 of 2 seconds at an even pace is 0.7 of the way to x = 4, hence 2.8. Playing again midway
    // must change nothing, so no second "begun" appears.
    stage.Step(84);
    cutscene.Play();
    EXPECT_THAT(Stage::Object("Cat").Position(), IsNear(Vec3(2.8F, 0, 0)));
    EXPECT_THAT(Notes(), IsEmpty());
    // The stretch starts at 1 second and lasts 0.5, so its end at 1.5 falls between frame 84 and
    // frame 96.
    stage.Step(12);
    EXPECT_THAT(Notes(), ElementsAre("stretched"));

    stage.StepFor(1);
    EXPECT_THAT(Notes(), ElementsAre("finished"));
    EXPECT_EQ(Story::State(), GameState::Normal);
}

TEST_F(Cutscenes, ACameraIsLiveOnlyUntilTheEnd)
{
    Load("steps: [{camera: Gate, seconds: 0.5}]").Play();
    // Gate's camera is disabled in the scene, so only the running step can bring it to the front.
    EXPECT_EQ(VirtualCameraBase::Foremost()->Owner().Name(), "Gate");
    stage.StepFor(0.6F);
    EXPECT_EQ(VirtualCameraBase::Foremost()->Owner().Name(), "Wide");
}

TEST_F(Cutscenes, NothingLeavesThePlayerLockedOut)
{
    Load("steps: [{wait: 1}], blocksPlay: false").Play();
    EXPECT_EQ(Story::State(), GameState::Normal);

    Load("steps: [{wait: 1}]").Play();
    Stage::Object("Scene").DestroyImmediately();
    EXPECT_EQ(Story::State(), GameState::Normal);

    Cutscene& faulty = Load("steps: [{dance: Cat}, {move: Cat, to: Gate}]");
    // Leaves the move without a target. Both steps are reported and passed over within Play, and
    // the cutscene still finishes.
    Stage::Object("Gate").DestroyImmediately();
    faulty.Play();
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("'dance'"), HasSubstr("empty reference")));
    EXPECT_THAT(Notes(), ElementsAre("finished"));
}

TEST_F(Cutscenes, APauseHoldsThemAndASceneChangeEndsEvenAResidentOne)
{
    Cutscene& cutscene = Load("steps: [{wait: 0.1}]");
    // The object outlives the scene change, so the reference stays valid below and the cutscene
    // must be ended by something other than its destruction.
    World::Get().KeepAcrossScenes(cutscene.Owner());
    cutscene.Play();
    Story::SetState(GameState::Paused);
    stage.StepFor(1);
    EXPECT_TRUE(cutscene.IsRunning());
    EXPECT_EQ(Story::State(), GameState::Paused);

    Stage::Load("Next:");
    EXPECT_FALSE(cutscene.IsRunning());
    EXPECT_EQ(Story::State(), GameState::Normal);
}

TEST(SortingMaps, AFollowerTakesItsDepthFromTheHeightOfItsFeetInThePainting)
{
    Stage stage;
    Stage::Load(R"(
        Beach:
          position: [30, 10]
          SortingMap: {scale: {850: 1, 650: 0.5}, speed: {650: 0.2, 850: 1}}
          children:
            Crab: {position: [0, -2.5], scale: [-2, 2], SortingGroup: , SortingMapFollower: {scalesObject: true}}
        Flat: {SortingMap: })");
    auto& crab = Stage::Get<SortingMapFollower>("Crab");
    stage.Step();
    // An order of 700 lies a quarter of the way from 650 to 850. That makes the scale 0.5 + 0.25 *
    // 0.5 = 0.625 and the speed 0.2 + 0.25 * 0.8 = 0.4, whichever end the map lists first.
    EXPECT_EQ(Stage::Get<SortingGroup>("Crab").SortingOrder(), 700);
    EXPECT_NEAR(crab.SpeedFactor(), 0.4F, 1e-4F);
    EXPECT_THAT(crab.Owner().LocalScale(), IsNear(Vec3(-1.25F, 1.25F, 0.625F)));

    crab.Owner().SetLocalPosition({0, -9, 0});
    stage.Step();
    // The factor applies to the authored scale, not to the last result; otherwise a factor of 1
    // would leave the crab at -1.25.
    EXPECT_THAT(crab.Owner().LocalScale(), IsNear(Vec3(-2, 2, 1)));

    crab.SetMap(Stage::Get<SortingMap>("Flat"));
    // A map without entries gives a scale factor of 0 but a speed factor of 1.
    EXPECT_EQ(crab.ScaleFactor(), 0);
    EXPECT_EQ(crab.SpeedFactor(), 1);
}

} // namespace
} // namespace test
