/*
 * Sews one-stroke puzzles with a simulated mouse and finger, and checks the holes, threads,
 * needle, sounds and scene changes. A puzzle is a graph: holes list their neighbours by index, and
 * the stroke must use each seam once. Tests enter at a chosen difficulty, some with a small graph
 * put in place of the first puzzle, then drag over holes and read the result from the live puzzle.
 * Winning destroys that puzzle and brings the next, so helpers look it up anew on each call, and a
 * Ref kept from before turns false.
 */
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene_loader.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"
#include "minigames/stitching/one_stroke_puzzle.h"
#include "tests/playthrough/solve_stitching.h"
#include "tests/support/interface.h"
#include "tests/support/sound_spy.h"

#include <glm/gtx/closest_point.hpp>

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Vesk2::GameManager;

// Valid difficulties run from 0 to 15, so this number itself is the first one too high. The lesson
// is entered with -1.
constexpr int kDifficulties = 16;

/// Three holes in a row, and a fourth above the middle one that makes a triangle with the last.
constexpr const char* kFlag = R"(
template: templates/stitching/puzzle
OneStrokePuzzle: {_nodes: [A, B, C, D]}
children:
  A: {template: templates/stitching/hole, position: [-3, 0], with: {to: [1]}}
  B: {template: templates/stitching/hole, position: [0, 0], with: {to: [0, 2, 3]}}
  C: {template: templates/stitching/hole, position: [3, 0], with: {to: [1, 3]}}
  D: {template: templates/stitching/hole, position: [0, 2.5], with: {to: [1, 2]}}
)";

class Stitching : public testing::Test {
protected:
    Stitching() { stage.Start("StartMenu"); }

    void Enter(int difficulty)
    {
        // Set before the load, because the scene chooses its set of puzzles while it starts.
        GameManager::instance()->SetCurrentOspNiveau(difficulty);
        ASSERT_TRUE(SceneLoader::Get().LoadNow("OneStrokePuzzle"));
        stage.StepFor(2);
    }

    void EnterWithFirstPuzzle(const std::string& text)
    {
        Stage::AddFile("templates/stitching/puzzles/sail.yaml", text);
        Enter(0);
    }

    static OneStrokePuzzle& Puzzle() { return *World::Get().FindComponent<OneStrokePuzzle>(); }
    static Vec3 Hole(int index) { return Puzzle().Nodes().at(index)->Owner().Position(); }
    static bool IsShowing(const std::string& name) { return Stage::Object(name).IsActiveSelf(); }

    /// The holes that are patched.
    static std::vector<int> Patched()
    {
        // Indices come out in ascending order whatever the order of sewing, so the direction of a
        // stroke has to be read from the thread's positions instead.
        std::vector<int> patched;
        for (int i = 0; i < std::ssize(Puzzle().Nodes()); ++i)
            if (const Ref<Node> node = Puzzle().Nodes()[i];
                node->GetComponent<SpriteRenderer>()->GetSprite() == node->patchedTexture)
                patched.push_back(i);
        return patched;
    }

    /// Leaves the hand pressed.
    static void Drag(Hand& hand, const std::vector<Vec3>& points)
    {
        hand.MoveTo(ScreenPointOf(points.front()));
        hand.Press();
        for (const Vec3 point : points)
            hand.MoveTo(ScreenPointOf(point));
        hand.Step();
    }

    static void ExpectFair(const OneStrokePuzzle& puzzle)
    {
        // A fast drag sews the holes it crosses, so a third hole too near a seam could be caught
        // on the way. With a seam from (-3, 0) to (3, 0), a hole at (0, 1) is 1 away from its
        // nearest point (0, 0) and fails.
        constexpr float kClearance = 1.1F;
        const int count = static_cast<int>(puzzle.Nodes().size());
        for (int from = 0; from < count; ++from) {
            for (const int to : puzzle.Nodes()[from]->neighboursIndex) {
                EXPECT_THAT(puzzle.Nodes()[to]->neighboursIndex, Contains(from).Times(1));
                for (int other = 0; other < count; ++other) {
                    const Vec3 nearest = glm::closestPointOnLine(Hole(other), Hole(from), Hole(to));
                    EXPECT_TRUE(other == from || other == to || glm::distance(nearest, Hole(other)) > kClearance)
                        << "hole " << other << " lies near the seam " << from << "-" << to;
                }
            }
        }
    }

