/*
 * Plays by repeating one cycle: wait for control, read the progress, choose a chore, carry it out
 * and record the attempt. The record of attempts is what steers the choice, since a chore tried
 * often from one place gives way to others, and it is wiped whenever the progress shows a state
 * not seen before. Minigames are played inside the wait for control, so the choosing code never
 * meets one. Every dead end leads to the same exception, which reports the place, the obstacles
 * and the last steps.
 */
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
// A passage on the way to a chore is recorded under the passage's own name, so Choose does not
// count it against the chore behind it and could take it again and again. This bound ends such a
// loop.
constexpr size_t kMostStepsInVain = 150;
constexpr size_t kStepsToTell = 8;
/// For what a giver has set going to open the way.
constexpr float kPatienceSeconds = 20;
/// A scene that holds the player off for longer has something to show.
constexpr float kLongSceneSeconds = 8;
/// A wide painting gets a picture for each stretch of this width.
constexpr float kViewWidth = 12;

// Keyed by scene name. A scene listed here is played by its solver whenever it is the player's
// turn in it; any other is left to the chores.
const std::map<std::string, testing::AssertionResult (*)(Hand&)> kSolvers{{"OneStrokePuzzle", SolveStitching},
                                                                          {"Piano", SolvePiano},
                                                                          {"SpotTheDifference", SolveSpotTheDifference},
                                                                          {"UnDeuxTroisSoleil", SolveTurtleRace}};

std::string Whereabouts()
{
    const Ref<Painting> painting = IsInLevel() ? Vesk2::LevelManager::FindActivePainting() : nullptr;
    if (!painting)
        return SceneName();
    // Relative to the painting, so the numbers can be compared with positions inside it.
    const Vec3 feet = painting->Owner().InverseTransformPoint(Feet());
    return fmt::format("{}/{} at [{:.2f}, {:.2f}]", SceneName(), painting->Owner().Name(), feet.x, feet.y);
}

} // namespace

void AutoPlayer::TakeStep()
{
    StartStep();
    AwaitTurn();
}

void AutoPlayer::StartStep()
{
    AwaitTurn();
    // Only a state never seen before clears the attempts. Going back to an earlier one does not,
    // or two chores that undo each other could alternate for ever.
    if (_statesSeen.insert(ReadProgress()).second)
        _attempts.clear();
    if (_attempts.size() > kMostStepsInVain)
        GiveUp("it goes round in circles");

    const std::optional<Chore> chore = IsInLevel() ? ChooseOrWait() : std::nullopt;
    // The feet are noted before the chore moves them, because Choose counts attempts by the place
    // they were started from. A wait is recorded too, and so counts toward the limit above.
    Attempt attempt{chore ? chore->Name() : "wait", chore ? Feet() : Vec3(0), ""};
    _steps.push_back(attempt.chore);
    if (chore)
        attempt.failure = Do(*chore).message();
    _attempts.push_back(std::move(attempt));
}

void AutoPlayer::FinishLevel(const std::function<void()>& betweenSteps)
{
    for (TakeStep(); !IsInMenu(); TakeStep())
        if (betweenSteps)
            betweenSteps();
}

std::optional<Chore> AutoPlayer::Choose(const std::vector<Chore>& chores, int mostAttempts) const
{
    // Attempts count for a place if one can walk from it to where they began, so standing a little
    // to the side does not make a chore new again.
    const auto attempts = [this](const Chore& chore, Vec3 from) {
        return std::count_if(_attempts.begin(), _attempts.end(), [&, name = chore.Name()](const Attempt& attempt) {
            return attempt.chore == name && CanWalk(from, attempt.from);
        });
    };
    const std::vector<Place> places = chores.empty() ? std::vector<Place>() : ReachablePlaces();
    // Fewest attempts come first, then the nearest place. With three allowed, a chore never tried
    // in a far painting goes before one tried once right here, and a chore tried three times from
    // a place is no longer chosen from it. For a place behind a passage the answer is the first
    // passage toward it, so a long way is taken one step at a time and chosen anew after each.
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
    const std::vector<Chore> work = Work();
    if (std::optional<Chore> chore = Choose(work, kMostAttempts))
        return chore;
    const auto movesOn = [this] {
        // StartStep has already entered the present state among those seen, so only a really new
        // one ends the wait.
        const auto hasMovedOn = [this] { return !IsPlayersTurn() || !_statesSeen.contains(ReadProgress()); };
        return WaitUntil(_hand.GetStage(), hasMovedOn, kPatienceSeconds);
    };
    // Done means that no work is left and an exit is open. Work that is empty without an exit
    // suggests that something is still to come.
    const bool isDone = work.empty() && !Exits().empty();
    // Waiting comes before the doubtful chores, but only while nothing has been tried in this
    // state; otherwise each further step would cost the full patience again.
    if (!isDone && _attempts.empty() && movesOn())
        return std::nullopt;

    // Leaving is the one step that cannot be taken back, so with work left it comes last.
    const std::pair<std::vector<Chore>, int> resorts[]{{isDone ? Exits() : std::vector<Chore>(), kMostAttempts},
                                                       {AuthoredButtons(), kMostAttempts},
                                                       {OtherHotspotsAndZones(), 1},
                                                       {Exits(), kMostAttempts}};
    // The first entry is empty unless the level is done, and then the exits go before the authored
    // buttons. The remaining hotspots and zones get a single try from each place.
    for (const auto& [chores, mostAttempts] : resorts)
        if (std::optional<Chore> chore = Choose(chores, mostAttempts))
            return chore;
    if (!movesOn())
        GiveUp("nothing that it can reach helps");
    return std::nullopt;
}

