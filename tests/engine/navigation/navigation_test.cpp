/*
 * Checks the walkable floor and the agents on it: sampling, walking, obstacles that come and go,
 * and baking in the background. The fixture builds a room with a hole, a crate and a gate that is
 * switched off at first. Outlines given as text are in pixels of a 1600 by 900 picture, 100 to the
 * unit with y downwards, and lists are in units. Tests then compare places and walking lengths
 * worked out from that geometry.
 */
#include "engine/base/jobs.h"
#include "engine/navigation/nav_mesh.h"
#include "tests/support/stage.h"

namespace test {
namespace {

constexpr Vec3 kRoom{600, 0, 0};
// Tolerance for places expected on the border of the floor, where the result may lie slightly
// inside.
constexpr float kEdge = 0.06F;

/// Asks for the floor before the floor's own creation step has run.
struct EarlyBird : Component {
    void OnCreated() override { found = NavMesh::SamplePosition(Owner().Position(), 10); }
    std::optional<Vec3> found;
};

class Navigation : public Test {
protected:
    Navigation()
    {
        stage.Register<EarlyBird>();
        // The floor spans x -8 to 8 and y -2 to 2 around the room. The hole covers x -1 to 1 from
        // y 1 down past the lower edge, so the way round is above it. The crate blocks x 2 to 4
        // within 0.7 of the middle, and the gate, once active, x 5 to 5.2 over the full height.
        Stage::Load(R"(
            Walker: {position: [594, 0], NavMeshAgent: {speed: 6}}
            Bird: {position: [603, 0.5, -1], EarlyBird: }
            Room:
              position: [600, 0]
              NavMeshSurface: {outlines: [[[-8, -2], [8, 2]]], holes: ["700,350 900,700"]}
              children:
                Crate: {position: [3, 0], NavMeshObstacle: {outline: [[-1, -0.7], [1, 0.7]]}}
                Gate: {active: false, NavMeshObstacle: {outline: "1300,0 1320,900"}})");
    }

    static NavMeshAgent& Walker() { return Stage::Get<NavMeshAgent>("Walker"); }

    /// The length of the walk, every step of which must be on the floor.
    float WalkTo(Vec3 goal)
    {
        EXPECT_TRUE(Walker().SetDestination(goal));
        float length = 0;
        Vec3 last = Walker().Owner().Position();
        // The predicate runs as the stage steps, so it measures as well as decides. The exchange
        // hands back the previous place while storing the new one, and the walk is over when the
        // agent has no path left.
        EXPECT_TRUE(stage.StepUntil([&] {
            const Vec3 position = Walker().Owner().Position();
            length += glm::distance(std::exchange(last, position), position);
            EXPECT_TRUE(NavMesh::SamplePosition(position, 0.01F)) << PrintToString(position);
            return !Walker().HasPath();
        }));
        return length;
    }