    /// Whether two pictures' boxes overlap in the plane of the cloth.
    static bool Overlaps(const Renderer& part, const Bounds& other)
    {
        // Boxes overlap when their centres are closer than the sum of the half sizes on both axes.
        // Edges that just touch do not count: half widths of 1 and 1 with centres 2 apart give 2 <
        // 2, which is false.
        const Bounds bounds = part.WorldBounds();
        return glm::all(
            glm::lessThan(Vec2(glm::abs(bounds.center - other.center)), Vec2(bounds.extents + other.extents)));
    }

    /// At its largest, the tick that praises the last win leaves the next puzzle in view.
    void ExpectTheTickBeside(const OneStrokePuzzle& next)
    {
        stage.StepFor(0.1F);
        Stage::SaveShot("stitching_praise");
        const Bounds tick = Stage::Get<SpriteRenderer>("Praise").WorldBounds();
        for (const Ref<Node>& hole : next.Nodes())
            EXPECT_FALSE(Overlaps(*hole->GetComponent<SpriteRenderer>(), tick)) << hole->Owner().Name();
        for (const Ref<LineRenderer>& seam : next.PuzzleLines())
            EXPECT_FALSE(Overlaps(*seam, tick)) << seam->Owner().Name();
    }

    /// The whole picture of the resting needle, thread and all, keeps off every hole's picture and off the circle
    /// that a press must land in.
    static void ExpectTheNeedleClearOf(const OneStrokePuzzle& puzzle)
    {
        const Bounds needle = Stage::Get<SpriteRenderer>("Needle").WorldBounds();
        for (const Ref<Node>& hole : puzzle.Nodes()) {
            const Vec2 centre = hole->Owner().Position();
            // Clamping the hole's centre to the needle's box gives the box's nearest point. For a
            // box from (4, -1) to (6, 1) and a hole at (3, 0) that is (4, 0). If this point is
            // outside a circle around the centre, so is the rest of the box.
            const Vec2 nearest = glm::clamp(centre, Vec2(needle.Min()), Vec2(needle.Max()));
            EXPECT_FALSE(hole->GetComponent<CircleCollider2D>()->OverlapPoint(nearest)) << hole->Owner().Name();
            for (const Ref<SpriteRenderer>& picture : hole->Owner().GetComponentsInChildren<SpriteRenderer>())
                EXPECT_FALSE(Overlaps(*picture, needle)) << picture->Owner().Path();
        }
    }

    // Declared before the hands, which are built from it; members are initialised in this order.
    Stage stage;
    MouseHand mouse{stage};
    TouchHand finger{stage};
};

TEST_F(Stitching, EveryPuzzleIsSymmetricClearOfTheNeedleAndCanBeSewn)
{
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        Enter(difficulty);
        int sewn = 0;
        // The reset button shows as long as there is a puzzle to sew. The cap ends a set that
        // never finishes: it leaves with sewn at 4, which the check after the loop refuses.
        for (; IsShowing("Reset Button") && sewn <= 3; ++sewn) {
            SCOPED_TRACE(Puzzle().Owner().Name());
            ExpectFair(Puzzle());
            ExpectTheNeedleClearOf(Puzzle());
            ASSERT_THAT(FindStroke(Puzzle()), testing::Not(IsEmpty()));
            StitchPuzzle(mouse);
            if (IsShowing("Reset Button"))
                ExpectTheTickBeside(Puzzle());
        }
        EXPECT_THAT(sewn, testing::AnyOf(2, 3)) << "difficulty " << difficulty;
    }
}

