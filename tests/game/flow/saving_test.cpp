/*
 * Checks what the game writes to its files and what it takes back, by leaving or quitting a level
 * and looking at the lamp and the crow later. Since the lamp starts off and the crow on, a lit
 * lamp or a missing crow in a level that has just come in is restored state. Global.ksv carries
 * progress between levels, and a level has a file of its own, such as Intro.ksv. Later tests put
 * odd, huge or unwritable files in place by hand and expect a playable level all the same.
 */
#include "engine/storage/durable_file.h"
#include "engine/storage/save_store.h"
#include "game/frontend/global_game_settings.h"
#include "tests/game/flow/flow_fixture.h"

#include <chrono>

namespace test {
namespace {

using Saving = FlowTest;

TEST_F(Saving, QuittingInsideALevelSavesItAndContinueRestoresIt)
{
    QuitAndStart();
    EXPECT_FALSE(Game().HaveAtLeaseOnSaveFile() || HasFile("Global.ksv"));

    // Restarts without QuitAndStart, because this run has to begin in a level and not in the menu.
    // Nothing below calls Save, so the quit itself must store the lamp and the crow.
    stage.Restart();
    Start("Wedding");
    LightLamp();
    Stage::Object("Crow").SetActive(false);
    QuitAndStart();
    EXPECT_TRUE(Game().HaveAtLeaseOnSaveFile());
    // This text is also the default given to Load, so a file without ActiveScreen would leave it
    // unchanged and fail the check.
    std::string screen = "none stored";
    SaveStore::Get().ReadGroup("Wedding.ksv", [&screen] { screen = SaveStore::Get().Load("ActiveScreen", screen); });
    EXPECT_EQ(screen, "") << "the level has no painting to be in";
    EXPECT_EQ(Continue(), "Wedding");
    EXPECT_TRUE(IsLampOn());
    EXPECT_FALSE(Stage::Object("Crow").IsActiveSelf());
}

TEST_F(Saving, ALevelThatFailsToComeInIsNotContinuedByTheNextOne)
{
    EnterLevel(1);
    LightLamp();
    LeaveForTheMenu();
    // An unclosed list can't be parsed, so the load fails and the game falls back to the menu.
    Stage::AddFile("scenes/City.yaml", "objects: [");
    EXPECT_EQ(Continue(), "StartMenu");
    EXPECT_THAT(stage.Log().TakeErrors(), SizeIs(1));
    EnterLevel(0);
    // Both levels keep their lamp under the same guid. If the failed load had left its restore
    // pending, Intro would come in with the lamp lit.
    EXPECT_FALSE(IsLampOn());
}

TEST_F(Saving, ALevelWithoutItsManagerIsOneErrorAndLeavesItsFileAlone)
{
    EnterLevel(1);
    LightLamp();
    LeaveForTheMenu();
    // City now loads without objects, and so without a level manager to save or restore anything.
    Stage::AddFile("scenes/City.yaml", "objects:");
    EXPECT_EQ(Continue(), "City");
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("scenes/City.yaml")));
    const Files saved = ReadFiles(stage.DataFolder());
    Game().Save(true);
    // Quitting from the bare level must not write over the good file. The restart also brings back
    // the full City scene, in which the file can be restored again.
    QuitAndStart();
    EXPECT_EQ(ReadFiles(stage.DataFolder()), saved);
    EXPECT_EQ(Continue(), "City");
    EXPECT_TRUE(IsLampOn());
}

TEST_F(Saving, TheIndicatorStaysASecondAfterTheLastSaveAndTheSwitchStopsSaving)
{
    const auto indicatorAfter = [this](float seconds) {
        stage.StepFor(seconds);
        return Stage::Object("SavingIndicator").IsActiveSelf();
    };
    EnterLevel(0);
    GlobalGameSettings::Instance().EnableSave = false;
    Game().Save(false);
    EXPECT_FALSE(HasFile("Intro.ksv"));
    // The second save comes 0.8 seconds after the first and starts the second anew: the indicator
    // is still on 1.6 seconds after the first save and off 1.1 seconds after the last. Saving is
    // still switched off here, so the indicator follows the request and not a written file.
    for (int save = 0; save < 2; ++save) {
        Game().Save(true);
        EXPECT_TRUE(indicatorAfter(0.8F));
    }
    EXPECT_FALSE(indicatorAfter(0.3F));
}

