/*
 * Checks figures that move by themselves, one roaming at random over a navigation surface and
 * others going round fixed waypoints, by stepping the stage and comparing where they have been.
 */
#include "engine/render/sprite_renderer.h"
#include "tests/support/stage.h"

namespace test {
namespace {

TEST(MovingFigures, AWandererRoamsAlongItsLineOnTheFloor)
{
    Stage stage;
    Stage::Load(R"(
        Gull: {position: [0, 0.5], AgentMoveToRandomPos2D: {_leftRightOnly: true}, NavMeshAgent: }
        Quay: {NavMeshSurface: {outlines: [[[-2, -1], [2, 1]]]}})");
    // Starts from the gull's own place, so the range holds just points that it has visited. The
    // 3000 frames give random targets time to reach both ends; y must stay at 0.5 although the
    // floor spans -1 to 1.
    Bounds range{Stage::Object("Gull").Position()};
    for (int frame = 0; frame < 3000; ++frame) {
        stage.Step();
        range.Encapsulate(Stage::Object("Gull").Position());
    }
    EXPECT_THAT(range.Min(), IsNear(Vec3(-2, 0.5F, 0)));
    EXPECT_THAT(range.Max(), IsNear(Vec3(2, 0.5F, 0)));
}

TEST(MovingFigures, APatrolGoesRoundFacingItsWayAndStopsWithoutWaypoints)
{
    Stage stage;
    Stage::Load(R"(
        East: {position: [2, 0]}
        West: {position: [-2, 0]}
        Guard: {SpriteRenderer: , PatrolPath2D: {_waypoints: [East, West], _speed: 2, _ease: Linear}}
        Sentry: {PatrolPath2D: {_waypoints: [East], _speed: 2}}
        Idler: {PatrolPath2D: })");
    stage.StepFor(0.5F);
    // A leg of 4 units at speed 2 takes 2 seconds. Samples 2 seconds apart, the first at 0.5, fall
    // on alternate legs and well clear of the turning points.
    for (const auto& [x, isMirrored] : {std::pair(1.0F, false), {-1.0F, true}, {1.0F, false}}) {
        EXPECT_NEAR(Stage::Object("Guard").Position().x, x, 0.1F);
        EXPECT_EQ(Stage::Get<SpriteRenderer>("Guard").FlipX(), isMirrored);
        stage.StepFor(2);
    }
    EXPECT_THAT(Stage::Object("Sentry").Position(), IsNear(Vec3(2, 0, 0)));
}

} // namespace
} // namespace test