TEST_F(Stitching, AFingerSewsASetAndTheGameGoesBackAfterTheOutro)
{
    SoundSpy sounds;
    Enter(-1);
    Stage::SaveShot("stitching_lesson");

    ASSERT_TRUE(SolveStitching(finger));

    EXPECT_EQ(World::Get().ActiveSceneName(), "StartMenu");
    using namespace SoundEventIds;
    EXPECT_THAT(sounds.Take(), testing::AllOf(Contains(UI_Stitching_UI_Stitching_Intro).Times(1),
                                              Contains(UI_Stitching_UI_Stitching_Node).Times(3 + 6),
                                              Contains(UI_UI_Quest_Fulfill).Times(2),
                                              Contains(UI_Stitching_UI_Stitching_Outro).Times(1)));
}

TEST_F(Stitching, TheNeedleStaysOnTheClothWhenThePointerLeavesTheWindow)
{
    EnterWithFirstPuzzle(kFlag);
    Drag(mouse, {Hole(0)});
    // A point outside the window: the needle must stop at the edge of the cloth, and the release
    // out there must still end the drag.
    mouse.MoveTo({-300, 1000});
    mouse.Step(2);
    mouse.Release();
    const Vec3 needle = Stage::Object("Needle").Position();
    EXPECT_THAT(needle, IsNear(Vec3(-7, 3.5F, 0)));
    EXPECT_THAT(Puzzle().PlayerLines().back()->GetPosition(1), IsNear(needle)) << "the thread ends at the needle";

    mouse.MoveTo(ScreenPointOf(Hole(1)));
    mouse.Step(2);
    EXPECT_THAT(Stage::Object("Needle").Position(), IsNear(needle)) << "the release outside ended the drag";
    EXPECT_THAT(Patched(), ElementsAre(0));
}

TEST_F(Stitching, TooHighADifficultyPlaysTheFirstSetAndTheDebugKeySkips)
{
    Enter(kDifficulties);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("OUT OF NIVEAUS")));
    EXPECT_EQ(GameManager::instance()->CurrentOspNiveau(), 0);

    // The order matters: with debugging off the key must leave the first puzzle with its 3 holes,
    // and only then may it skip to the next, which has 5.
    for (const bool isDebugging : {false, true}) {
        GlobalGameSettings::Instance().EnableKeyboardDebug = isDebugging;
        Feed::Press(stage, Key::Q);
        EXPECT_EQ(Puzzle().Nodes().size(), isDebugging ? 5 : 3);
    }
}

TEST_F(Stitching, StrangersAndSewnSeamsAreRefused)
{
    EnterWithFirstPuzzle(kFlag);

    Drag(mouse, {Hole(0), Hole(3)});
    EXPECT_THAT(Patched(), ElementsAre(0));
    EXPECT_THAT(stage.Log().TakeInfos(), Contains("triggered node isn’t a neighbour of current node"));
    mouse.Release();

    // The stroke outlives the release and still ends at hole 0, so pressing hole 1 sews seam 0-1.
    // Going back to hole 0 would use that seam again and is refused. What remains is one sewn line
    // and the loose thread from hole 1 to the needle.
    Drag(mouse, {Hole(1), Hole(0), Hole(1), {1, -2, 0}});
    stage.StepFor(1);
    ASSERT_EQ(Puzzle().PlayerLines().size(), 2);
    EXPECT_EQ(Puzzle().PlayerLines()[0]->Positions(), (std::vector{Hole(0), Hole(1)}));
    EXPECT_LT(glm::distance(Puzzle().PlayerLines()[1]->GetPosition(1), Vec3(1, -2, 0)), 0.01F);
    EXPECT_EQ(Puzzle().PlayerLines()[1]->SortingOrder(), 4);
    EXPECT_EQ(Puzzle().Nodes()[1]->Owner().LocalScale(), Vec3(1));
}

