/*
 * Plays quest givers by simulated taps, holds and keys, then compares quest states, counters,
 * panels, sounds and recorded notes with what a player should get. Most tests enter the field with
 * a variation that adds parameters or objects, and build up progress step by step, so the order of
 * taps within a test matters. Progress is carried through minigames and reloads to show that it is
 * kept. The last test makes its own level from the asset folders instead.
 */
#include "core/ui/popup_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/content_files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/audio/sound_ids.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/level/hole.h"
#include "game/world/level/level_manager.h"
#include "tests/game/quests/quests_fixture.h"

namespace test {
namespace {

using enum QuestState;
using Vesk2::LevelManager;

// Without the concurrent parameter the giver holds Buckets back until Easels has been handed in.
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
    // Bucket1 belongs to a quest that has not started, so of these two taps one counts: 3 - 1 = 2.
    // It must also stay in place, since the bucket quest needs it later.
    Find({"Bucket1", "Easel1"});
    TapGiver();
    EXPECT_EQ(TextOf("Counter/Number"), "2");
    EXPECT_EQ(TextOf("Painter/Count"), "2");
    // The portrait is shrunk to nothing while easels are still missing. It has its full size once
    // they are found, as the badge test checks.
    EXPECT_EQ(Stage::Object("Portrait").LocalScale(), Vec3(0));
    EXPECT_THAT(OverflowingTexts(), IsEmpty());

    Find({"Easel2", "Easel3"});
    Stage::SaveShot("quest_found_all");
    EXPECT_THAT(States(), Pair(FoundAllHOs, NotStarted));
    EXPECT_TRUE(Stage::Object("Painter/AllFound").IsActiveInHierarchy());
    // The bubble serves as well as the head, and a single tap both completes Easels and starts
    // Buckets.
    Tap("Painter/Bubble");
    EXPECT_THAT(States(), Pair(Completed, Started));
    EXPECT_FALSE(Stage::Object("Painter/AllFound").IsActiveInHierarchy());
    EXPECT_EQ(Panels(), 1);

    FindBuckets();
    TapGiver();
    Stage::SaveShot("quest_finished");
    // An exact match: the easel quest's event fired once over its whole course, and "was finished"
    // is absent because no finished giver has been loaded.
    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "finished"));
    EXPECT_FALSE(Giver().Active());
    EXPECT_FALSE(Stage::Object("Footprint").IsActiveSelf());
    EXPECT_EQ(Panels(), 0);
}

TEST_F(Quests, AnObjectTappedTwiceCountsOnceAndTakesOnlyItsMarkedChild)
{
    // Spare is a fourth easel, so the counter starts at 4. Of its children Tail carries the marker
    // component and Perch does not.
    Enter({.field = R"(Spare: {template: templates/quests/hidden_object, with: {part: intro/dunes/kite, kind: easel},
                               children: {Tail: {IgnoreChildDelete: }, Perch: }},)"});
    TapGiver();
    // With control withdrawn the tap must change nothing, and the overlay is hidden as well.
    Game().SetPlayerCanControl(false);
    Tap("Spare");
    EXPECT_EQ(TextOf("Counter/Number"), "4");
    EXPECT_FALSE(Stage::Get<Canvas>("Overlay").IsShowing());
    Game().SetPlayerCanControl(true);

    // No settling between the clicks, so the second comes before the first pickup has run its
    // course.
    ClickOn(stage, "Spare");
    ClickOn(stage, "Spare");
    // Stops in mid-flight, when Tail already hangs under the panel's picture and Perch is gone.
    stage.StepFor(0.3F);
    Stage::SaveShot("quest_flight");
    EXPECT_TRUE(Stage::Object("Tail").IsWithin(Stage::Object("Sought")));
    EXPECT_FALSE(World::Get().FindObject("Perch"));
    Settle();
    EXPECT_EQ(TextOf("Counter/Number"), "3");
    EXPECT_THAT(Stage::Get<HOQuest>("Easels").GetDestroyedHOs(), SizeIs(1));
}

