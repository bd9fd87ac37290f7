/*
 * Plays sound events through a rig and judges them by what comes out, in decibels, peaks and
 * playback states. Listen both moves time on and returns the sound of that stretch, so its place
 * among the calls matters, and its result is often dropped just to let time pass. Mix changes are
 * measured by EffectOf as the difference between two new rigs. Tests of faulty content use a tiny
 * project from ProjectWith, and those that open a device run in a process of their own.
 */
#include "engine/audio/sound_event_ref.h"
#include "engine/scene/read_value.h"
#include "game/audio/sound_ids.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_rig.h"
#include "tests/support/sound_spy.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr SoundId kMusic = SoundEventIds::Music_Music_MainMenu;
constexpr SoundId kAmbience = SoundEventIds::Ambiances_Amb_MainMenu;
constexpr SoundId kClick = SoundEventIds::UI_UI_Gen_Click;
constexpr SoundId kThread = SoundEventIds::UI_Stitching_UI_Stitching_Loop;

/// How many decibels louder an event is once the change has settled.
float EffectOf(SoundId event, const std::function<void(SoundRig&)>& change)
{
    // A new rig for each measurement keeps the change out of the baseline. Both go through the
    // same steps, so a change without effect gives exactly 0.
    const auto levelAfter = [event](const std::function<void(SoundRig&)>& prepare) {
        SoundRig rig;
        rig->Banks().Load("Levels_City");
        prepare(rig);
        // Time passes before the event starts, so that the measured second holds none of the
        // change's own fade.
        rig.Listen(1.5F);
        rig.Start(event);
        return Level(rig.Listen(1));
    };
    return levelAfter(change) - levelAfter([](SoundRig&) {});
}

// The returned function keeps only the pointer to the name, which must outlive it, as a string
// literal does.
auto Setting(const char* name, float value)
{
    return [=](SoundRig& rig) { EXPECT_TRUE(rig->Mix().SetParameter(name, value)); };
}

TEST(Audio, VolumesAndTheTriggerSwitchReachTheirOwnBusesOnly)
{
    // Half volume costs about 9 dB here, more than the 6 dB that halving the amplitude would give.
    EXPECT_NEAR(EffectOf(kMusic, Setting("VOLUME_MUSIC", 0.5F)), -9, 0.5);
    EXPECT_EQ(EffectOf(kClick, Setting("VOLUME_MUSIC", 0)), 0);
    EXPECT_LT(EffectOf(kClick, Setting("VOLUME_SFX", 0)), -80);
    EXPECT_LT(EffectOf(kAmbience, Setting("VOLUME_AMB", 0)), -80);
    // The switch silences this animation but leaves the one on the next line exactly as loud, so
    // it works by bus and not on animations as a whole.
    EXPECT_LT(EffectOf(SoundEventIds::Animations_City_AN_Eater_Sequence, Setting("TRIGGERING_SOUNDS_OFF", 1)), -80);
    EXPECT_EQ(EffectOf(SoundEventIds::Animations_City_AN_Swirl_City, Setting("TRIGGERING_SOUNDS_OFF", 1)), 0);
}

TEST(Audio, AScreenLabelChangesTheMixOnlyInItsOwnLevel)
{
    const auto screenIn = [](const char* level, const char* screen) {
        return [=](SoundRig& rig) {
            EXPECT_TRUE(rig->Mix().SetParameterByLabel("CURRENT_LEVEL", level));
            EXPECT_TRUE(rig->Mix().SetParameterByLabel("SCREEN_CITY", screen));
            // An unknown label is refused and must leave the label set just before in force, or
            // the levels measured below would differ.
            EXPECT_FALSE(rig->Mix().SetParameterByLabel("SCREEN_CITY", "SCREEN_DUNES"));
        };
    };
    EXPECT_NEAR(EffectOf(kAmbience, screenIn("CITY", "SCREEN_SALON")), -9, 0.1);
    EXPECT_NEAR(EffectOf(kAmbience, screenIn("CITY", "SCREEN_ROOF_LEFT")), 3, 0.1);
    // The same screen has no effect once the level is MENU.
    EXPECT_EQ(EffectOf(kAmbience, screenIn("MENU", "SCREEN_SALON")), 0);
}