testing::AssertionResult AutoPlayer::Do(const Chore& chore)
{
    switch (chore.kind) {
    case Kind::Tap: return Tap(chore.target->Owner());
    case Kind::Press: return UseTrigger(_hand, *chore.target);
    // The condition never holds, so it does not cut the walk short. How the walk ends is not
    // reported as a failure.
    case Kind::Enter: Walk(_hand, SpotsIn(*chore.target, Feet()), [] { return false; }); break;
    // Choose returns a chore itself only when it can be done without a passage, so the player is
    // already in the painting.
    case Kind::Visit: break;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AutoPlayer::Tap(const SceneObject& object)
{
    // Taken before the tap, since being picked up is recognised by this reference becoming empty.
    // For a giver it is empty from the start, and the last wait below is over at once.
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
    // The body runs before the first PlayMinigame and again after each one, so the method returns
    // only when the player has the turn in a scene without a solver.
    for (;; PlayMinigame()) {
        // The first wait is short and only decides whether a long scene deserves a picture; the
        // second one decides whether the game is stuck.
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

void AutoPlayer::LookAround()
{
    const Ref<Painting> painting = IsInLevel() ? Vesk2::LevelManager::FindActivePainting() : nullptr;
    if (!painting)
        return;
    const float offset = Camera::Main()->Owner().Position().x - painting->Owner().Position().x;
    // Rounded to the nearest stretch: an offset of 5 gives 0 and no suffix, 7 gives "_right1", and
    // -20 gives "_left2".
    const long stretch = std::lround(offset / kViewWidth);
    const std::string side =
        stretch == 0 ? "" : fmt::format("_{}{}", stretch < 0 ? "left" : "right", std::abs(stretch));
    SaveShotOnce(fmt::format("{}_{}{}", SceneName(), painting->Owner().Name(), side));
}

void AutoPlayer::SaveShotOnce(const std::string& name)
{
    // While pictures are off the name is not entered, so it can still be taken once they are
    // turned on.
    if (_takesShots && _shots.insert(name).second)
        Stage::SaveShot(name);
}

void AutoPlayer::GiveUp(const std::string& reason) const
{
    const std::string shot = "stuck_" + SceneName();
    Stage::SaveShot(shot);

    // Every open chore starts out as unreachable, and the attempts then overwrite that. A later
    // attempt replaces an earlier one of the same name, and one that was carried out is listed
    // only if its chore is still open.
    std::map<std::string, std::string> obstacles;
    for (const std::vector<Chore>& chores : {Work(), Exits()})
        for (const Chore& chore : chores)
            obstacles[chore.Name()] = "no way leads there";
    for (const Attempt& attempt : _attempts)
        if (!attempt.failure.empty() || obstacles.contains(attempt.chore))
            obstacles[attempt.chore] = attempt.failure.empty() ? "nothing comes of it" : attempt.failure;

    std::string report = fmt::format("\nStuck in {}: {}. See shots/{}.png.\n", Whereabouts(), reason, shot);
    for (const auto& [chore, obstacle] : obstacles)
        report += fmt::format("Cannot {}: {}.\n", chore, obstacle);
    if (Exits().empty())
        report += "No exit is open.\n";
    // The span may not be asked for more than it holds, and there may be fewer than eight steps,
    // or none if the very first wait fails.
    const auto lastSteps = std::span(_steps).last(std::min(kStepsToTell, _steps.size()));
    throw std::runtime_error(fmt::format("{}Last steps: {}.\nThe level as it stands:\n  {}\n", report,
                                         fmt::join(lastSteps, ", "), fmt::join(ReadProgress(), "\n  ")));
}

} // namespace test