TEST_F(Quests, ConcurrentGiverHandsInOneMinigameAfterAnother)
{
    // Both quests start with the first tap, so the buckets can be found before the easels.
    Enter({.giver = "concurrent: true,",
           .easels = "minigame: Piano,",
           .buckets = "minigame: SpotTheDifference,",
           .field = "Tear: {Hole: {guid2: tear}},"});
    TapGiver();
    FindBuckets();
    // The giver keeps to the order of its list: Buckets is complete but has to wait while Easels,
    // listed first, is still open.
    TapGiver();
    EXPECT_THAT(States(), Pair(Started, FoundAllHOs));
    FindEasels();
    // Mended ahead of the minigames, so that the check further down shows the change outliving the
    // scene switches.
    Stage::Get<Hole>("Tear").FixHole(false);

    TapGiver();
    WaitForScene("Piano");
    Reload();
    EXPECT_THAT(States(), Pair(FoundAllHOs, FoundAllHOs)) << "quitting inside the minigame loses nothing";
    TapGiver();
    WaitForScene("Piano");
    Win(Vesk2Scenes::Piano);
    // Nobody taps the giver here. Winning the first minigame leads straight on to the second,
    // because the buckets were found long ago.
    WaitForScene("SpotTheDifference");
    // Unloading without marking the minigame as completed is how a player leaves it unwon.
    Game().UnloadMiniGame();
    WaitForScene("Intro");
    Settle();
    EXPECT_FALSE(Stage::Object("Tear").IsActiveSelf()) << "leaving the second minigame unwon keeps the mended tear";
    TapGiver();
    Win(Vesk2Scenes::SpotTheDifference);

    EXPECT_THAT(Notes("Deeds"), ElementsAre("easels", "finished"));
    EXPECT_THAT(AvatarPosition(), IsNear(kFieldStart, 0.1F));
}

TEST_F(Quests, ConcurrentGiversBadgeFollowsTheQuestItHandsInNext)
{
    Enter({.giver = "concurrent: true,"});
    // Looks everything up anew on each call, which keeps it usable after the reload below.
    const auto badge = [] {
        const bool isTicked = Stage::Object("Painter/AllFound").IsActiveInHierarchy();
        return std::tuple(Stage::Get<SpriteRenderer>("Painter/Wish").GetSprite(), TextOf("Painter/Count"), isTicked);
    };
    const AssetRef<Sprite> easel = Stage::Get<HOQuest>("Easels").Kind()->UIIcon;
    // Not const, because it is fetched again once Reload has loaded the scene anew.
    AssetRef<Sprite> bucket = Stage::Get<HOQuest>("Buckets").Kind()->UIIcon;
    TapGiver();
    EXPECT_EQ(badge(), std::tuple(easel, "3", false));
    Find({"Bucket1", "Easel1"});
    EXPECT_EQ(badge(), std::tuple(easel, "2", false)) << "a bucket is not counted as an easel";

    Find({"Easel2", "Easel3"});
    EXPECT_EQ(badge(), std::tuple(easel, "0", true));
    EXPECT_EQ(Panels(), 2);
    const SceneObject& easelsPanel = *Stage::Object("Overlay/Quests").Children().front();
    EXPECT_EQ(easelsPanel.FindChild("Portrait")->LocalScale(), Vec3(1)) << "the panel leads back to the giver";
    EXPECT_FALSE(easelsPanel.FindChild("Compact/Sought"));

    // Handing in the easels moves the badge to the buckets. One of the two was found earlier, so
    // it starts at 1.
    TapGiver();
    EXPECT_THAT(States(), Pair(Completed, Started));
    EXPECT_EQ(badge(), std::tuple(bucket, "1", false)) << "at once, not only after a restore";
    Reload();
    bucket = Stage::Get<HOQuest>("Buckets").Kind()->UIIcon;
    EXPECT_EQ(badge(), std::tuple(bucket, "1", false));
    Find({"Bucket2"});
    EXPECT_EQ(badge(), std::tuple(bucket, "0", true));
}

TEST_F(Quests, GiverWithOnlyAMinigameFinishesWhenItIsWon)
{
    // Pianist has no quests of its own. The painter's easel quest runs beside it to show that a
    // visit to the minigame leaves the count at 3 - 1 = 2.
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
    // Being finished has to come back from the save too.
    Reload();
    EXPECT_FALSE(Giver("Pianist").Active());
}

