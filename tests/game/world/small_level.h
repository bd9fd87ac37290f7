#pragma once

#include "tests/support/game.h"
#include "tests/support/interface.h"
#include "tests/support/sound_spy.h"

namespace test {

/// The game on a level of two bare paintings, the shore at the origin and the sea far to its right.
class SmallLevel : public Test {
protected:
    static constexpr Vec3 kStart{-6, -3, 0};
    static constexpr Vec3 kJetty{7, -3, 0};
    static constexpr Vec3 kLanding{294, -3, 0};
    static constexpr Vec3 kPortal{306, -3, 0};

    /// Enters the level afresh and plays its entrance. `extras` are more root objects, as one line of YAML entries.
    void Begin(std::string extras = "");
    /// The same, up to the first frame.
    void BeginEntrance(std::string extras = "");
    /// Quits, starts the game again and continues, up to the level's first frame.
    void QuitAndContinue();
    void WaitForScene(const std::string& name);

    static Vec3 AvatarPosition() { return Stage::Object("Avatar").Position(); }
    /// Moves the avatar there and gives the triggers time to answer.
    void StandAt(Vec3 position);
    /// Presses the mouse on a point of the world.
    static void HoldAt(Vec3 point);

    /// The names of the overhead buttons that show.
    static std::vector<std::string> Buttons();
    /// By the gamepad.
    void PressButton();
    static std::vector<std::string> Notes(const std::string& object = "Journal");
    /// How often the sound has started since this was last asked.
    int TimesHeard(SoundId sound);

    Stage stage;
    /// Every scene but the level and this one is empty.
    Vesk2Scenes realScene = Vesk2Scenes::Max;

private:
    void Launch(const std::string& scene);

    std::string _extras;
    std::optional<SoundSpy> _sounds;
};

} // namespace test
