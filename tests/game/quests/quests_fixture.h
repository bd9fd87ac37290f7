/*
 * Adds a second painting with two quests and their giver to the small level, and offers the moves
 * that play them. Enter fills the gaps of the scene text from a Variation, loads the level and
 * puts the avatar in the painting. The tap helpers click and then let the stage settle, so what a
 * test reads next is the outcome. The lookups search the running stage by name on every call and
 * so still work after Reload has replaced the scene.
 */
#pragma once

#include "game/quests/quest_giver.h"
#include "tests/game/world/small_level.h"

namespace test {

inline constexpr Vec3 kFieldStart{97, -3, 0};

/// A painting beside the small level's, with three easels, two buckets and a giver for both.
inline constexpr const char* kField = R"(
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
    // Lands among the giver's own parameters, as "concurrent: true," does. An empty string just
    // removes the gap.
    std::string giver;
    std::string easels;
    std::string buckets;
    std::string field;
};

/// The small level, with the avatar standing in that painting.
class Quests : public SmallLevel {
protected:
    void Enter(const Variation& variation = {})
    {
        std::string objects = kField;
        // Replacing the first match is enough, as each marker occurs once in the text. A marker
        // that kField lacks makes find return npos, and replace then throws std::out_of_range.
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

    // A test that wants to see something half way has to click and step by itself.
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

    // The minigame's scene has to be active already. A failed assertion returns from Win alone, so
    // the calling test goes on.
    void Win(Vesk2Scenes miniGame)
    {
        ASSERT_EQ(World::Get().ActiveSceneName(), EnumName(miniGame));
        Game().SetMiniGameCompleted(miniGame);
        WaitForScene("Intro");
        Settle();
    }

    static QuestGiver& Giver(const std::string& name = "Painter") { return Stage::Get<QuestGiver>(name); }
    // Easels come first, then Buckets, the order the Pair matchers rely on.
    static std::pair<QuestState, QuestState> States()
    {
        return {Stage::Get<HOQuest>("Easels").GetState(), Stage::Get<HOQuest>("Buckets").GetState()};
    }
    static std::string TextOf(const std::string& object) { return Stage::Get<Text>(object).GetText(); }
    static size_t Panels() { return Stage::Object("Overlay/Quests").Children().size(); }
    static size_t ObjectsShowing() { return World::Get().FindComponents<HiddenObject>().size(); }
    // Empty while no marker is shown, so check it before following it.
    static Ref<SceneObject> HintMarker() { return World::Get().FindObject("hint_marker"); }
};

} // namespace test
