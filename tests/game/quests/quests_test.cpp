#include "core/ui/popup_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/content_files.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "game/audio/sound_ids.h"
#include "game/frontend/global_game_settings.h"
#include "game/quests/quest_giver.h"
#include "game/world/level/level_manager.h"
#include "tests/game/world/small_level.h"

namespace test {
namespace {

using enum QuestState;
using Vesk2::LevelManager;

constexpr Vec3 kFieldStart{97, -3, 0};

/// A painting beside the small level's, with three easels, two buckets and a giver for both.
constexpr const char* kField = R"(
  Field: {template: test/painting, with: {name: field}, position: [100, 0],
    SpriteRenderer: {sprite: pictures/intro/dunes, sortingLayer: Background},
    children: {
      Easel1: {template: templates/quests/hidden_object, with: {part: intro/dunes/easel_1, kind: easel}},
      Easel2: {template: templates/quests/hidden_object, with: {part: intro/dunes/easel_2, kind: easel}},
      Easel3: {template: templates/quests/hidden_object, with: {part: intro/dunes/easel_3, kind: easel}},
      Bucket1: {template: templates/quests/hidden_object, with: {part: intro/dunes/bucket_1, kind: bucket}},
      Bucket2: {template: templates/quests/hidden_object, with: {part: intro/dunes/bucket_2, kind: bucket}},
      Painter: {template: templates/quests/giver, position: [-0.85, -2.4],
        with: {sheet: easel_painter, quests: [Easels, Buckets], <giver>
               onFinished: [{call: Recorder.Note, target: Deeds, with: finished}],
               afterLoad: [{call: Recorder.Note, target: Deeds, with: was finished}]},
        children: {
          Easels: {template: templates/quests/quest, with: {kind: easel, <easels>
                   changes: [{call: Recorder.Note, target: Deeds, with: easels}]}},
          Buckets: {template: templates/quests/quest, with: {<buckets> kind: bucket}}}},
      <field>}},
  Deeds: {Recorder: },
)";

/// Entries to add to the parameters of the giver and its quests, and to the painting's children. Each ends in a comma.
struct Variation {
    std::string giver;
    std::string easels;
    std::string buckets;
    std::string field;
};

class Quests : public SmallLevel {
protected:
    void Enter(const Variation& variation = {})
    {
        std::string objects = kField;
        const auto fillIn = [&objects](std::string_view gap, const std::string& text) {
            objects.replace(objects.find(gap), gap.size(), text);
        };
        fillIn("<giver>", variation.giver);
        fillIn("<easels>", variation.easels);
        fillIn("<buckets>", variation.buckets);
        fillIn("<field>", variation.field);
        Begin(objects);
        StandAt(kFieldStart);
        Settle();
    }

    void Settle() { stage.StepFor(1.5F); }

    void Tap(const std::string& object)
    {
        ClickOn(stage, object);
        Settle();
    }

    void TapGiver(const std::string& giver = "Painter") { Tap(giver + "/Head"); }

    void Find(std::initializer_list<const char*> objects)
    {
        for (const char* object : objects)
            Tap(object);
    }
    void FindEasels() { Find({"Easel1", "Easel2", "Easel3"}); }
    void FindBuckets() { Find({"Bucket1", "Bucket2"}); }

    void Reload()
    {
        QuitAndContinue();
        Settle();
    }

    void Win(Vesk2Scenes miniGame)
    {
        ASSERT_EQ(World::Get().ActiveSceneName(), EnumName(miniGame));
        Game().SetMiniGameCompleted(miniGame);
        WaitForScene("Intro");
        Settle();
    }

    /// Continues from the level as it is now, but with its first giver's record changed.
    void ReloadWith(const std::function<void(QuestGiverData&)>& spoil)
    {
        std::vector<QuestGiverData> records;
        LevelManager::GatherQuestData(records);
        spoil(records.front());
        stage.Restart();
        SaveStore::Get().WriteGroup("Intro.ksv", [&records] { SaveStore::Get().Save("QuestData", records); });
        Reload();
    }