TEST_F(Stitching, AFastDragSewsTheHolesItCrossesButANewPressDoesNot)
{
    EnterWithFirstPuzzle(kFlag);

    // The straight way between these two taps crosses three holes, but a jump between presses is
    // not a drag.
    finger.Tap(ScreenPointOf(Vec3(5, 0, 0)));
    finger.Tap(ScreenPointOf(Vec3(-5, 0, 0)));
    EXPECT_THAT(Patched(), IsEmpty());

    // Passes about 0.08 above hole 2 at x = 3 and 0.11 below hole 1 at x = 0, then stops short of
    // hole 0 at x = -3. The pointer rests on neither hole, so both must be found along its path.
    Drag(finger, {{5, 0.2F, 0}, {-1.5F, -0.2F, 0}});
    EXPECT_THAT(Patched(), ElementsAre(1, 2));
    EXPECT_EQ(Puzzle().PlayerLines().front()->Positions(), (std::vector{Hole(2), Hole(1)}));
}

TEST_F(Stitching, UndoAndResetLeadOutOfADeadEnd)
{
    for (Hand* hand : std::initializer_list<Hand*>{&mouse, &finger}) {
        EnterWithFirstPuzzle(kFlag);
        const Vec3 rest = Stage::Object("Needle").Position();
        EXPECT_FALSE(IsShowing("Undo Button"));

        // Hole 0 has a single seam, so reaching it from hole 1 leaves no way on while three seams
        // are still open. On release the loose thread goes back to hole 0.
        Drag(*hand, {Hole(1), Hole(0), {-3, -2, 0}});
        hand->Release();
        EXPECT_LT(glm::distance(Puzzle().PlayerLines().back()->GetPosition(1), Hole(0)), 0.01F);
        EXPECT_GT(Stage::Object("Undo Button").LocalScale().x, 1);

        // The first undo takes back hole 0. The second finds only the starting hole, which stays
        // patched with a thread of no length.
        for (int i = 0; i < 2; ++i) {
            hand->Tap(ScreenPointOf("Undo Button"));
            hand->Step();
            EXPECT_THAT(Patched(), ElementsAre(1));
            ASSERT_EQ(Puzzle().PlayerLines().size(), 1);
            EXPECT_EQ(Puzzle().PlayerLines()[0]->Positions(), (std::vector{Hole(1), Hole(1)}));
        }

        Drag(*hand, {Hole(0)});
        hand->Release();
        EXPECT_THAT(Patched(), ElementsAre(0, 1));
        hand->Tap(ScreenPointOf("Reset Button"));
        hand->Step();
        EXPECT_THAT(Patched(), IsEmpty());
        EXPECT_EQ(Stage::Object("Needle").Position(), rest) << "where every puzzle is checked to leave it clear";

        const Ref<OneStrokePuzzle> first = Puzzle();
        // Holes 0 and 1 have one and three seams, the others two, so a full stroke must run
        // between 0 and 1. This one sews 0-1, 1-3, 3-2 and 2-1.
        Drag(*hand, {Hole(0), Hole(1), Hole(3), Hole(2), Hole(1)});
        EXPECT_FALSE(first);

        // The next puzzle has a hole just there, and waits for a new press.
        hand->MoveTo(ScreenPointOf(Hole(0)));
        hand->Release();
        EXPECT_THAT(Patched(), IsEmpty());
    }
}

TEST_F(Stitching, NothingIsSewnBehindAPopup)
{
    EnterWithFirstPuzzle(kFlag);
    const Vec3 needle = Stage::Object("Needle").Position();
    Feed::Press(stage, Key::Escape);
    Drag(mouse, {Hole(0), Hole(1)});
    mouse.Release();
    ClickOn(stage, "NoButton");
    EXPECT_EQ(Stage::Object("Needle").Position(), needle);
    EXPECT_THAT(Patched(), IsEmpty());

    // The same drag as behind the popup now sews, which shows that the popup was what held it
    // back.
    Drag(mouse, {Hole(0), Hole(1)});
    EXPECT_THAT(Patched(), ElementsAre(0, 1));
}

