/*
 * Plays timelines written as text against one Director and one Ghost, and checks what the tracks
 * do to the objects and which notifications the player raises. Load builds the scene and returns
 * the player; the tests then advance the stage or set the time directly. Notifications and markers
 * write into the same Recorder, so their order relative to each other can be checked.
 */
#include "core/timeline/director_extensions.h"
#include "core/timeline/director_notifications.h"
#include "core/timeline/timeline_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using TimelineNotifications::DirectorNotifications;

class Timelines : public Test {
protected:
    // The timeline text lands inside its own mapping and the fields beside it as further keys of
    // the player; doubled braces are literal ones for fmt. Ghost carries a sprite, a text child
    // and a line child, so that visibility can be told apart for each kind.
    static TimelinePlayer& Load(const std::string& timeline, const std::string& fields = "")
    {
        Stage::Load(fmt::format(R"(
            Director:
              Recorder:
              TimelineController:
              TimelineEventMarkerReceiver:
              TimelinePlayer: {{timeline: {{{}}}, {}}}
              DirectorNotifications:
                _director: .
                UEPlayed: {{call: Recorder.Note, with: played}}
                UEPaused: {{call: Recorder.Note, with: paused}}
                UEStopped: {{call: Recorder.Note, with: stopped}}
                UECompleted: {{call: Recorder.Note, with: completed}}
                UEWrapped: {{call: Recorder.Note, with: wrapped}}
            Ghost:
              SpriteRenderer:
              children: {{Caption: {{Text: }}, Chain: {{LineRenderer: }}}})",
                                timeline, fields));
        return Stage::Get<TimelinePlayer>("Director");
    }

    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Director").Take(); }
    static float GhostAlpha() { return Stage::Get<SpriteRenderer>("Ghost").GetColor().a; }
    static Text& Caption() { return Stage::Get<Text>("Caption"); }

    Stage stage;
};

TEST_F(Timelines, TextVisibilityAPauseAndAMarkerPlayTogether)
{
    TimelinePlayer& player = Load(R"(
        tracks: [
          {type: TextControlTrack, target: Caption, clips: [{template: {text: Boo}}, {start: 1, duration: 2}]},
          {type: VisibilityControlTrack, target: Ghost, clips: [{start: 0.5, template: {alpha: 0.5}}]},
          {type: TimelinePlayControlTrack, target: ., clips: [{start: 1, TimeLineController: Director}]}],
        markers: [{type: TimelineEventMarker, time: 2.5, throwEvent: {call: Recorder.Note, with: marker}}])",
                                  "playOnAwake: false");
    // With playOnAwake off, the routine is what starts the player, and it runs on the controller.
    auto& controller = Stage::Get<TimelineController>("Director");
    const RoutineHandle play = controller.StartRoutine(Brackenloft::Core::DirectorExtensions::PlayRoutine(player));
    // Ten steps are about 0.17 seconds: inside the first text clip but before the visibility clip
    // at 0.5, where Ghost is fully hidden.
    stage.Step(10);
    EXPECT_EQ(Caption().GetText(), "Boo");
    EXPECT_EQ(GhostAlpha(), 0);

    // Five seconds would pass the end, but the control clip pauses the player at 1. The tolerance
    // of 0.02 leaves room for one step of 1/60. The second text clip has no text of its own and
    // shows the default.
    stage.StepFor(5);
    EXPECT_NEAR(player.Time(), 1, 0.02);
    EXPECT_EQ(Caption().GetText(), "Timeline Sample Text");
    EXPECT_EQ(GhostAlpha(), 0.5F);
    EXPECT_THAT(stage.Log().TakeInfos(), AllOf(Not(IsEmpty()), Each("Prepare Data")));
    EXPECT_THAT(Notes(), ElementsAre("played", "paused"));

    // Playing on from 1 for 1.25 seconds gives about 2.25, short of the marker at 2.5. The rewind
    // goes back by 0.5 to about 1.75 and pauses; a pause does not end the routine, which waits for
    // the stop. The last two seconds then pass both the marker and the end at 3.
    controller.ActivateTimeline();
    stage.StepFor(1.25F);
    controller.RewindTimeline(0.5F);
    EXPECT_THAT(Notes(), ElementsAre("played", "paused"));
    EXPECT_TRUE(play.IsRunning());

    controller.ActivateTimeline();
    stage.StepFor(2);
    EXPECT_THAT(Notes(), ElementsAre("played", "marker", "stopped", "completed"));
    EXPECT_FALSE(play.IsRunning());
}

