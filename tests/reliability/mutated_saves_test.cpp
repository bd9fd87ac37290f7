/*
 * Plays a level through once, keeps a copy of the data folder after each step, then starts the
 * game from randomly damaged copies. Whatever the damage, the game must give the player a turn, in
 * the menu or in a level. If it is a level, the avatar must be visible and stand on the floor.
 */
#include "game/flow/game_manager.h"
#include "tests/playthrough/aiming.h"
#include "tests/playthrough/auto_player.h"
#include "tests/playthrough/floors.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/playthrough/waiting.h"
#include "tests/reliability/mutation.h"
#include "tests/reliability/trial.h"

#include <fstream>

namespace test {
namespace {

/// The ending has no progress to save.
const std::vector<std::string> kSavedLevels(kLevels.begin(), kLevels.end() - 1);

class MutatedSaves : public TestWithParam<std::string> {
protected:
    /// The data folder as it is after each step of the level.
    static std::vector<Files> CollectSaves()
    {
        Stage stage;
        MouseHand hand(stage);
        std::vector<Files> saves;
        stage.Start();
        StepIntoPainting(hand, GetParam());
        AutoPlayer(hand).FinishLevel([&] {
            // Saved before the folder is read, so that the copy holds the progress of this very
            // step.
            Vesk2::GameManager::instance()->Save(true);
            saves.push_back(ReadFiles(stage.DataFolder()));
        });
        return saves;
    }

    // Works on its own copy, so the collected saves stay whole for later rounds.
    Files Damage(Files files)
    {
        const std::string level = GetParam() + ".ksv";
        // The level's file is listed twice to be damaged more often. Each name must be in the
        // copy, or at() throws.
        const auto name =
            Trial::PickFrom(std::vector<std::string>{level, level, "Global.ksv", "preferences.json"}, dice);
        files.at(name) = Mutate(files.at(name), dice);
        // Left before the game reads the bytes, so that they are known even if it crashes on them.
        Trial::LeaveEvidence(name, files.at(name));
        // Without the previous version there is nothing to fall back on, so both cases are tried.
        if (dice.Range(0, 2) == 0)
            files.erase(name + ".previous");
        return files;
    }

    void ContinueFrom(const Files& files)
    {
        // The files are written while the stage is being set up, before the game starts and reads
        // them.
        Stage stage([&files](RuntimeOptions& options) {
            for (const auto& [name, bytes] : files)
                std::ofstream(options.dataFolder / name) << bytes;
        });
        MouseHand hand(stage);
        stage.Start();
        Wait(stage, 1);
        // There is no such button when the damage has cost the only save.
        std::ignore = TapOn(hand, Stage::Object("MainPanel/Continue"));

        EXPECT_TRUE(WaitForTurn(stage));
        if (IsInLevel())
            ExpectToBeAbleToPlay(stage);
        stage.Restart();
        // Damage may rightly be reported, so the messages are dropped, along with those of the
        // restart.
        stage.Log().TakeErrors();
        stage.Log().TakeWarnings();
    }

    void ExpectToBeAbleToPlay(Stage& stage)
    {
        ++levelsEntered;
        WaitForCamera(stage);
        EXPECT_TRUE(IsOnScreen(ScreenPointOf(Feet()))) << "the avatar is lost at " << PrintToString(Feet());
        EXPECT_TRUE(CanWalk(Feet(), Feet())) << "the avatar is off the floor at " << PrintToString(Feet());
    }

    RandomGenerator dice = Trial::Dice();
    int levelsEntered = 0;
};

TEST_P(MutatedSaves, ContinueIntoAPlayableLevelOrStayInTheMenu)
{
    const std::vector<Files> saves = CollectSaves();
    for (int round = Trial::Rounds(8, 10'000, std::ssize(kSavedLevels)); round > 0 && !HasFailure(); --round)
        ContinueFrom(Damage(Trial::PickFrom(saves, dice)));
    // If every round ended in the menu, the checks of the avatar would never have run.
    EXPECT_GT(levelsEntered, 0);
}

INSTANTIATE_TEST_SUITE_P(Every, MutatedSaves, ValuesIn(kSavedLevels), NameOfParameter);

} // namespace
} // namespace test
