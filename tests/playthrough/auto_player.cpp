#include "tests/playthrough/auto_player.h"

#include "engine/render/camera.h"
#include "game/quests/hidden_object.h"
#include "game/world/level/level_manager.h"
#include "tests/playthrough/aiming.h"
#include "tests/playthrough/progress.h"
#include "tests/playthrough/solve_piano.h"
#include "tests/playthrough/solve_spot_the_difference.h"
#include "tests/playthrough/solve_stitching.h"
#include "tests/playthrough/solve_turtle_race.h"
#include "tests/playthrough/waiting.h"
#include "tests/playthrough/walking.h"

#include <fmt/ranges.h>

namespace test {
namespace {

using Kind = Chore::Kind;

/// What moves may be out of reach at one moment and not at the next.
constexpr int kMostAttempts = 3;
constexpr size_t kMostStepsInVain = 150;
constexpr size_t kStepsToTell = 8;
/// For what a giver has set going to open the way.
constexpr float kPatienceSeconds = 20;
/// A scene that holds the player off for longer has something to show.
constexpr float kLongSceneSeconds = 8;
/// A wide painting gets a picture for each stretch of this width.
constexpr float kViewWidth = 12;

const std::map<std::string, testing::AssertionResult (*)(Hand&)> kSolvers{{"OneStrokePuzzle", SolveStitching},
                                                                          {"Piano", SolvePiano},
                                                                          {"SpotTheDifference", SolveSpotTheDifference},
                                                                          {"UnDeuxTroisSoleil", SolveTurtleRace}};

std::string Whereabouts()
{
    const Ref<Painting> painting = IsInLevel() ? Vesk2::LevelManager::FindActivePainting() : nullptr;
    if (!painting)
        return SceneName();
    const Vec3 feet = painting->Owner().InverseTransformPoint(Feet());
    return fmt::format("{}/{} at [{:.2f}, {:.2f}]", SceneName(), painting->Owner().Name(), feet.x, feet.y);
}

} // namespace

void AutoPlayer::TakeStep()
{
    AwaitTurn();
    NoteProgress();
    const std::optional<Chore> chore = IsInLevel() ? ChooseOrWait() : std::nullopt;
    if (!chore) {
        _steps.emplace_back("wait");
        return AwaitTurn();
    }

    _steps.push_back(chore->Name());
    const Vec3 from = Feet();
    const testing::AssertionResult done = Do(*chore);
    _attempts.push_back({LastStep(), from, done ? "done" : done.message()});
    AwaitTurn();
    if (_attempts.size() > kMostStepsInVain)
        GiveUp("it goes round in circles");
}

void AutoPlayer::FinishLevel(const std::function<void()>& betweenSteps)
{
    for (TakeStep(); !IsInMenu(); TakeStep())
        if (betweenSteps)
            betweenSteps();
}

std::optional<Chore> AutoPlayer::Choose(const std::vector<Chore>& chores, int mostAttempts) const
{
    const auto attempts = [this](const Chore& chore, Vec3 from) {
        return std::count_if(_attempts.begin(), _attempts.end(), [&, name = chore.Name()](const Attempt& attempt) {
            return attempt.chore == name && CanWalk(from, attempt.from);
        });
    };
    const std::vector<Place> places = chores.empty() ? std::vector<Place>() : ReachablePlaces();
    for (int round = 0; round < mostAttempts; ++round)
        for (const Place& place : places)
            for (const Chore& chore : chores)
                if (IsAt(chore, place) && attempts(chore, place.feet) == round)
                    return place.firstPassage ? Chore{Kind::Press, *place.firstPassage} : chore;
    return std::nullopt;
}

/// None when the level has moved on by itself.
std::optional<Chore> AutoPlayer::ChooseOrWait()
{
    if (std::optional<Chore> chore = Choose(Work(), kMostAttempts))
        return chore;
    const auto hasMovedOn = [this] { return !IsPlayersTurn() || ReadProgress() != _progress; };
    // Leaving is the one step that cannot be taken back, so whatever is under way may finish first.
    const bool hasJustWorked = _attempts.empty();
    if (hasJustWorked && WaitUntil(_hand.GetStage(), hasMovedOn, Exits().empty() ? kPatienceSeconds : 1))
        return std::nullopt;
    if (std::optional<Chore> chore = Choose(Exits(), kMostAttempts))
        return chore;
    if (std::optional<Chore> chore = Choose(Experiments(), 2))
        return chore;
    if (!WaitUntil(_hand.GetStage(), hasMovedOn, kPatienceSeconds))
        GiveUp("nothing that it can reach helps");
    return std::nullopt;
}

testing::AssertionResult AutoPlayer::Do(const Chore& chore)
{
    switch (chore.kind) {
    case Kind::Tap: return Tap(chore.target->Owner());
    case Kind::Press: return UseTrigger(_hand, *chore.target);
    case Kind::Enter: Walk(_hand, SpotsIn(*chore.target, Feet()), [] { return false; }); break;
    case Kind::Visit: break;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AutoPlayer::Tap(const SceneObject& object)
{
    const Ref<HiddenObject> sought = object.GetComponent<HiddenObject>();
    BringIntoView(_hand, object);
    if (!IsPlayersTurn())
        return testing::AssertionFailure() << "the walk to it was interrupted";
    LookAround();
    if (!TapOn(_hand, object))
        return testing::AssertionFailure() << WhatCovers(object);
    if (!WaitUntil(
            _hand.GetStage(), [&sought] { return !sought; }, 3))
        return testing::AssertionFailure() << "it was tapped, but is not picked up";
    return testing::AssertionSuccess();
}

void AutoPlayer::AwaitTurn()
{
    Stage& stage = _hand.GetStage();
    for (;; PlayMinigame()) {
        if (!WaitForTurn(stage, kLongSceneSeconds))
            LookAround();
        if (!IsPlayersTurn() && !WaitForTurn(stage))
            GiveUp("the game does not give control back");
        if (!kSolvers.contains(SceneName()))
            return LookAround();
    }
}

void AutoPlayer::PlayMinigame()
{
    if (_takesShots) {
        Wait(_hand.GetStage(), 2);
        SaveShotOnce(fmt::format("minigame_{}", SceneName()));
    }
    if (const testing::AssertionResult won = kSolvers.at(SceneName())(_hand); !won)
        GiveUp(won.message());
}

void AutoPlayer::NoteProgress()
{
    if (std::vector<std::string> progress = ReadProgress(); progress != _progress) {
        _progress = std::move(progress);
        _attempts.clear();
    }
}

void AutoPlayer::LookAround()
{
    const Ref<Painting> painting = IsInLevel() ? Vesk2::LevelManager::FindActivePainting() : nullptr;
    if (!painting)
        return;
    const float offset = Camera::Main()->Owner().Position().x - painting->Owner().Position().x;
    const long stretch = std::lround(offset / kViewWidth);
    const std::string side =
        stretch == 0 ? "" : fmt::format("_{}{}", stretch < 0 ? "left" : "right", std::abs(stretch));
    SaveShotOnce(fmt::format("{}_{}{}", SceneName(), painting->Owner().Name(), side));
}

void AutoPlayer::SaveShotOnce(const std::string& name)
{
    if (_takesShots && _shots.insert(name).second)
        Stage::SaveShot(name);
}

void AutoPlayer::GiveUp(const std::string& reason) const
{
    const std::string shot = "stuck_" + SceneName();
    Stage::SaveShot(shot);
    std::string report = fmt::format("\nStuck in {}: {}. See shots/{}.png.\n", Whereabouts(), reason, shot);
    const auto lastSteps = std::span(_steps).last(std::min(kStepsToTell, _steps.size()));
    report += fmt::format("Last steps: {}.\n", fmt::join(lastSteps, ", "));
    for (const std::vector<Chore>& chores : {Work(), Exits()}) {
        for (const Chore& chore : chores) {
            const auto attempt = std::find_if(_attempts.rbegin(), _attempts.rend(),
                                              [&chore](const Attempt& each) { return each.chore == chore.Name(); });
            report += fmt::format("To do: {} ({}).\n", chore.Name(),
                                  attempt == _attempts.rend() ? "no way leads there" : attempt->outcome);
        }
    }
    std::set<std::string> failures;
    for (const Attempt& attempt : _attempts)
        if (attempt.outcome != "done")
            failures.insert(fmt::format("Failed: {} ({}).\n", attempt.chore, attempt.outcome));
    throw std::runtime_error(fmt::format("{}{}The level as it stands:\n  {}\n", report, fmt::join(failures, ""),
                                         fmt::join(ReadProgress(), "\n  ")));
}

} // namespace test