    static QuestGiver& Giver(const std::string& name = "Painter") { return Stage::Get<QuestGiver>(name); }
    static std::pair<QuestState, QuestState> States()
    {
        return {Stage::Get<HOQuest>("Easels").GetState(), Stage::Get<HOQuest>("Buckets").GetState()};
    }
    static std::string TextOf(const std::string& object) { return Stage::Get<Text>(object).GetText(); }
    static size_t Panels() { return Stage::Object("Overlay/Quests").Children().size(); }
    static size_t ObjectsShowing() { return World::Get().FindComponents<HiddenObject>().size(); }
    static Ref<SceneObject> HintMarker() { return World::Get().FindObject("hint_marker"); }
};

TEST_F(Quests, AreGivenInTurnAndCountedDown)
{
    Enter();
    Stage::SaveShot("quest_waiting");
    Tap("Easel1");
    EXPECT_EQ(ObjectsShowing(), 5) << "nothing is picked up before it is asked for";

    TapGiver();
    Stage::SaveShot("quest_given");
    EXPECT_THAT(States(), Pair(Started, NotStarted));
    EXPECT_EQ(TimesHeard(SoundEventIds::QuestGivers_Intro_QuellanEasel_QG_QuellanEasel_GiveQuest), 1);
    Find({"Bucket1", "Easel1"});
    TapGiver();
    EXPECT_EQ(TextOf("Counter/Number"), "2");
    EXPECT_EQ(TextOf("Painter/Count"), "2");
    EXPECT_EQ(Stage::Object("Portrait").LocalScale(), Vec3(0));
    EXPECT_THAT(OverflowingTexts(), IsEmpty());

    Find({"Easel2", "Easel3"});
    Stage::SaveShot("quest_found_all");
    EXPECT_THAT(States(), Pair(FoundAllHOs, NotStarted));
    Tap("Painter/Bubble");
    EXPECT_THAT(States(), Pair(Completed, Started));
    EXPECT_EQ(Panels(), 1);

    FindBuckets();
    TapGiver();
    Stage::SaveShot("quest_finished");
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "finished"));
    EXPECT_FALSE(Giver().Active());
    EXPECT_FALSE(Stage::Object("Footprint").IsActiveSelf());
    EXPECT_EQ(Panels(), 0);
}

TEST_F(Quests, CarryOnFromARestoreAtEveryState)
{
    Enter();
    Reload();
    EXPECT_THAT(States(), Pair(NotStarted, NotStarted));

    TapGiver();
    for (const auto& [easel, left] : {std::pair("Easel1", "2"), std::pair("Easel3", "1")}) {
        Tap(easel);
        Reload();
        EXPECT_EQ(TextOf("Counter/Number"), left);
        EXPECT_EQ(TextOf("Painter/Count"), left);
    }
    EXPECT_EQ(TimesHeard(SoundEventIds::QuestGivers_Intro_QuellanEasel_QG_QuellanEasel_GiveQuest), 0);

    Tap("Easel2");
    Reload();
    EXPECT_THAT(States(), Pair(FoundAllHOs, NotStarted));
    stage.StepFor(4);
    EXPECT_EQ(Stage::Object("Portrait").LocalScale(), Vec3(1));

    TapGiver();
    Reload();
    EXPECT_THAT(States(), Pair(Completed, Started));
    FindBuckets();
    TapGiver();
    Reload();
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "was finished"));
    EXPECT_EQ(ObjectsShowing() + Panels(), 0);
    Giver().ActivateQuestGiver(true);
    EXPECT_FALSE(Giver().Active()) << "a binding that wakes it must not bring it back";
}