TEST_F(Saving, ACompletedLevelsFileStaysDeletedWhenTheGameQuitsOnTheWayOut)
{
    EnterLevel(5);
    Game().Save(false);
    Game().ShowCreditsAtEndOfGame();
    EXPECT_TRUE(Game().ShouldShowCredits);
    // Quits before the menu has arrived. The save made on quitting must not bring back the file
    // that finishing the level has deleted.
    QuitAndStart();
    EXPECT_FALSE(HasFile("End.ksv"));
    EXPECT_EQ(Game().CurrentLevelIndex, 5);
}

TEST_F(Saving, TheLevelComesBackAsItWasAfterAnyMiniGameAndAWinLasts)
{
    using enum Vesk2Scenes;
    EnterLevel(1);
    LightLamp();
    for (const Vesk2Scenes miniGame : {OneStrokePuzzle, SpotTheDifference, Piano}) {
        Game().LoadMiniGameShared(miniGame);
        EXPECT_EQ(Arrive(stage), EnumName(miniGame));
        // Winning and walking out are two ways back to the level, and both must restore it. Just
        // the win may count as completed.
        if (miniGame == Piano)
            Game().SetMiniGameCompleted(miniGame);
        else
            Game().UnloadMiniGame();
        EXPECT_EQ(Arrive(stage), "City");
        EXPECT_TRUE(IsLampOn());
    }
    // With saving off, the quit can't store the win in Piano, so it must have been stored when it
    // happened.
    GlobalGameSettings::Instance().EnableSave = false;
    QuitAndStart();
    EXPECT_TRUE(Game().CompletedMiniGame(Piano));
    EXPECT_FALSE(Game().CompletedMiniGame(SpotTheDifference));
}

TEST_F(Saving, LeavingAMiniGameForTheMenuKeepsTheProgressAndDropsTheHandOff)
{
    EnterLevel(0);
    LightLamp();
    Game().LoadMiniGameShared(Vesk2Scenes::OneStrokePuzzle);
    Arrive(stage);
    LeaveForTheMenu();

    EnterLevel(0);
    // A plain entry starts the level afresh, so the state handed to the mini-game is gone.
    // Continue then reads the file, which still has the lamp lit.
    EXPECT_FALSE(IsLampOn());
    EXPECT_EQ(Continue(), "Intro");
    EXPECT_TRUE(IsLampOn());
}

TEST_F(Saving, AMiniGameStartedAsTheLevelComesBackKeepsItsOwnHandOff)
{
    EnterLevel(1);
    LightLamp();
    Game().LoadMiniGameShared(Vesk2Scenes::Piano);
    Arrive(stage);
    bool isFirstReturn = true;
    // Starts the second mini-game from inside the event that announces City's return, while the
    // first hand-off is being finished. The event comes for other scenes too, so the flag limits
    // this to the first one; otherwise SpotTheDifference would request itself again on arrival.
    SceneLoader::Get().sceneLoaded.Add(Game(), [&](const std::string&) {
        if (std::exchange(isFirstReturn, false))
            Game().LoadMiniGameShared(Vesk2Scenes::SpotTheDifference);
    });
    Game().SetMiniGameCompleted(Vesk2Scenes::Piano);
    EXPECT_EQ(Arrive(stage), "SpotTheDifference");
    Game().UnloadMiniGame();
    EXPECT_EQ(Arrive(stage), "City");
    EXPECT_TRUE(IsLampOn());
}

TEST_F(Saving, OddLevelFilesStillLeadToAPlayableLevel)
{
    // The members follow a lit lamp in Intro.ksv. The first case gives the crow a number where a
    // flag belongs, which costs the whole file, lamp included. The others hold odd scene numbers,
    // which may be reported but must not stop the lamp from being restored. A null error means
    // that no message is looked for.
    const struct {
        const char* members;
        bool isRestored;
        const char* error;
    } cases[] = {
        {R"("crow": 3)", false, "set aside"},
        {R"("CurrentMiniGameScene": 7, "SceneAfterMiniGame": 0)", true, nullptr},
        {R"("CurrentMiniGameScene": 77)", true, "CurrentMiniGameScene 77"},
        {R"("SceneAfterMiniGame": -1)", true, "SceneAfterMiniGame -1"},
        {R"("CurrentMiniGameScene": 7, "SceneAfterMiniGame": 1000)", true, "don't have a scene to go back to"},
        {R"("SceneAfterMiniGame": 3)", true, "{_sceneAfterMiniGameComplete != _levels[CurrentLevelIndex]"},
    };
    WriteFile("Global.ksv", R"("UnlockedLevelIndex": 0)");
    for (const auto& [members, isRestored, error] : cases) {
        // Written anew for each case, since the game may have changed the file or set it aside in
        // the one before.
        WriteFile("Intro.ksv", std::string(R"("lamp": true, )") + members);
        EXPECT_EQ(Continue(), "Intro");
        EXPECT_EQ(IsLampOn(), isRestored) << members;
        if (error != nullptr) {
            EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr(error)));
        }
        // No mini-game is running here; the call must still lead out to the menu, whatever scene
        // numbers the file held.
        Game().UnloadMiniGame();
        EXPECT_EQ(Arrive(stage), "StartMenu");
    }
}