TEST_F(Quests, HintsMarkWhatIsLeftInThisPainting)
{
    // The tear covers Easel1, so the first hint passes over it to Easel2 although Easel1 is also
    // missing.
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
    // The small level's own painting has no easels left to find, so there the hint opens a popup
    // instead of placing a marker.
    StandAt(kStart);
    Settle();
    Tap("HintsSwitch");
    Tap("Hint");
    EXPECT_TRUE(PopupService::instance()->ActivePopup);
}

TEST_F(Quests, AHintAtAnObjectOutOfViewPointsTheWayToIt)
{
    // Kite is a fourth easel, far to the left of the others. Once those are found it is the one
    // thing left to hint at.
    Enter({.field = R"(Afar: {position: [-20, 0], children: {Kite: {template: templates/quests/hidden_object,
                                                              with: {part: intro/dunes/kite, kind: easel}}}},
                       Tear: {Hole: {guid2: tear, _objectsHiddenByHole: [Kite]}},)"});
    TapGiver();
    FindEasels();
    Tap("Hint");
    Stage::SaveShot("quest_hint_afar");
    ASSERT_EQ(HintMarker()->Position(), Stage::Object("Kite").Position());
    const SceneObject& arrow = Stage::Object("hint_marker/Pointer/Arrow");
    ASSERT_TRUE(arrow.IsActiveInHierarchy());
    EXPECT_LT(ScreenPointOf(arrow).x, 100) << "at the left edge";
    EXPECT_EQ(arrow.GetComponent<Image>()->GetColor().g, 0) << "red, as the ring: it is behind the tear";
}

TEST_F(Quests, WithoutAnActivePaintingThereIsNothingToHintAt)
{
    Enter();
    TapGiver();
    // Deeds is no painting, so entering it leaves none active. The easels are still missing, yet
    // the hint can merely open the popup.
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
    // The portrait is tapped from the small level's own painting, so the avatar has a real way to
    // go back.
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
    // Nothing gives the quest between the two passes except the first pass's own press and
    // release, so the second finds it under way.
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
    // Clearing the painting of easels makes Stairs look at its doors again. Way stays open at two
    // of three easels and closes with the third.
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
    // Ctrl has to be up before the next press: with it Q completes the current quest, without it Q
    // finishes the giver.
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
    // A directory iterator promises no order. Sorting makes the pairing of sheets and kinds, and
    // the screenshot, repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

/// A picture or sound that does not resolve is an error in the log.
TEST_F(Quests, EveryFigureCanAskForAKindAndEveryKindCanBeAskedFor)
{
    const std::vector<std::string> sheets = AssetNamesIn("data/voices");
    const std::vector<std::string> kinds = AssetNamesIn("data/kinds");
    // The kinds are dealt out by i % kinds.size(), so with fewer sheets than kinds some would
    // never be asked for.
    ASSERT_GE(sheets.size(), kinds.size());
    std::string givers;
    // Six givers to a row, 2.6 apart, rows 3.2 apart. Number 7 is in column 1 of row 1, at (2.6 -
    // 6.5, 3.2 - 4.7) = (-3.9, -1.5). Doubled braces come out of fmt as single ones.
    for (size_t i = 0; i < sheets.size(); ++i)
        givers += fmt::format(R"({0}: {{template: templates/quests/giver, position: [{2}, {3}],
            with: {{sheet: {0}, scale: [-0.45, 0.45], quests: [Quest]}},
            children: {{Quest: {{template: templates/quests/quest, with: {{kind: {1}}}}}}}}},)",
                              sheets[i], kinds[i % kinds.size()], 2.6 * (i % 6) - 6.5, 3.2 * std::floor(i / 6.0) - 4.7);
    Begin(givers);
    for (const std::string& sheet : sheets)
        Giver(sheet).StartQuest(0);
    Settle();
    Stage::SaveShot("quest_givers");
    EXPECT_EQ(Panels(), sheets.size());
}

} // namespace
} // namespace test