    Stage stage;
};

TEST_F(Navigation, SamplingFindsTheNearestFloorEvenDuringCreation)
{
    // The bird is inside the crate, whose upper edge at 0.7 is the nearest floor, and the floor
    // lies at depth 0. Bird stands before Room in the scene, so the query itself has to get the
    // floor ready.
    EXPECT_THAT(Stage::Get<EarlyBird>("Bird").found, Optional(IsNear(kRoom + Vec3(3, 0.7F, 0), kEdge)));
    EXPECT_THAT(NavMesh::SamplePosition(kRoom + Vec3(12, 5, 0), 5.1F), Optional(IsNear(kRoom + Vec3(8, 2, 0), kEdge)));
    // The corner (8, 2) is 4 and 3 away from the first point, a distance of 5 and so just out of
    // reach. The second is above the floor in x and y, but 5 off in depth.
    for (const Vec3 point : {kRoom + Vec3(12, 5, 0), kRoom + Vec3(-5, 0, 5), Vec3(NAN), Vec3(1e30F)})
        EXPECT_FALSE(NavMesh::SamplePosition(point, 4.9F));
    Stage::Object("Room").SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition(kRoom, 10));
}

TEST_F(Navigation, AnAgentTakesTheShortWayRoundHolesAndFacesIt)
{
    // The shortest way bends at (-1, 1), (1, 1) and the crate's corner (4, 0.7): 5.10 + 2 + 3.01 +
    // 3.08 = 13.2.
    EXPECT_NEAR(WalkTo(kRoom + Vec3(7, 0, 0)), 13.2F, 0.1F);
    EXPECT_THAT(Walker().Owner().Position(), IsNear(kRoom + Vec3(7, 0, 0)));
    // The last leg slopes down, yet the agent faces plainly right: it turns to a side and does not
    // tilt along its path.
    EXPECT_THAT(Walker().Owner().Right(), IsNear(kRight));
    EXPECT_NEAR(WalkTo(kRoom + Vec3(-8, 2, 0)), 15.13F, 0.1F);
    EXPECT_THAT(Walker().Owner().Right(), IsNear(-kRight));
}

TEST_F(Navigation, AGateThatShutsInMidWalkStopsTheAgentAsNearAsItCanGet)
{
    const Vec3 goal = kRoom + Vec3(7, -1.5F, 0);
    Walker().SetDestination(goal);
    stage.Step(10);
    Stage::Object("Gate").SetActive(true);
    stage.StepFor(5);
    // The goal is at x 7, behind the gate. The nearest floor on the agent's side is the gate's
    // left edge at x 5, at the height of the goal.
    EXPECT_THAT(Walker().Owner().Position(), IsNear(kRoom + Vec3(5, -1.5F, 0), kEdge));

    Stage::Object("Gate").SetLocalPosition({1, 0, 0});
    stage.Step();
    // The gate now begins at x 6, so the agent gains 1 and stops there. Once it is gone, the
    // remaining way to x 7 is 1 again.
    EXPECT_NEAR(WalkTo(goal), 1, kEdge);
    Stage::Object("Gate").SetActive(false);
    EXPECT_NEAR(WalkTo(goal), 1, kEdge);
}

TEST_F(Navigation, AWarpMovesADisabledAgentAndEnablingSeatsIt)
{
    Walker().SetEnabled(false);
    // A disabled agent may be put off the floor, here 1 past its right edge, and stays there until
    // enabling moves it to the nearest floor.
    Walker().Warp(kRoom + Vec3(9, 0, 0));
    Walker().Warp(Vec3(NAN));
    EXPECT_FALSE(Walker().SetDestination(kRoom));
    EXPECT_THAT(Walker().Owner().Position(), IsNear(kRoom + Vec3(9, 0, 0)));
    Walker().SetEnabled(true);
    EXPECT_THAT(Walker().Owner().Position(), IsNear(kRoom + Vec3(8, 0, 0), kEdge));
    EXPECT_FALSE(Walker().SetDestination(Vec3(INFINITY)));
}

TEST_F(Navigation, ABakeInTheBackgroundDoesNotMissAnObstacleThatCameMeanwhile)
{
    auto& surface = Stage::Get<NavMeshSurface>("Room");
    const Vec3 inGate = kRoom + Vec3(5.1F, 0, 0);
    surface.BakeAsync();
    Stage::Object("Gate").SetActive(true);
    // The gate counts at once, while the bake may still be working from a room without it. The
    // same check after the bake shows that its result did not bring the old floor back.
    EXPECT_FALSE(NavMesh::SamplePosition(inGate, 0.01F));
    Jobs::Get().WaitUntilIdle();
    EXPECT_FALSE(surface.IsBaking());
    EXPECT_FALSE(NavMesh::SamplePosition(inGate, 0.01F));
}

TEST_F(Navigation, NarrowStairsAndLaddersCanBeClimbed)
{
    // The ladder is the outline from 400,260 to 420,50, only 0.2 units wide, and overlaps the
    // upper landing. YAML folds the line break in the first outline into a space, so its points go
    // on as one list.
    Stage::Load(R"(
        House:
          NavMeshSurface:
            outlines:
              - "40,805 800,805 1196,520 1240,520 904,305 380,305 380,245 904,245 1320,522 1570,522 1570,586 1200,586
                 830,868 40,868"
              - "400,260 420,50"
        Walker: {position: [-7, -3.9], NavMeshAgent: {speed: 6}})");
    WalkTo({-3.9F, 3.9F, 0});
    EXPECT_THAT(Walker().Owner().Position(), IsNear(Vec3(-3.9F, 3.9F, 0)));
}

TEST_F(Navigation, OutlinesThatCannotBeUsedAreOneErrorAndNoFloor)
{
    // Three numbers make no pairs and one point makes no area. The last case is a list and so in
    // units, which makes a picture's size in pixels far too big a floor.
    const std::pair<const char*, const char*> cases[] = {
        {"'1,2 3'", "pairs of numbers"}, {"'1,2'", "two points"}, {"[[0, 0], [1600, 900]]", "too large"}};
    for (const auto& [outline, message] : cases) {
        Stage::Load(fmt::format("Floor: {{NavMeshSurface: {{outlines: [{}]}}}}", outline));
        EXPECT_FALSE(NavMesh::SamplePosition({}, 10));
        // Asking again must not report the same fault twice.
        EXPECT_FALSE(NavMesh::SamplePosition({}, 10));
        EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

} // namespace
} // namespace test
