/*
 * Drives the two time controllers by keys and reads the outcome from one flag. The flag is a child
 * of the boat, so its x shows how far the boat has moved and its y how far the animation has run.
 * At a tenth of a second a frame both grow by one, which lets positions be read as frame counts.
 */
#include "game/world/time_controller.h"
#include "tests/support/feed.h"

namespace test {
namespace {

class TimeControl : public Test {
protected:
    /// Runs frames of a tenth of a second with these keys down.
    void Hold(std::initializer_list<Key> keys, int frames)
    {
        // The keys go up after the last frame with no step in between, so the release belongs to
        // the next call.
        for (const Key key : keys)
            Feed::KeyDown(key);
        stage.Step(frames, 0.1F);
        for (const Key key : keys)
            Feed::KeyUp(key);
    }

    /// The boat goes one unit a frame, and its flag rises as fast for 2 seconds.
    static void Load(const std::string& controller, const std::string& moreFields = "")
    {
        // Doubled braces come out single. Without more fields a trailing comma remains, which YAML
        // allows here.
        Stage::Load(fmt::format(R"(
            Clock: {{{}}}
            Boat:
              TimelinePlayer: {{playOnAwake: false, timeline: {{duration: 0.5}}}}
              TimeMover: {{_speed: 10, CurrentAnimation: {{length: 2, ease: Linear, tracks: {{Flag position.y: [0, 20]}}}}, {}}}
              children: {{Flag: }})",
                                controller, moreFields));
    }

    static auto FlagIsAt(float x, float y) { return IsNear(Vec3(x, y, 0)); }
    static Vec3 Flag() { return Stage::Object("Flag").Position(); }

    Stage stage;
};

TEST_F(TimeControl, TheRecordingCanBeScrubbedAndPlayingOnCutsIt)
{
    Load("TimeController: ");
    Hold({}, 8);
    Hold({Key::Space}, 3);
    EXPECT_THAT(Flag(), FlagIsAt(8, 8));
    Hold({Key::LeftArrow}, 20);
    EXPECT_THAT(Flag(), FlagIsAt(0, 0));
    Hold({Key::Space, Key::RightArrow}, 20);
    // Eight frames recorded the states 0 to 7, so the way forward ends at 7 and not at 8.
    EXPECT_THAT(Flag(), FlagIsAt(7, 7));

    // Five frames back lead from 7 to 2. Playing two frames records 2 and 3 and drops the old 4 to
    // 7, so 3 is now the end.
    Hold({Key::LeftArrow}, 5);
    Hold({}, 2);
    Hold({Key::LeftArrow}, 2);
    Hold({Key::Space, Key::RightArrow}, 20);
    EXPECT_THAT(Flag(), FlagIsAt(3, 3));
}

TEST_F(TimeControl, AFullRecordingKeepsItsNewestRecords)
{
    Load("TimeController: {recordMax: 4}");
    Hold({}, 21);
    EXPECT_THAT(Flag(), FlagIsAt(21, 1));
    Hold({Key::LeftArrow}, 20);
    // Of the states 0 to 20 the newest four are 17 to 20.
    EXPECT_THAT(Flag(), FlagIsAt(17, 17));

    Stage::Object("Boat").Destroy();
    Hold({}, 2);
    Hold({Key::LeftArrow}, 1);
}

TEST_F(TimeControl, WithoutARecordingTheArrowsMoveOneSharedTime)
{
    Load("TimeControllerNoRecording: {_gameTime: {}, _debugOverrideInitialTime: true, _debugInitialTime: 2}",
         "_loopAnimation: true, _director: .");
    auto& clock = Stage::Get<TimeControllerNoRecording>("Clock");
    Hold({Key::RightArrow}, 7);
    // Seven frames from 2 make 2.7, which is 0.7 into the looped animation of 2 seconds and 0.2
    // into the timeline of 0.5.
    EXPECT_THAT(Flag(), FlagIsAt(0, 7));
    EXPECT_NEAR(Stage::Get<TimelinePlayer>("Boat").Time(), 0.2, 1e-4);

    Hold({}, 1);
    clock.RewindTime(5);
    EXPECT_NEAR(clock.GameTime(), -2.3F, 1e-4F);
    Hold({Key::LeftArrow, Key::RightArrow}, 1);
    EXPECT_THAT(Flag(), FlagIsAt(0, 1));
}

} // namespace
} // namespace test