TEST_F(Saving, AStoredIndexOutsideTheListFallsBackToItsDefault)
{
    // The levels run from 0 to 5, so 6 is the first index past the end and -7 lies before the
    // start. In the first case the valid unlocked index of 2 doesn't help: Intro comes in all the
    // same.
    for (const char* members : {R"("CurrentLevelIndex": 6, "UnlockedLevelIndex": 2)", R"("UnlockedLevelIndex": -7)"}) {
        WriteFile("Global.ksv", members);
        EXPECT_EQ(Continue(), "Intro");
        EXPECT_THAT(stage.Log().TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("not in the levels list"))));
    }
}

TEST_F(Saving, FilesAsLargeAsCanBeReadArePlayedQuicklyAndComeBackWhole)
{
    // Flags that the game knows nothing of bring one file at a time to a few kilobytes under the limit.
    const auto padded = [](std::string members) {
        // The members passed in must not be empty, because each flag begins with a comma.
        for (int number = 0; members.size() < DurableFile::kLargestFile - 4'096; ++number)
            members += fmt::format(R"(, "{}": true)", number);
        return members;
    };
    for (const std::string file : {"Global.ksv", "Intro.ksv", "preferences.json"}) {
        const auto start = std::chrono::steady_clock::now();
        const std::string global = R"("UnlockedLevelIndex": 0)";
        const std::string level = R"("lamp": true)";
        const std::string preferences = R"("musicVolume": 0.25)";
        WriteFile("Global.ksv", file == "Global.ksv" ? padded(global) : global);
        WriteFile("Intro.ksv", file == "Intro.ksv" ? padded(level) : level);
        WriteFile("preferences.json", file == "preferences.json" ? padded(preferences) : preferences);
        QuitAndStart();
        EXPECT_EQ(Continue(), "Intro") << file;
        Stage::Object("Crow").SetActive(false);
        QuitAndStart();

        EXPECT_LE(std::filesystem::file_size(stage.DataFolder() / file), DurableFile::kLargestFile) << file;
        // "0" is the first padding flag. The default is false, so the check fails if the game
        // dropped the flag when it wrote the file again.
        EXPECT_TRUE(Json::Parse(DurableFile::Read(stage.DataFolder() / file)).Get<Json>("values").Get("0", false))
            << "what the game does not know is kept in " << file;
        EXPECT_EQ(Continue(), "Intro") << file;
        EXPECT_TRUE(IsLampOn() && !Stage::Object("Crow").IsActiveSelf()) << file;
        EXPECT_EQ(GlobalGameSettings::Instance().MusicVolume(), 0.25F) << file;
        EXPECT_THAT(ReadFiles(stage.DataFolder()), Each(testing::Key(Not(HasSubstr("aside"))))) << file;
        // Several seconds to each read and write when the time grew as the square of the members.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << file;
        // Leaves the level before the next pass writes its files. A quit from inside the level
        // would save over them.
        QuitAndStart();
    }
}

TEST_F(Saving, ALevelCompletedWhileTheGlobalFileCannotBeWrittenKeepsItsOwnFile)
{
    // Written compactly, the flags leave no room for the completion table that the game adds.
    std::string members = R"("CurrentLevelIndex": 1, "UnlockedLevelIndex": 1)";
    // The members end 64 bytes under the limit or slightly nearer, and the wrapper in WriteFile
    // takes 28 more, so at most 36 bytes are free.
    for (int number = 0; members.size() < DurableFile::kLargestFile - 64; ++number)
        members += fmt::format(R"(,"{}":true)", number);
    WriteFile("Global.ksv", members);
    QuitAndStart();
    EnterLevel(1);
    LightLamp();
    Game().Save(false);
    // Completing a level normally deletes its file. Here the progress can't be stored, so deleting
    // it would lose the level: the next run still reads index 1 and continues City.
    Game().OnLevelComplete();
    EXPECT_EQ(Arrive(stage), "StartMenu");
    EXPECT_THAT(stage.Log().TakeErrors(),
                AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr("Global.ksv"), HasSubstr("too large")))));

    QuitAndStart();
    EXPECT_EQ(Continue(), "City");
    EXPECT_TRUE(IsLampOn());
}

} // namespace
} // namespace test