TEST_F(Quests, AnObjectTappedTwiceCountsOnceAndTakesOnlyItsMarkedChild)
{
    Enter({.field = R"(Spare: {template: templates/quests/hidden_object, with: {part: intro/dunes/kite, kind: easel},
                               children: {Tail: {IgnoreChildDelete: }, Perch: }},)"});
    TapGiver();
    Game().SetPlayerCanControl(false);
    Tap("Spare");
    EXPECT_EQ(TextOf("Counter/Number"), "4");
    EXPECT_FALSE(Stage::Get<Canvas>("Overlay").IsShowing());
    Game().SetPlayerCanControl(true);

    ClickOn(stage, "Spare");
    ClickOn(stage, "Spare");
    stage.StepFor(0.3F);
    Stage::SaveShot("quest_flight");
    EXPECT_TRUE(Stage::Object("Tail").IsWithin(Stage::Object("Sought")));
    EXPECT_FALSE(World::Get().FindObject("Perch"));
    Settle();
    EXPECT_EQ(TextOf("Counter/Number"), "3");
    EXPECT_THAT(Stage::Get<HOQuest>("Easels").GetDestroyedHOs(), SizeIs(1));
}

TEST_F(Quests, OneAtATimeShowsExactlyOneThroughARestore)
{
    Enter({.easels = "type: VillanHOQuest,"});
    const auto easelsShowing = [] {
        std::vector<Ref<HiddenObject>> easels = Stage::Get<HOQuest>("Easels").HiddenObjectsRuntime();
        std::erase_if(easels, [](const auto& easel) { return !easel->Owner().IsActiveSelf(); });
        return easels;
    };
    EXPECT_THAT(easelsShowing(), IsEmpty());
    TapGiver();
    for (int found = 0; found < 3; ++found) {
        ASSERT_THAT(easelsShowing(), SizeIs(1));
        Tap(std::string(easelsShowing().front()->Owner().Name()));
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
    EXPECT_EQ(TextOf("Painter/Count"), "2");

    FindBuckets();
    TapGiver();
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "finished"));
    Reload();
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "was finished"));
}

TEST_F(Quests, ConcurrentGiverHandsInOneMinigameAfterAnother)
{
    Enter({.giver = "concurrent: true,", .easels = "minigame: Piano,", .buckets = "minigame: SpotTheDifference,"});
    TapGiver();
    FindBuckets();
    TapGiver();
    EXPECT_THAT(States(), Pair(Started, FoundAllHOs));
    FindEasels();

    TapGiver();
    WaitForScene("Piano");
    Reload();
    EXPECT_THAT(States(), Pair(FoundAllHOs, FoundAllHOs)) << "quitting inside the minigame loses nothing";
    TapGiver();
    WaitForScene("Piano");
    Win(Vesk2Scenes::Piano);
    WaitForScene("SpotTheDifference");
    Win(Vesk2Scenes::SpotTheDifference);

    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "finished"));
    EXPECT_THAT(AvatarPosition(), IsNear(kFieldStart, 0.1F));
}

TEST_F(Quests, GiverWithOnlyAMinigameFinishesWhenItIsWon)
{
    Enter({.field = R"(Pianist: {template: templates/quests/giver, position: [4, -2], with: {
                           sheet: father, minigame: Piano}},)"});
    TapGiver();
    Tap("Easel1");
    TapGiver("Pianist");
    WaitForScene("Piano");
    Game().UnloadMiniGame();
    WaitForScene("Intro");
    Settle();
    EXPECT_TRUE(Giver("Pianist").Active());
    EXPECT_EQ(TextOf("Counter/Number"), "2");

    TapGiver("Pianist");
    WaitForScene("Piano");
    Win(Vesk2Scenes::Piano);
    EXPECT_FALSE(Giver("Pianist").Active());
    Reload();
    EXPECT_FALSE(Giver("Pianist").Active());
}

TEST_F(Quests, SleepingGiverKeepsItsBadgeWhenWokenAfterItsRestore)
{
    Enter({.giver = "awake: false,", .field = R"(Waker: {template: templates/quests/giver, position: [4, -2], with: {
               sheet: father, changes: [{call: QuestGiver.ActivateQuestGiver, target: Painter, with: true}]}},)"});
    TapGiver();
    EXPECT_THAT(States(), Pair(NotStarted, NotStarted));
    TapGiver("Waker");
    TapGiver();
    Reload();
    EXPECT_EQ(TextOf("Painter/Count"), "3");
    EXPECT_TRUE(Stage::Object("Painter/Wish").IsActiveInHierarchy());
}