TEST_F(Stitching, FaultyGraphsAreRepaired)
{
    // Neighbours are given as positions in _nodes, and position 1 is empty. Dropping it makes C
    // number 1 and D number 2. In A's list, 1 goes with the empty place, 2 and 3 become 1 and 2,
    // and -1 and 4 are out of range.
    EnterWithFirstPuzzle(R"(
template: templates/stitching/puzzle
OneStrokePuzzle: {_nodes: [A, ~, C, D]}
children:
  D: {template: templates/stitching/hole, position: [0, 2], with: {to: [2]}}
  A: {template: templates/stitching/hole, position: [-3, 0], with: {to: [1, 2, 3, -1, 4]}}
  C: {template: templates/stitching/hole, position: [3, 0], with: {to: [0, 1]}}
  Stray: {template: templates/stitching/hole, position: [0, -2], with: {to: []}}
)");
    EXPECT_THAT(Puzzle().Nodes()[0]->neighboursIndex, ElementsAre(1, 2));
    EXPECT_EQ(Puzzle().Owner().Children()[2]->Name(), "Node 2");
    // The larger end's list decides what is drawn: 1-0 and 2-1, with two renderers for each seam.
    ASSERT_EQ(Puzzle().PuzzleLines().size(), 4);
    EXPECT_EQ(Puzzle().PuzzleLines()[2]->Owner().Name(), "Line 2-1 Mask");

    // No puzzle has been built with this one.
    Drag(mouse, {Stage::Object("Stray").Position()});
    EXPECT_THAT(Patched(), IsEmpty());

    // Only the smaller end lists this one, so it is no seam.
    Drag(mouse, {Hole(0), Hole(2)});
    EXPECT_THAT(Patched(), ElementsAre(0));

    // Removal renumbers once more: C becomes 0 and loses its link to A, while D becomes 1 and
    // points at 0. The removed hole is the one the stroke began at, so Reset() then runs without
    // it.
    Puzzle().RemoveNode(Puzzle().Nodes()[0]);
    EXPECT_THAT(Puzzle().Nodes()[1]->neighboursIndex, ElementsAre(0));
    EXPECT_THAT(Puzzle().Nodes()[0]->neighboursIndex, IsEmpty());
    Puzzle().Reset();
}

TEST_F(Stitching, APuzzleIsBuiltWithoutTheNodesThatItHasLostAndCanStillBeWon)
{
    EnterWithFirstPuzzle(R"(
template: templates/stitching/puzzle
OneStrokePuzzle: {_nodes: [A, ~, B, ~, C]}
children:
  A: {template: templates/stitching/hole, position: [-3, 0], with: {to: [2, 3]}}
  B: {template: templates/stitching/hole, position: [0, 0], with: {to: [0, 3, 4]}}
  C: {template: templates/stitching/hole, position: [3, 0], with: {to: [2, 3]}}
)");
    const Ref<OneStrokePuzzle> puzzle = Puzzle();
    // One error covers both empty places and names the puzzle by its path.
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr(puzzle->Path()), HasSubstr("no longer exist"))));
    // Seams A-B and B-C remain, each with two renderers; the entries for the empty position 3 are
    // dropped.
    EXPECT_EQ(puzzle->PuzzleLines().size(), 4);
    Drag(mouse, {Hole(0), Hole(1), Hole(3)});
    EXPECT_FALSE(puzzle);
}

TEST_F(Stitching, TheThreadSoundsOnlyWhileTheNeedleMoves)
{
    Enter(kDifficulties - 1);
    Drag(mouse, {Hole(1), Hole(0), Hole(3), Hole(1), Hole(2), Hole(5), {2, -1, 0}});
    SoundSpy sounds;
    // Rests, then moves the needle a tenth of a unit and tells whether any sound started. After
    // 0.05 seconds none may start; after 0.5 seconds the thread must be heard anew. The spy is
    // made after the long drag, so that drag's sounds are not counted.
    const auto restartsAfterResting = [&](float seconds, float x) {
        stage.StepFor(seconds);
        mouse.MoveTo(ScreenPointOf(Vec3(x, -1, 0)));
        return !sounds.Take().empty();
    };

    EXPECT_FALSE(restartsAfterResting(0.05F, 1.9F));
    EXPECT_TRUE(restartsAfterResting(0.5F, 1.8F));
    Stage::SaveShot("stitching");
}

} // namespace
} // namespace test