TEST_F(Timelines, EachWrapModeEndsInItsOwnWay)
{
    // The marker at 1 is the sole content and so sets the length. In 2.5 seconds a loop passes its
    // end twice, Hold reports one wrap without stopping, and None stops and completes.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"wrapMode: None", {"played", "end", "stopped", "completed"}},
        {"wrapMode: Hold", {"played", "end", "wrapped"}},
        {"wrapMode: Loop", {"played", "end", "wrapped", "end", "wrapped"}},
    };
    for (const auto& [mode, notes] : cases) {
        Load("markers: [{type: TimelineEventMarker, time: 1, throwEvent: {call: Recorder.Note, with: end}}]", mode);
        stage.StepFor(2.5F);
        EXPECT_EQ(Notes(), notes) << mode;
    }
    // The player left over from the Loop case is still running; stopping it by hand raises no
    // "completed".
    Stage::Get<TimelinePlayer>("Director").Stop();
    EXPECT_THAT(Notes(), ElementsAre("stopped"));
}

TEST_F(Timelines, ATimelineThatItsOwnCompletionReplaysCompletesAgain)
{
    TimelinePlayer& player = Load("duration: 1");
    // Play is called from inside the completion event. The time jumps back to the beginning as it
    // does in a loop, but this must count as a new play and not as a wrap, with completions at
    // about 1 and 2 seconds.
    Stage::Get<DirectorNotifications>("Director").Completed.Add(player, &TimelinePlayer::Play);
    stage.StepFor(2.5F);
    EXPECT_THAT(Notes(), AllOf(Contains("completed").Times(2), Not(Contains("wrapped"))));
}

TEST_F(Timelines, VisibilityBlendsItsClipsAndReachesWhatAllOfThemAgreeOn)
{
    // Sampled at 1.5, the expected alphas are those of Ghost, Chain and Caption. In the first case
    // the clips overlap from 1 to 2 and weigh half each: 0.5 * 1 + 0.5 * 0 = 0.5. In the second,
    // 0.5 seconds into an ease of 2 gives 0.25. In the last, the clip at 3 is not yet playing, but
    // since it lacks isUI the track fades the sprite instead of the text. Chain changes just where
    // a colour parameter is named and children are included.
    const std::pair<const char*, Vec3> cases[] = {
        {"{duration: 2}, {start: 1, duration: 2, template: {alpha: 0, colorParameter: _Color}}", {0.5F, 0.5F, 1}},
        {"{start: 1, duration: 4, easeIn: 2, template: {colorParameter: _Color, affectsChildren: false}}",
         {0.25F, 1, 1}},
        {"{start: 1, template: {alpha: 0.5, isUI: true}}", {1, 1, 0.5F}},
        {"{start: 1, template: {alpha: 0.5, isUI: true}}, {start: 3}", {0.5F, 1, 1}},
    };
    for (const auto& [clips, alphas] : cases) {
        TimelinePlayer& player =
            Load(fmt::format("tracks: [{{type: VisibilityControlTrack, target: Ghost, clips: [{}]}}]", clips));
        player.SetTime(1.5);
        player.Evaluate();
        const float chainAlpha = Stage::Get<Renderer>("Chain").SharedMaterial()->MainColor().a;
        EXPECT_THAT(Vec3(GhostAlpha(), chainAlpha, Caption().GetColor().a), IsNear(alphas)) << clips;
    }
}

TEST_F(Timelines, AMissingBindingIsOneErrorAndAWrongOneIsIgnored)
{
    // Nobody does not exist and is an error; Ghost exists but has no Text, which passes silently.
    // The control clip without its controller is the second error, and the timeline still runs to
    // completion.
    Load(R"(tracks: [
          {type: TextControlTrack, target: Nobody, clips: [{}]},
          {type: TextControlTrack, target: Ghost, clips: [{}]},
          {type: TimelinePlayControlTrack, target: ., clips: [{}]}])");
    stage.StepFor(1.5F);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("'Nobody'"), HasSubstr("needs a TimeLineController")));
    EXPECT_THAT(Notes(), Contains("completed"));
}

} // namespace
} // namespace test