TEST_F(Quests, SleepingGiverWithoutQuestsIsNotFinishedByARestore)
{
    Enter({.field = R"(Pianist: {template: templates/quests/giver, position: [4, -2], with: {
                           sheet: father, minigame: Piano, awake: false}},)"});
    Reload();
    EXPECT_FALSE(Giver("Pianist").Active());
    Giver("Pianist").ActivateQuestGiver(true);
    EXPECT_TRUE(Giver("Pianist").Active());
}

TEST_F(Quests, HintsMarkWhatIsLeftInThisPainting)
{
    Enter({.field = "Tear: {Hole: {guid2: tear, _objectsHiddenByHole: [Easel1]}},"});
    TapGiver();
    Settle();
    Tap("Hint");
    Stage::SaveShot("quest_hint");
    EXPECT_EQ(HintMarker()->Position(), Stage::Object("Easel2").Position());

    Find({"Easel2", "Easel3"});
    EXPECT_FALSE(HintMarker());
    Tap("Hint");
    EXPECT_EQ(HintMarker()->Position(), Stage::Object("Easel1").Position());
    EXPECT_EQ(HintMarker()->GetComponent<SpriteRenderer>()->GetColor().g, 0) << "red: it is behind the tear";

    Tap("HintsSwitch");
    EXPECT_FALSE(Stage::Object("Hint").IsActiveSelf());
    StandAt(kStart);
    Settle();
    Tap("HintsSwitch");
    Tap("Hint");
    EXPECT_TRUE(PopupService::instance()->ActivePopup);
}

TEST_F(Quests, WithoutAnActivePaintingThereIsNothingToHintAt)
{
    Enter();
    TapGiver();
    LevelManager::instance()->OnEnterScreen_UE(Stage::Object("Deeds"));
    Settle();
    Tap("Hint");
    EXPECT_FALSE(HintMarker());
    EXPECT_TRUE(PopupService::instance()->ActivePopup);
}

TEST_F(Quests, PortraitBringsTheAvatarBackFromAnotherPainting)
{
    Enter();
    TapGiver();
    FindEasels();
    StandAt(kStart);
    Settle();
    Tap("Portrait");
    Settle();
    EXPECT_THAT(AvatarPosition(), IsNear(Stage::Object("MeetingPlace").Position(), 0.1F));
    TapGiver();
    EXPECT_THAT(States(), Pair(Completed, Started));
}

TEST_F(Quests, HoldingOnAGiverSteersOnlyWhileItsQuestIsUnderWay)
{
    Enter();
    for (const bool isUnderWay : {false, true}) {
        HoldAt(Stage::Object("Painter/Head").Position());
        stage.StepFor(0.5F);
        EXPECT_EQ(glm::distance(AvatarPosition(), kFieldStart) > 1, isUnderWay);
        Feed::MouseUp();
        Settle();
    }
}

TEST_F(Quests, DoorClosesOnAPaintingThatHasNoneLeft)
{
    Enter({.easels = "onPaintingCleared: [{call: OutroStaircaseLogic.ReevaluateDoors, target: Stairs}],",
           .field = R"(Stairs: {OutroStaircaseLogic: {_brushHOType: data/kinds/easel}, children: {
               Door: {OutroDoor: {_screenTransitionTrigger: Way, _isVisible: true}},
               Way: {ScreenTransitionTrigger: {_playerDestination: MeetingPlace}}}},)"});
    TapGiver();
    Find({"Easel1", "Easel2"});
    EXPECT_TRUE(Stage::Object("Way").IsActiveSelf());
    Tap("Easel3");
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("Door_Lock"))) << "this level's bank lacks the sound";
    EXPECT_FALSE(Stage::Object("Way").IsActiveSelf());
}

