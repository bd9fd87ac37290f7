/*
 * Plays single levels and the whole game through an AutoPlayer, and breaks off on the way to check
 * that the saves bring everything back. A Sitting holds the stage, the hand and the player of one
 * test; it takes a Situation before leaving and another after continuing, and compares the two.
 * What a test does between steps, such as quitting, listing the chores left or reading the files,
 * is a callback that it passes to FinishLevel.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/quests/ho_quest.h"
#include "game/world/avatar/player_controller.h"
#include "game/world/level/level_manager.h"
#include "tests/playthrough/aiming.h"
#include "tests/playthrough/auto_player.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/playthrough/progress.h"
#include "tests/playthrough/waiting.h"

namespace test {
namespace {

using testing::HasSubstr;
using Vesk2::LevelManager;

/// All that a player expects to find again on continuing.
struct Situation {
    // The initializers read the running game, so building a Situation is what takes the snapshot.
    // It needs a level with an active painting and camera.
    std::string level = SceneName();
    std::string painting = LevelManager::FindActivePainting()->Owner().Name();
    Vec3 feet = Feet();
    std::string look{EnumName(Vesk2::PlayerController::instance()->CurrentPlayerType())};
    std::string camera = CameraBrain::First()->ActiveVirtualCamera()->Owner().Path();
    std::vector<std::string> progress = ReadProgress();
};

void ExpectAgain(const Situation& before)
{
    const Situation after;
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.painting, before.painting);
    EXPECT_THAT(after.feet, IsNear(before.feet, 0.05F));
    EXPECT_EQ(after.look, before.look);
    EXPECT_EQ(after.camera, before.camera);
    EXPECT_THAT(after.progress, testing::ContainerEq(before.progress));
}

/// The game, started on a fresh profile, and somebody to play it.
template <class HandType = MouseHand>
struct Sitting {
    Sitting() { stage.Start(); }

    /// Leaves in the given way, continues from the menu, and checks that everything has come back.
    void LeaveAndContinue(const std::function<void()>& leave)
    {
        // What gives way to a giver takes a moment to go.
        Wait(stage, 0.5F);
        WaitForTurn(stage);
        // The step may have led out of the level, as the last one does, and then there is nothing
        // to come back to.
        if (!IsInLevel())
            return;
        const Situation before;
        leave();
        ContinueGame(hand);
        stage.StepFor(0.1F);
        // Checked before the turn is awaited, so a camera that starts elsewhere and swings to the
        // avatar later is caught.
        EXPECT_TRUE(IsOnScreen(ScreenPointOf(before.feet))) << "as the loading screen fades";
        WaitForTurn(stage);
        ExpectAgain(before);
        // Expectations alone would let the play run on from a wrong state, with a failure at every
        // further step. The throw names the step that led there.
        if (Test::HasFailure())
            throw std::runtime_error("the game did not come back as it was after: " + player.LastStep());
    }

    void QuitAndContinue()
    {
        LeaveAndContinue([this] {
            stage.Restart();
            stage.Start();
        });
    }

    void PlayToTheCredits(const std::function<void()>& betweenSteps = nullptr)
    {
        StartNewGame(hand);
        for (const std::string& level : kLevels) {
            // StartNewGame is already in the first level, and a finished level may lead straight
            // into the next. The gallery is needed only when the game is back in the menu.
            if (IsInMenu())
                StepIntoPainting(hand, level);
            ASSERT_EQ(SceneName(), level);
            player.FinishLevel(betweenSteps);
        }
        EXPECT_TRUE(WaitUntil(stage, AreCreditsShowing, 5));
    }

    // Each of these three is built on the one before it, so their order must stay.
    Stage stage;
    HandType hand{stage};
    AutoPlayer player{hand};
};

class Level : public testing::TestWithParam<std::string>, protected Sitting<> {
protected:
    void Enter()
    {
        // The ending stays covered on a fresh profile.
        if (GetParam() == kLevels.back()) {
            stage.Restart();
            return stage.Start(GetParam());
        }
        StepIntoPainting(hand, GetParam());
        ASSERT_EQ(SceneName(), GetParam());
    }
};

TEST_P(Level, IsPlayedFromTheGalleryToItsExit)
{
    Enter();
    player.TakeShots();
    std::vector<std::string> undone;
    player.FinishLevel([&undone] {
        // Filled anew at every call, so that in the end it holds only what was left to do at the
        // last one.
        undone.clear();
        for (const Chore& chore : Work())
            undone.push_back(chore.Name());
    });
    EXPECT_THAT(undone, testing::IsEmpty()) << "out of reach when the exit was taken";
    EXPECT_FALSE(std::filesystem::exists(stage.DataFolder() / (GetParam() + ".ksv")));
}

TEST_P(Level, ComesBackAsItWasAfterQuittingAtEveryStep)
{
    Enter();
    player.FinishLevel([this] { QuitAndContinue(); });
}

TEST_P(Level, IsFinishedAfterQuittingInEveryCutsceneAndPassage)
{
    Enter();
    // What was cut short may have to be done again, and is then left in peace.
    std::set<std::string> interrupted;
    while (!IsInMenu()) {
        player.StartStep();
        stage.StepFor(0.5F);
        // The step is under way for half a second when this looks. The insertion comes last in the
        // condition, so only a step that is really cut short is noted, and it succeeds once for
        // each step. Without that, a cutscene that has to be repeated would be cut short for ever.
        if (IsInLevel() && !IsPlayersTurn() && interrupted.insert(player.LastStep()).second) {
            stage.Restart();
            stage.Start();
            ContinueGame(hand);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Playthrough, Level, testing::ValuesIn(kLevels), NameOfParameter);

TEST(Playthrough, QuittingInsideTheWeddingsFinaleLeavesAWayOut)
{
    Sitting sitting;
    StepIntoPainting(sitting.hand, "Wedding");
    // Stops as soon as the hats are found, and the taps that follow are made directly, so that the
    // moment of quitting is known.
    while (Stage::Get<HOQuest>("Bride/Hats").GetState() != QuestState::FoundAllHOs)
        sitting.player.TakeStep();
    ASSERT_TRUE(TapOn(sitting.hand, Stage::Object("Quests/Portrait")));
    Wait(sitting.stage, 3);
    ASSERT_TRUE(TapOn(sitting.hand, Stage::Object("Bride/Touch")));
    Wait(sitting.stage, 1);
    // Makes sure that the quitting falls inside the finale, when the player has no control.
    ASSERT_FALSE(IsPlayersTurn());

    sitting.stage.Restart();
    sitting.stage.Start();
    ContinueGame(sitting.hand);
    // Needs no check of its own, since a player who gets stuck throws.
    sitting.player.FinishLevel();
}

TEST(Playthrough, APlayerWhoIsStuckSaysWhereAndWhy)
{
    Sitting sitting;
    // Replaces the first level by one that cannot be finished. Its floor ends at x = 0 and goes on
    // at x = 2, with the avatar at -5 and the tear at 5, so no way leads to the tear. The veil, in
    // the Frame layer, takes the taps meant for the easel.
    Stage::AddFile("scenes/Intro.yaml", R"(objects:
      Level: {template: templates/level/managers, with: {sound: intro}}
      Dunes:
        template: templates/level/painting
        with: {picture: intro/dunes, guid: dunes, index: 0, floor: [[[-7, -4], [0, -2]], [[2, -4], [7, -2]]]}
        children:
          Start: {template: templates/level/start, position: [-5, -3]}
          Painter:
            template: templates/quests/giver
            with: {sheet: easel_painter, quests: [Easels]}
            children: {Easels: {template: templates/quests/quest, with: {kind: easel}}}
          Easel: {template: templates/quests/hidden_object, with: {part: intro/dunes/easel_1, kind: easel}}
          Veil: {position: [-4, 2], SpriteRenderer: {sortingLayer: Frame}, BoxCollider2D: {size: [6, 6]}}
          Tear: {template: templates/level/tear, with: {guid: tear, difficulty: 0}, position: [5, -2]}
      Avatar: {template: templates/level/avatar, position: [-5, -3]})");
    StartNewGame(sitting.hand);
    EXPECT_THAT([&sitting] { sitting.player.FinishLevel(); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("Stuck in Intro/Dunes"),
                          HasSubstr("Cannot tap Dunes/Easel: a tap on its middle goes to Dunes/Veil"),
                          HasSubstr("Cannot use Dunes/Tear/Hole: no way leads there"))));
    // Clears the picture away, and also proves that it was taken: remove returns true only for a
    // file that existed.
    EXPECT_TRUE(std::filesystem::remove(BuildFolder() / "shots/stuck_Intro.png"));
}

TEST(Playthrough, LeavingForTheMenuInTheFourthPaintingKeepsPlaceLookAndCamera)
{
    Sitting<TouchHand> sitting;
    StartNewGame(sitting.hand);
    // The index counts from 0, so 3 is the fourth painting.
    while (LevelManager::FindActivePainting()->sceneIndex != 3)
        sitting.player.TakeStep();
    EXPECT_EQ(Situation().look, "BoatRight");
    sitting.LeaveAndContinue([&sitting] { LeaveForMenu(sitting.hand); });
    sitting.player.FinishLevel();
}

TEST(Playthrough, ReachesTheCreditsByMouseAndSavesTheSameFilesEachTime)
{
    // Each call has a Sitting of its own, which is gone before the next call starts, so the two
    // runs share no stage.
    const auto play = [] {
        Sitting sitting;
        // A level's file goes when the level is finished, so the files are noted all along the way.
        std::vector<Files> history;
        sitting.PlayToTheCredits([&] { history.push_back(ReadFiles(sitting.stage.DataFolder())); });
        history.push_back(ReadFiles(sitting.stage.DataFolder()));
        return history;
    };
    const auto first = play();
    const auto second = play();
    EXPECT_THAT(first.back(), testing::Contains(testing::Key(Vesk2::GameManager::GLOBAL_SAVE_FILE)));
    // The loop reads both histories by the same index, so their lengths must agree first. It ends
    // at the first step that differs, as later ones would probably differ too.
    ASSERT_EQ(first.size(), second.size());
    for (size_t step = 0; step < first.size(); ++step)
        ASSERT_EQ(first[step], second[step]) << "after step " << step;
}

TEST(Playthrough, ReachesTheCreditsByTouch)
{
    Sitting<TouchHand>().PlayToTheCredits();
}

TEST(Playthrough, ReachesTheCreditsByGamepad)
{
    Sitting<PadHand>().PlayToTheCredits();
}

TEST(Playthrough, ReachesTheCreditsQuittingAtEveryStep)
{
    // Has a name, unlike in the two tests above, because the callback refers to it.
    Sitting<TouchHand> sitting;
    sitting.PlayToTheCredits([&sitting] { sitting.QuitAndContinue(); });
}

} // namespace
} // namespace test
