/*
 * Drives AudioManager against loaded sound banks and checks which events start, what is logged and
 * which mixer parameters change. The fixture loads the manager as a persistent object, so it
 * outlives the scenes that one test loads after it. SoundSpy collects the ids of started events,
 * and taking them empties it, so the order of calls and checks matters. An event can start only
 * while the bank that holds it is loaded.
 */
#include "engine/audio/audio.h"
#include "engine/scene/assets.h"
#include "game/audio/audio_manager.h"
#include "game/audio/level_sound_data.h"
#include "game/audio/sound_ids.h"
#include "tests/support/sound_spy.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr SoundEventRef kMenuMusic{SoundEventIds::Music_Music_MainMenu};
constexpr SoundEventRef kCityMusic{SoundEventIds::Music_Music_City};

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() { Stage::Load("Audio: {AudioManager: {_persistAcrossScenes: true}}"); }

    // Members are built in this order and before the constructor's body, so stage and spy both
    // exist when the manager is loaded.
    Stage stage;
    SoundSpy spy;
};

TEST_F(AudioManagerTest, MusicRestartsOnlyForAnotherEventOrAfterAFailure)
{
    AudioManager& audio = *AudioManager::instance();
    audio.ChangeMusic(kMenuMusic);
    audio.ChangeMusic(kMenuMusic);
    EXPECT_THAT(spy.Take(), ElementsAre(kMenuMusic.id));

    audio.ChangeMusic(kCityMusic);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("Levels_City")));
    // The failed change leaves the menu music as the current event.
    EXPECT_EQ(audio.CurrentMusicEvent(), kMenuMusic);

    // After the failure the same event starts once more, although it is still the current one;
    // without a failure, as above, it would be skipped.
    audio.ChangeMusic(kMenuMusic);
    audio.LoadNewLevelBank("Levels_City");
    audio.ChangeMusic(kCityMusic);
    EXPECT_THAT(spy.Take(), ElementsAre(kMenuMusic.id, kCityMusic.id));
}

TEST_F(AudioManagerTest, OneLevelBankIsKeptAndEventsOfAnotherFailSoftly)
{
    constexpr SoundEventRef kPaper{SoundEventIds::Pickups_City_PU_Newspaper};
    AudioManager& audio = *AudioManager::instance();
    audio.LoadNewLevelBank("Levels_City");
    stage.Step();
    audio.LoadNewLevelBank("Levels_City");
    EXPECT_TRUE(Audio::Get().Banks().AreAllLoaded());
    EXPECT_EQ(audio.TriggerEvent(kPaper).State(), PlaybackState::Starting);

    audio.LoadNewLevelBank("Levels_Intro");
    // Loading the intro's bank has dropped the city's. TriggerEvent answers with an invalid
    // instance and logs nothing, whereas the one-shot call below logs an error for the same event,
    // though not for an empty reference.
    EXPECT_FALSE(audio.TriggerEvent(kPaper).IsValid());
    EXPECT_FALSE(audio.TriggerEvent({}).IsValid());
    audio.TriggerOneShotEvent(SoundEventRef());
    EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
    audio.TriggerOneShotEvent(kPaper);
    EXPECT_THAT(stage.Log().TakeErrors(),
                ElementsAre(StartsWith("Error playing event: " + kPaper.id.ToString() + "\n")));
}

TEST_F(AudioManagerTest, OptionsReachTheirParameters)
{
    AudioManager& audio = *AudioManager::instance();
    // Three different values, so that a volume sent to the wrong parameter would show. They are
    // exact in binary, which allows comparing with EXPECT_EQ.
    audio.SetMusicVolume(0.25F);
    audio.SetSFXVolume(0.5F);
    audio.SetAmbianceVolume(0.75F);
    audio.TurnOffTriggerSounds(true);
    const Mixer& mix = Audio::Get().Mix();
    EXPECT_EQ(mix.Parameter("VOLUME_MUSIC"), 0.25F);
    EXPECT_EQ(mix.Parameter("VOLUME_SFX"), 0.5F);
    EXPECT_EQ(mix.Parameter("VOLUME_AMB"), 0.75F);
    EXPECT_EQ(mix.Parameter("TRIGGERING_SOUNDS_OFF"), 1);
}

TEST_F(AudioManagerTest, EveryLevelsSoundDataStartsAndTakesItsScreenLabels)
{
    const std::pair<std::string, std::string> levels[] = {
        {"menu", "SCREEN_ABOUT"},      {"intro", AudioManager::INTRO_BAR}, {"city", AudioManager::CITY_SALON},
        {"still_life", "SCREEN_MAIN"}, {"wedding", "SCREEN_MAIN"},         {"outro", AudioManager::OUTRO_ATTIC},
        {"end", "SCREEN_ENDING"}};
    for (const auto& [level, screen] : levels) {
        Stage::Load("Sound: {MainMenuAudioBehaviour: {menuSoundData: data/sound/" + level + "}}");
        stage.Step();
        // The screen name ends up as the label of whichever parameter the level's data names.
        AudioManager::instance()->OnEnterFrame(screen);

        const auto data = Assets::Get().Load<LevelSoundData>("data/sound/" + level);
        EXPECT_THAT(spy.Take(), ElementsAre(data->musicEvent.id, data->ambienceEvent.id));
        EXPECT_EQ(Audio::Get().Mix().ParameterLabel("CURRENT_LEVEL"), data->levelName);
        EXPECT_EQ(Audio::Get().Mix().ParameterLabel(data->parameterName), screen);
    }

    // Without sound data the behaviour only warns, naming the scene, which is why this one is
    // loaded as Bare.
    Stage::Load("Sound: {MainMenuAudioBehaviour: {}}", "Bare");
    stage.Step();
    EXPECT_THAT(stage.Log().TakeWarnings(), ElementsAre("No level sound data set for level Bare"));
}

} // namespace
} // namespace test
