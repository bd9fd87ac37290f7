/*
 * Sews each puzzle in a single drag along a path that uses every seam exactly once. FindStroke
 * works the path out from the neighbours of the holes, StitchPuzzle turns it into screen points,
 * and SolveStitching repeats this until no new puzzle comes.
 */
#include "tests/playthrough/solve_stitching.h"

#include "minigames/stitching/one_stroke_puzzle.h"

#include <set>

namespace test {
namespace {

/// Long enough for the loading screen and the braces to have gone.
constexpr float kIntroSeconds = 2;

Ref<OneStrokePuzzle> CurrentPuzzle()
{
    return World::Get().FindComponent<OneStrokePuzzle>();
}

bool IsStitching()
{
    return World::Get().ActiveSceneName() == "OneStrokePuzzle";
}

/// Walks on until it is stuck and notes the holes on the way back, so that every detour is spliced in.
void Walk(int hole, std::vector<std::set<int>>& seams, std::vector<int>& stroke)
{
    // For seams 0-1 and 1-2 from hole 0, it walks to 2 and notes 2, 1, 0. The stroke comes out
    // backwards, which sews the same seams.
    while (!seams.at(hole).empty()) {
        const int next = seams[hole].extract(seams[hole].begin()).value();
        // Both ends list the seam, so it must go from both, or it would be sewn again on the way
        // back.
        seams.at(next).erase(hole);
        Walk(next, seams, stroke);
    }
    stroke.push_back(hole);
}

} // namespace

std::vector<int> FindStroke(const OneStrokePuzzle& puzzle)
{
    std::vector<std::set<int>> seams;
    std::vector<int> oddHoles;
    size_t seamEnds = 0;
    for (const Ref<Node>& node : puzzle.Nodes()) {
        if (node->neighboursIndex.size() % 2 == 1)
            oddHoles.push_back(static_cast<int>(seams.size()));
        seams.emplace_back(node->neighboursIndex.begin(), node->neighboursIndex.end());
        seamEnds += node->neighboursIndex.size();
    }
    std::vector<int> stroke;
    // With two odd holes, a single stroke has to start at one of them.
    Walk(oddHoles.empty() ? 0 : oddHoles.front(), seams, stroke);
    // The length shows whether all seams were reached: two seams have four ends, and their stroke
    // visits 4 / 2 + 1 = 3 holes. Seams apart from the rest leave it short.
    return oddHoles.size() <= 2 && stroke.size() == seamEnds / 2 + 1 ? stroke : std::vector<int>();
}

void StitchPuzzle(Hand& hand)
{
    const OneStrokePuzzle& puzzle = *CurrentPuzzle();
    std::vector<Vec2> points;
    for (const int hole : FindStroke(puzzle))
        points.push_back(ScreenPointOf(puzzle.Nodes()[hole]->Owner().Position()));

    // Throws when the stroke is empty, before anything is pressed.
    hand.MoveTo(points.at(0));
    hand.Press();
    for (const Vec2 point : points)
        hand.MoveTo(point);
    hand.Release();
    hand.Step(2);
}

testing::AssertionResult SolveStitching(Hand& hand)
{
    Stage& stage = hand.GetStage();
    if (!stage.StepUntil(IsStitching))
        return testing::AssertionFailure() << "the stitching scene did not load";
    stage.StepFor(kIntroSeconds);

    // Each win but the last replaces the puzzle.
    for (Ref<OneStrokePuzzle> stitched; !stitched;) {
        // The reference goes empty when its puzzle is destroyed, and the loop goes on. One that
        // remains is the last or was not won, which the wait below tells apart.
        stitched = CurrentPuzzle();
        StitchPuzzle(hand);
    }
    if (!stage.StepUntil([] { return !IsStitching(); }))
        return testing::AssertionFailure() << "stuck at " << CurrentPuzzle()->Owner().Name();
    return testing::AssertionSuccess();
}

} // namespace test
