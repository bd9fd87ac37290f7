/*
 * Plays a level with a quest giver and its two quests, saves and reloads it at different points,
 * and checks that play goes on from the same state. Tests enter the level with optional changes to
 * its scene, tap givers and hidden objects, call Reload, and compare the states of both quests,
 * the counters and the recorded notes. A second part writes damaged quest records and expects the
 * level to remain playable.
 */
#include "engine/storage/save_store.h"
#include "game/audio/sound_ids.h"
#include "game/world/level/level_manager.h"
#include "tests/game/quests/quests_fixture.h"

namespace test {
namespace {

using enum QuestState;
using Vesk2::LevelManager;

TEST_F(Quests, CarryOnFromARestoreAtEveryState)
{
    Enter();
    Reload();
    // The pair holds the state of the easel quest and then that of the bucket quest.
    EXPECT_THAT(States(), Pair(NotStarted, NotStarted));

    TapGiver();
    // The number is what is left of three easels after the tap, and it must survive the reload in
    // the counter as well as on the giver's badge.
    for (const auto& [easel, left] : {std::pair("Easel1", "2"), std::pair("Easel3", "1")}) {
        Tap(easel);
        Reload();
        EXPECT_EQ(TextOf("Counter/Number"), left);
        EXPECT_EQ(TextOf("Painter/Count"), left);
    }
    // Restoring a quest that was already given must not play its introduction again.
    EXPECT_EQ(TimesHeard(SoundEventIds::QuestGivers_Intro_QuellanEasel_QG_QuellanEasel_GiveQuest), 0);

    Tap("Easel2");
    Reload();
    EXPECT_THAT(States(), Pair(FoundAllHOs, NotStarted));
    stage.StepFor(4);
    EXPECT_EQ(Stage::Object("Portrait").LocalScale(), Vec3(1));

    TapGiver();
    Reload();
    // One tap hands in the first quest and starts the second.
    EXPECT_THAT(States(), Pair(Completed, Started));
    FindBuckets();
    TapGiver();
    Reload();
    // A giver restored as finished reports "was finished", while one that finishes during play
    // reports "finished". Listeners can thus tell a restore from the event itself.
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "was finished"));
    EXPECT_EQ(ObjectsShowing() + Panels(), 0);
    Giver().ActivateQuestGiver(true);
    EXPECT_FALSE(Giver().Active()) << "a binding that wakes it must not bring it back";
}

TEST_F(Quests, OneAtATimeShowsExactlyOneThroughARestore)
{
    Enter({.easels = "type: VillanHOQuest,"});
    // Fetches the objects anew on each call, because a reload replaces them.
    const auto easelsShowing = [] {
        std::vector<Ref<HiddenObject>> easels = Stage::Get<HOQuest>("Easels").HiddenObjectsRuntime();
        std::erase_if(easels, [](const auto& easel) { return !easel->Owner().IsActiveSelf(); });
        return easels;
    };
    EXPECT_THAT(easelsShowing(), IsEmpty());
    TapGiver();
    for (int found = 0; found < 3; ++found) {
        // Stops here if nothing shows, since front() needs an element.
        ASSERT_THAT(easelsShowing(), SizeIs(1));
        Tap(std::string(easelsShowing().front()->Owner().Name()));
        // Reloads with two found and one left, so the last easel has to be the one that shows
        // after the restore.
        if (found == 1)
            Reload();
    }
    EXPECT_THAT(States(), Pair(FoundAllHOs, NotStarted));
}

TEST_F(Quests, ConcurrentGiverWaitsForItsFirstAndStaysThroughARestore)
{
    Enter({.giver = "concurrent: true,"});
    TapGiver();
    EXPECT_EQ(Panels(), 2);
    FindEasels();
    ClickOn(stage, "Sought");
    stage.Step(2);
    Stage::SaveShot("quest_concurrent");
    TapGiver();
    Reload();
    EXPECT_THAT(States(), Pair(Completed, Started));
    // The badge has moved on to the second quest, whose buckets are still to be found.
    EXPECT_EQ(TextOf("Painter/Count"), "2");

    FindBuckets();
    TapGiver();
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "finished"));
    Reload();
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "was finished"));
}

