/*
 * Starts the resident scene for tests of scene flow, with a small generated file for each scene:
 * levels hold a level manager, a lamp and a crow, the rest no objects. The constructor starts the
 * stage, so a test body begins in the menu, and the helpers then drive it through game calls,
 * clicks and key presses. Saved state passes from one run to the next through the stage's data
 * folder, which tests can also inspect or fill by hand.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "game/flow/level_load_manager.h"
#include "tests/support/feed.h"
#include "tests/support/game.h"

#include <fstream>

namespace test {

/// The real resident scene, in its menu, with small stand-ins for all other scenes.
class FlowTest : public Test {
protected:
    /// The lamp starts off and the crow on.
    static constexpr const char* kLevel = R"(
  Lamp: {active: false, SaveActive: {guid: lamp}}
  Crow: {SaveActive: {guid: crow}})";

    FlowTest() { Start(); }

    void Start(const std::string& firstScene = "")
    {
        // kLevel begins with a line break and the manager's two-space indent, so the manager, Lamp
        // and Crow become siblings in one YAML map.
        for (const Vesk2Scenes scene : EnumValues<Vesk2Scenes>())
            Stage::AddFile(fmt::format("scenes/{}.yaml", EnumName(scene)),
                           Vesk2::Vesk2ScenesExtensions::IsLevel(scene)
                               ? fmt::format("objects:\n  {}{}", kLevelManager, kLevel)
                               : "objects:");
        stage.Start(firstScene);
        stage.Step();
    }

    void QuitAndStart()
    {
        // Start adds the scene files again, so a scene that a test has replaced is whole in the
        // new run.
        stage.Restart();
        Start();
    }

    static bool IsLampOn() { return Stage::Object("Lamp").IsActiveSelf(); }
    static void LightLamp() { Stage::Object("Lamp").SetActive(true); }

    void Answer(const std::string& button)
    {
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(IsShowing("Popup"));
        stage.Step();
        Feed::Click(stage, Stage::Get<RectTransform>("Popup/" + button + "Button").WorldCenter());
    }

    void LeaveForTheMenu()
    {
        Feed::Press(stage, Key::Escape);
        Answer("Yes");
        EXPECT_EQ(Arrive(stage), "StartMenu");
    }

    void EnterLevel(int index)
    {
        Game().GoToLevel(index);
        Arrive(stage);
    }

    std::string Continue()
    {
        Game().ContinueGame_UE();
        return Arrive(stage);
    }

    bool HasFile(const std::string& name) const { return std::filesystem::exists(stage.DataFolder() / name); }

    void WriteFile(const std::string& name, const std::string& members) const
    {
        // The members are raw JSON without outer braces, such as "lamp": true. The temporary
        // stream closes at the end of the statement, so the file is complete before the game reads
        // it.
        std::ofstream(stage.DataFolder() / name) << R"({"version": 1, "values": {)" << members << "}}";
    }

    Stage stage;
};

} // namespace test