TEST_F(Quests, DebugKeysFinishAQuestAndThenTheGiver)
{
    Enter();
    GlobalGameSettings::Instance().EnableKeyboardDebug = true;
    TapGiver();
    Feed::KeyDown(Key::LeftCtrl);
    Feed::Press(stage, Key::Q);
    Feed::KeyUp(Key::LeftCtrl);
    EXPECT_THAT(States(), Pair(Completed, Started));
    Feed::Press(stage, Key::Q);
    EXPECT_FALSE(Giver().Active());
    EXPECT_EQ(ObjectsShowing(), 0);
}

std::vector<std::string> AssetNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ContentFiles::Get().PathOf(folder)))
        names.push_back(file.path().stem());
    std::sort(names.begin(), names.end());
    return names;
}

/// A picture or sound that does not resolve is an error in the log.
TEST_F(Quests, EveryFigureCanAskForAKindAndEveryKindCanBeAskedFor)
{
    const std::vector<std::string> sheets = AssetNamesIn("data/voices");
    const std::vector<std::string> kinds = AssetNamesIn("data/kinds");
    ASSERT_GE(sheets.size(), kinds.size());
    std::string givers;
    for (size_t i = 0; i < sheets.size(); ++i)
        givers += fmt::format(R"({0}: {{template: templates/quests/giver, position: [{2}, {3}],
            with: {{sheet: {0}, scale: [-0.45, 0.45], quests: [Quest]}},
            children: {{Quest: {{template: templates/quests/quest, with: {{kind: {1}}}}}}}}},)",
                              sheets[i], kinds[i % kinds.size()], 2.6 * (i % 6) - 6.5, 3.2 * (i / 6) - 4.7);
    Begin(givers);
    for (const std::string& sheet : sheets)
        Giver(sheet).StartQuest(0);
    Settle();
    Stage::SaveShot("quest_givers");
    EXPECT_EQ(Panels(), sheets.size());
}

struct BadRecord {
    const char* name;
    void (*spoil)(QuestGiverData&);
    int errors;
    QuestState easels;
};

class BadQuestRecords : public Quests, public WithParamInterface<BadRecord> {};

TEST_P(BadQuestRecords, LeaveTheLevelPlayable)
{
    Enter();
    TapGiver();
    ReloadWith(GetParam().spoil);
    EXPECT_THAT(stage.Log().TakeErrors(), SizeIs(GetParam().errors));
    EXPECT_EQ(States().first, GetParam().easels);

    TapGiver();
    if (States().first == Started)
        FindEasels();
    TapGiver();
    EXPECT_THAT(States(), Pair(Completed, Started));
}

void PickAllEasels(QuestGiverData& record)
{
    for (const Ref<HiddenObject>& easel : Stage::Get<HOQuest>("Easels").HiddenObjectsRuntime())
        record.QuestsData[0].DestroyedHOs.push_back(easel->ReferenceId());
}

const BadRecord kBadRecords[] = {
    {"UnknownGiver", [](QuestGiverData& record) { record.RefId = 7; }, 1, NotStarted},
    {"UnknownQuest", [](QuestGiverData& record) { record.QuestsData[0].RefId = record.RefId; }, 1, NotStarted},
    {"UnknownObjects",
     [](QuestGiverData& record) {
         record.QuestsData[0].DestroyedHOs = {0, record.RefId};
     },
     0, Started},
    {"UnknownState", [](QuestGiverData& record) { record.QuestsData[0].State = QuestState{9}; }, 1, NotStarted},
    {"NegativeIndex", [](QuestGiverData& record) { record.CurrentQuest = -1; }, 1, Started},
    {"IndexTooHigh", [](QuestGiverData& record) { record.CurrentQuest = 2; }, 1, Started},
    {"TooFewQuests", [](QuestGiverData& record) { record.QuestsData.clear(); }, 1, NotStarted},
    {"TooManyQuests", [](QuestGiverData& record) { record.QuestsData.emplace_back(); }, 1, Started},
    {"NothingLeftToFind", PickAllEasels, 0, FoundAllHOs},
};

INSTANTIATE_TEST_SUITE_P(, BadQuestRecords, ValuesIn(kBadRecords), [](const auto& each) { return each.param.name; });

} // namespace
} // namespace test