TEST_F(Quests, SleepingGiverKeepsItsBadgeWhenWokenAfterItsRestore)
{
    Enter({.giver = "awake: false,", .field = R"(Waker: {template: templates/quests/giver, position: [4, -2], with: {
               sheet: father, changes: [{call: QuestGiver.ActivateQuestGiver, target: Painter, with: true}]}},)"});
    // A sleeping giver ignores the tap; the quest starts after the other giver has woken it.
    TapGiver();
    EXPECT_THAT(States(), Pair(NotStarted, NotStarted));
    TapGiver("Waker");
    TapGiver();
    Reload();
    // None of the three easels has been found, so the badge shows the full number.
    EXPECT_EQ(TextOf("Painter/Count"), "3");
    EXPECT_TRUE(Stage::Object("Painter/Wish").IsActiveInHierarchy());
}

TEST_F(Quests, SleepingGiverWithoutQuestsIsNotFinishedByARestore)
{
    Enter({.field = R"(Pianist: {template: templates/quests/giver, position: [4, -2], with: {
                           sheet: father, minigame: Piano, awake: false}},)"});
    Reload();
    // With no quests there is none left to do, but a restore must not take that for finished.
    // Unlike a finished giver, this one can still be woken.
    EXPECT_FALSE(Giver("Pianist").Active());
    Giver("Pianist").ActivateQuestGiver(true);
    EXPECT_TRUE(Giver("Pianist").Active());
}

struct BadRecord {
    const char* name;
    void (*spoil)(QuestGiverData&);
    // The number of errors that the restore is expected to log.
    int errors;
    // The state in which the easel quest should come out of the restore.
    QuestState easels;
};

class BadQuestRecords : public Quests, public WithParamInterface<BadRecord> {
protected:
    /// Continues from the level as it is now, but with its first giver's record changed.
    void ReloadWith(const std::function<void(QuestGiverData&)>& spoil)
    {
        std::vector<QuestGiverData> records;
        // The records are gathered and changed while the level is still loaded, because
        // PickAllEasels reads its objects. They are written after the restart and before Reload
        // continues from them.
        LevelManager::GatherQuestData(records);
        spoil(records.front());
        stage.Restart();
        SaveStore::Get().WriteGroup("Intro.ksv", [&records] { SaveStore::Get().Save("QuestData", records); });
        Reload();
    }
};

TEST_P(BadQuestRecords, LeaveTheLevelPlayable)
{
    Enter();
    TapGiver();
    ReloadWith(GetParam().spoil);
    EXPECT_THAT(stage.Log().TakeErrors(), SizeIs(GetParam().errors));
    EXPECT_EQ(States().first, GetParam().easels);

    // Brings each case to the same end. From NotStarted this tap gives the quest, and from Started
    // it changes nothing, so the easels are found next. From FoundAllHOs it already completes the
    // quest, and the search is skipped.
    TapGiver();
    if (States().first == Started)
        FindEasels();
    TapGiver();
    EXPECT_THAT(States(), Pair(Completed, Started));
}

void PickAllEasels(QuestGiverData& record)
{
    // Lists all easels as found but leaves the state at Started, so the restore itself has to
    // notice that nothing is left.
    for (const Ref<HiddenObject>& easel : Stage::Get<HOQuest>("Easels").HiddenObjectsRuntime())
        record.QuestsData[0].DestroyedHOs.push_back(easel->ReferenceId());
}

// Damage that hides which quest is meant, or its state, sends the quest back to NotStarted. Where
// the quest is still recognised, it stays Started and the bad part is ignored. Two unknown objects
// still make one error. With two quests the valid indices are 0 and 1, so -1 and 2 lie just
// outside.
const BadRecord kBadRecords[] = {
    {"UnknownGiver", [](QuestGiverData& record) { record.RefId = 7; }, 1, NotStarted},
    {"UnknownQuest", [](QuestGiverData& record) { record.QuestsData[0].RefId = record.RefId; }, 1, NotStarted},
    {"UnknownObjects",
     [](QuestGiverData& record) {
         record.QuestsData[0].DestroyedHOs = {0, record.RefId};
     },
     1, Started},
    {"UnknownState", [](QuestGiverData& record) { record.QuestsData[0].State = QuestState{9}; }, 1, NotStarted},
    {"NegativeIndex", [](QuestGiverData& record) { record.CurrentQuest = -1; }, 1, Started},
    {"IndexTooHigh", [](QuestGiverData& record) { record.CurrentQuest = 2; }, 1, Started},
    {"TooFewQuests", [](QuestGiverData& record) { record.QuestsData.clear(); }, 1, NotStarted},
    {"TooManyQuests", [](QuestGiverData& record) { record.QuestsData.emplace_back(); }, 1, Started},
    {"NothingLeftToFind", PickAllEasels, 0, FoundAllHOs},
};

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, BadQuestRecords, ValuesIn(kBadRecords), [](const auto& each) { return each.param.name; });

} // namespace
} // namespace test
