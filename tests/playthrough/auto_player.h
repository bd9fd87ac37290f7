#pragma once

#include "tests/playthrough/chores.h"
#include "tests/playthrough/hand.h"

#include <map>
#include <set>

namespace test {

/// Plays any level. It reads the scene to choose and to aim, and acts only through its hand.
/// It holds nothing of the scene between steps, so a test may quit and continue there.
class AutoPlayer {
public:
    explicit AutoPlayer(Hand& hand) : _hand(hand) {}

    /// From now on it saves a picture of each painting and minigame as it first sees it.
    void TakeShots() { _takesShots = true; }

    /// Takes one passage, taps one giver or object, mends one tear or takes the exit, plays the minigame that this may
    /// start, and waits for its next turn. When it is stuck it saves a picture, and throws where and why.
    void TakeStep();
    /// The same without the wait, so that what the step has set off is still under way.
    void StartStep();
    /// Takes steps until the menu shows. `betweenSteps` runs after each but the last.
    void FinishLevel(const std::function<void()>& betweenSteps = nullptr);

    /// What it did last, such as "tap Dunes/Easel1".
    const std::string& LastStep() const { return _steps.back(); }

private:
    /// A chore that has not helped since the level was last in a new state.
    struct Attempt {
        std::string chore;
        Vec3 from{};
        /// Empty when it was carried out.
        std::string failure;
    };

    /// The next chore toward one of these, the nearest first, passing over those that were attempted that often.
    std::optional<Chore> Choose(const std::vector<Chore>& chores, int mostAttempts) const;
    std::optional<Chore> ChooseOrWait();
    testing::AssertionResult Do(const Chore& chore);
    testing::AssertionResult Tap(const SceneObject& object);
    void AwaitTurn();
    void PlayMinigame();

    void LookAround();
    void SaveShotOnce(const std::string& name);
    [[noreturn]] void GiveUp(const std::string& reason) const;

    Hand& _hand;
    bool _takesShots = false;
    std::set<std::string> _shots;
    std::vector<std::string> _steps;
    std::set<std::vector<std::string>> _statesSeen;
    std::vector<Attempt> _attempts;
};

} // namespace test