TEST(Audio, ASnapshotHoldsUntilItIsStopped)
{
    // The returned instance is dropped at once, and the snapshot still holds: letting go of a
    // handle doesn't stop it.
    EXPECT_NEAR(EffectOf(kMusic, [](SoundRig& rig) { rig.Start(SoundSnapshotIds::LoadingScreen); }), -6, 0.1);
    const auto startAndStop = [](SoundRig& rig) {
        const SoundInstance snapshot = rig.Start(SoundSnapshotIds::LoadingScreen);
        // The snapshot takes hold for a second before it is stopped. The 1.5 s that EffectOf waits
        // afterwards lets it fade out, so nothing of it may remain.
        rig.Listen(1);
        snapshot.Stop(StopMode::AllowFadeOut);
    };
    EXPECT_EQ(EffectOf(kMusic, startAndStop), 0);
}

TEST(Audio, AnInstanceFollowsItsParameterFadesOutAndStartsAgain)
{
    SoundRig rig;
    SoundInstance thread = rig.Start(kThread);
    // An instance reports Starting until the rig first moves on.
    EXPECT_EQ(thread.State(), PlaybackState::Starting);
    const float slow = Level(rig.Listen(3));
    EXPECT_TRUE(thread.SetParameter("MOVESPEED", 40));
    EXPECT_NEAR(Level(rig.Listen(3)) - slow, 8, 1);

    thread.Stop(StopMode::AllowFadeOut);
    // The fade is still audible after 0.06 s and is over within another 0.2 s.
    EXPECT_GT(Peak(rig.Listen(0.06F)), 0.01);
    EXPECT_EQ(thread.State(), PlaybackState::Stopping);
    rig.Listen(0.2F);
    EXPECT_EQ(thread.State(), PlaybackState::Stopped);

    // A stopped instance that has not been released can be started again.
    thread.Start();
    EXPECT_GT(Peak(rig.Listen(0.2F)), 0.01);
    thread.Stop(StopMode::Immediate);
    thread.Release();
    // The first 0.02 s after the immediate stop are left out of the check for silence.
    rig.Listen(0.02F);
    EXPECT_LT(Peak(rig.Listen(0.1F)), 1e-4);
    EXPECT_FALSE(thread.IsValid());
}

TEST(Audio, ANoteLetGoInTheFrameItStartedIsStillHeard)
{
    SoundRig rig;
    rig.Listen(0.02F);
    // No time passes between start and stop. The note must still get its start and its fade
    // instead of being dropped unheard.
    rig.Start(SoundEventIds::Animations_Piano_AN_Piano_Note_4c).Stop(StopMode::AllowFadeOut);
    EXPECT_GT(Peak(rig.Listen(0.2F)), 0.05);
}

TEST(Audio, AOneShotOfALoopEnds)
{
    SoundRig rig;
    // A one-shot hands back nothing to stop it with, so even a looping event has to end by itself,
    // here within 3 s.
    rig->PlayOneShot(kThread);
    EXPECT_GT(Peak(rig.Listen(3)), 0.01);
    EXPECT_LT(Peak(rig.Listen(0.1F)), 1e-4);
}

TEST(Audio, SilentSoundsTakeAsLongAsHeardOnes)
{
    const auto framesToFinish = [](SoundRig::Output output) {
        SoundRig rig(output);
        const SoundInstance note = rig.Start(SoundEventIds::Animations_Piano_AN_Piano_Note_3c);
        int frames = 0;
        // The limit of 1000 frames, or 20 s, ends the count if the note never stops. The check
        // that heard stays below it shows that the limit wasn't what ended the first run.
        for (; note.State() != PlaybackState::Stopped && frames < 1000; ++frames)
            rig.Listen(0.02F);
        return frames;
    };
    const int heard = framesToFinish(SoundRig::Output::Loopback);
    EXPECT_LT(heard, 1000);
    EXPECT_NEAR(framesToFinish(SoundRig::Output::Silent), heard, 1);
}

TEST(Audio, WithoutADeviceItWarnsOnceAndPlaysSilently)
{
    // OpenAL reads its choice of drivers once in a process, so this needs a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [] {
        // The variable is set in the child process, before the output is opened there. The exit
        // code tells whether the output was live, and the warning is matched in the child's error
        // output.
        setenv("ALSOFT_DRIVERS", "none", 1);
        std::exit(OpenDeviceOutput()->IsLive() ? 1 : 0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "playing silently");
}

TEST(Audio, OnADeviceAStreamPlaysToItsEndWithoutWaitingForFrames)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "null", 1);
        const auto output = OpenDeviceOutput();
        // Some seconds of sound, which is more than is ever queued at once, at eight times the speed.
        const auto voice = output->Play({BuildFolder() / "content/sound/piano/high.ogg"}, false);
        // The last argument is the speed. No Update follows during the sleep, so the voice has to
        // refill its own queue to reach the end, after which Update returns false.
        const bool starts = output->IsLive() && voice->Update(0, 1, 8);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return starts && !voice->Update(0, 1, 8);
    };
    EXPECT_EXIT(std::exit(play() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Audio, ALevelsEventsNeedItsBankToStartButNotToGoOn)
{
    SoundRig rig;
    SoundSpy spy;
    // An event whose bank isn't loaded and a name that doesn't exist fail in the same way.
    EXPECT_THROW(rig->PlayOneShot(SoundEventIds::Music_Music_Ending), SoundError);
    EXPECT_THROW(rig->PlayOneShot(SoundId::OfEvent("Nothing")), SoundError);

    rig->Banks().Load("Levels_Ending");
    // Load only begins the loading, so the bank isn't ready yet. The event started next has to
    // wait for it and not throw.
    EXPECT_FALSE(rig->Banks().AreAllLoaded());
    rig.Start(SoundEventIds::Music_Music_Ending);
    // Unloading must not cut off what has already started: the music is still heard more than 4 s
    // later. A new instance of it is refused from then on.
    rig->Banks().Unload("Levels_Ending");
    rig->Banks().Unload("UI");
    rig.Listen(4);
    EXPECT_TRUE(rig->Banks().AreAllLoaded());
    EXPECT_GT(Peak(rig.Listen(1)), 0.01);

    EXPECT_THROW(rig->CreateInstance(SoundEventIds::Music_Music_Ending), SoundError);
    rig->PlayOneShot(kClick);
    // The spy holds only the starts that worked. The calls that threw leave no entry.
    EXPECT_THAT(spy.Take(), ElementsAre(SoundEventIds::Music_Music_Ending, kClick));
}

// The event's text lands on the eighth line of the project, which is the line that the test of
// mistakes expects in the error.
std::string ProjectWith(const std::string& event)
{
    return "banks: {Only: {resident: true}}\nbuses: {Out: {}}\nsnapshots: {}\nparameters: {}\n"
           "groups:\n- bank: Only\n  events:\n    Ping: " +
           event;
}

TEST(Audio, ABankThatFailsIsReportedOnceAndCountsAsDone)
{
    LogCapture log;
    SoundRig rig(SoundRig::Output::Silent, ProjectWith("{score: lost, bus: Out}"));
    // The event starts before its bank has failed, so it gets an instance and no exception. Once
    // the failure is known, this one is Stopped and later calls throw.
    const SoundInstance waiting = rig.Start(SoundId::OfEvent("Ping"));
    rig.Listen(0.1F);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("lost.ogg")));
    // A failed bank counts as done, so that code waiting for all banks doesn't wait for ever.
    EXPECT_TRUE(rig->Banks().AreAllLoaded());
    EXPECT_EQ(waiting.State(), PlaybackState::Stopped);
    EXPECT_THROW(rig->PlayOneShot(SoundId::OfEvent("Ping")), SoundError);
}

TEST(Audio, AMistakeInTheProjectIsReportedWithItsLine)
{
    // The three mistakes are a missing bus, a bus that the project doesn't have and a misspelt
    // key.
    for (const char* event :
         {"{score: ui/click}", "{score: ui/click, bus: Tram}", "{score: ui/click, bus: Out, lop: 1}"}) {
        LogCapture log;
        SoundRig rig(SoundRig::Output::Silent, ProjectWith(event));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("project.yaml:8"))) << event;
    }
}

TEST(Audio, AnAuthoredReferenceMustNameAnEvent)
{
    const SoundRig rig(SoundRig::Output::Silent);
    EXPECT_EQ(Read<SoundEventRef>(ParseYaml("UI_UI_Gen_Click", "scene.yaml")).id, kClick);
    // The name is checked while the scene is read, so one wrong letter fails there and not when
    // the sound is first played.
    EXPECT_THROW(Read<SoundEventRef>(ParseYaml("UI_UI_Gen_Clack", "scene.yaml")), ContentError);
}

} // namespace
} // namespace test
