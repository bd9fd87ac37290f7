/*
 * Checks trigger contacts, shape queries, pushed bodies and casts, in 2D and 3D. The contact tests
 * run once per kit of component names, so both kinds of physics must give the same journal of
 * enters and exits. The remaining tests load one scene each and compare distances and points that
 * follow from the shapes' sizes.
 */
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "tests/support/stage.h"

namespace test {
namespace {

/// Notes its contacts in the scene's one journal.
struct Feeler : Component, ITriggerListener2D, ITriggerListener3D {
    void OnTriggerEnter2D(Collider2D& other) override { Note("+", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("-", other); }
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }

    void Note(const char* change, const Component& other) const
    {
        Stage::Get<Recorder>("Journal").Note(Owner().Name() + change + other.Owner().Name());
    }
};

// Names of component types, put into the scene's text as {0}, {1} and {2}. The braces of the YAML
// itself are doubled there for fmt.
struct Kit {
    const char* box;
    const char* ball;
    const char* body;
};

class Contacts : public TestWithParam<Kit> {
protected:
    Contacts()
    {
        stage.Register<Feeler>();
        Stage::Load(fmt::format(R"(
            Journal: {{Recorder: }}
            Left: {{position: [700, 0], {0}: {{size: 2, isTrigger: true}}, Feeler: }}
            Right: {{position: [705, 0], {0}: {{size: 2, isTrigger: true}}, Feeler: }}
            Twin: {{position: [705, 1.5], {0}: {{size: 2, isTrigger: true}}, Feeler: }}
            Wall: {{position: [705, 0], {0}: , Feeler: }}
            Walker: {{position: [705, -0.5], {1}: {{radius: 0.2}}, {2}: , Feeler: }})",
                                GetParam().box, GetParam().ball, GetParam().body));
    }

    std::vector<std::string> NextFrame()
    {
        stage.Step();
        return Stage::Get<Recorder>("Journal").Take();
    }

    Stage stage;
};

TEST_P(Contacts, NeedATriggerAndABodyAndComeExitsFirst)
{
    // Right and Twin overlap, but neither has a body. Walker also touches Wall, but neither of
    // those is a trigger. That leaves one pair, and each side of it is told.
    EXPECT_THAT(NextFrame(), ElementsAre("Right+Walker", "Walker+Right"));
    EXPECT_THAT(NextFrame(), IsEmpty());
    Stage::Object("Walker").SetPosition({700, 0, 0});
    EXPECT_THAT(NextFrame(), ElementsAre("Right-Walker", "Walker-Right", "Left+Walker", "Walker+Left"));
}

TEST_P(Contacts, FollowPlacementAndScale)
{
    // Left's corner is at (701, 1), so the ball's centre is 0.15 * 1.414 = 0.212 from it, just
    // beyond its radius of 0.2.
    Stage::Object("Walker").SetPosition({701.15F, 1.15F, 0});
    EXPECT_THAT(NextFrame(), IsEmpty()) << "only the bounds overlap";
    // The radius grows to 0.24, which reaches the corner. A negative scale counts by its size.
    Stage::Object("Walker").SetLocalScale(Vec3(-1.2F));
    EXPECT_THAT(NextFrame(), Contains("Left+Walker"));
    // Turned by 45 degrees, the box shows a flat side to the ball, 1 from its centre. The ball's
    // centre is 1.63 away, which leaves a gap.
    Stage::Object("Left").SetLocalEulerAngles({0, 0, 45});
    EXPECT_THAT(NextFrame(), Contains("Left-Walker"));
}

TEST_P(Contacts, ASwitchedOffTriggerGivesNoExitAndEntersAnew)
{
    NextFrame();
    SceneObject& right = Stage::Object("Right");
    right.SetActive(false);
    right.SetActive(true);
    // Switching off and on within a frame makes a fresh contact with no exit before it. Right now
    // comes second in the pair, where it came first before.
    EXPECT_THAT(NextFrame(), ElementsAre("Walker+Right", "Right+Walker"));
    right.SetActive(false);
    EXPECT_THAT(NextFrame(), IsEmpty());
    right.SetActive(true);
    EXPECT_THAT(NextFrame(), SizeIs(2));
    right.DestroyImmediately();
    EXPECT_THAT(NextFrame(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Physics, Contacts,
                         Values(Kit{"BoxCollider2D", "CircleCollider2D", "Rigidbody2D"},
                                Kit{"BoxCollider", "SphereCollider", "Rigidbody"}),
                         [](const auto& info) { return info.param.body; });

TEST(Physics, AConcaveOutlineKnowsItsInsideAndItsNearestPoint)
{
    Stage stage;
    // The cup is a U with a hollow from x 501 to 502 above y 501 - 500 = 1. The pea fits in the
    // hollow without touching, and the different depths do not matter in 2D.
    Stage::Load(R"(
        Cup:
          position: [500, 0, 2]
          PolygonCollider2D: {points: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}
        Pea: {position: [501.5, 2, 1], CircleCollider2D: {radius: 0.4}}
        Lid: {position: [501.5, 2], BoxCollider2D: {size: [6, 0.1]}}
        Gone: {position: [501.5, 2], scale: 0, BoxCollider2D: })");
    const auto& cup = Stage::Get<Collider2D>("Cup");

    EXPECT_FALSE(cup.Overlaps(Stage::Get<Collider2D>("Pea")));
    // The lid crosses both arms, although no corner of either shape lies inside the other, so
    // corners alone would not show this overlap.
    EXPECT_TRUE(cup.Overlaps(Stage::Get<Collider2D>("Lid")));
    // A point inside an arm is its own nearest point. One in the hollow is outside the shape, and
    // 501.8 is nearest to the right arm's wall at 502.
    EXPECT_THAT(cup.ClosestPoint({500.5F, 2}), IsNear(Vec2(500.5F, 2)));
    EXPECT_THAT(cup.ClosestPoint({501.8F, 2}), IsNear(Vec2(502, 2)));
    EXPECT_THAT(Stage::Get<Collider2D>("Pea").ClosestPoint({510, 2}), IsNear(Vec2(501.9F, 2)));

    std::vector<RaycastHit2D> hits;
    Physics2D::RaycastAll({{501.5F, 2, -10}, kForward}, hits);
    // The ray starts at depth -10 and passes the lid at 0 and the pea at 1. It goes through the
    // hollow of the cup, and the box scaled to nothing is not hit.
    EXPECT_THAT(hits, ElementsAre(Field(&RaycastHit2D::distance, 10), Field(&RaycastHit2D::distance, 11)));
}

TEST(Physics, APushCarriesABodyEquallyFarAtAnyFrameRate)
{
    Stage stage;
    for (const int rate : {20, 144}) {
        Stage::Load("Puck: {position: [1, 2, 3], Rigidbody2D: {mass: 0.5, drag: 2}}");
        auto& puck = Stage::Get<Rigidbody2D>("Puck");
        puck.AddForce({-100, 0});
        // The push acts at once and as if for 0.02 seconds, whatever the frame rate: -100 / 0.5 *
        // 0.02 = -4.
        EXPECT_THAT(puck.Velocity(), IsNear(Vec2(-4, 0)));
        stage.Step(5 * rate, 1.0F / static_cast<float>(rate));
        // With drag a body coasts its speed over the drag, 4 / 2 = 2, so it goes from x 1 to -1.
        // The five seconds are enough for it to come to a full stop.
        EXPECT_THAT(puck.Owner().Position(), IsNear(Vec3(-1, 2, 3), 0.01F));
        EXPECT_EQ(puck.Velocity(), Vec2(0));
    }
}

TEST(Physics, CastsHitWhatIsInTheirWayNearestFirst)
{
    Stage stage;
    // Rays start at depth -10, inside Room, which is therefore not hit, and Ghost's layer is
    // passed over. The trigger Ball does count, with radius 1 and its front at -1, as does the
    // sheet of no thickness.
    Stage::Load(R"(
        Sheet: {position: [600, 0, 5], BoxCollider: {size: [16, 9, 0]}}
        Ball: {position: [600, 0, 0], scale: 2, SphereCollider: {isTrigger: true}}
        Room: {position: [600, 0, -10], BoxCollider: {size: 3}}
        Ghost: {position: [600, 0, -5], layer: Ignore Raycast, BoxCollider: }
        Sail: {position: [600, 0, 8], scale: 2, MeshCollider: })");
    Stage::Get<MeshCollider>("Sail").SetTriangles({{-1, -1, 0}, {1, -1, 0}, {0, 3, 0}}, std::array{0, 1, 2});

    // Through the middle the ray meets Ball at 9, Sheet at 15 and Sail at 18. Sheet ends at x 608
    // and y 4.5, while the doubled Sail still reaches up to y 6.
    const std::pair<Vec2, std::vector<float>> cases[] = {
        {{600, 0}, {9, 15, 18}}, {{607.98F, 4.48F}, {15}}, {{608.02F, 0}, {}}, {{600, 5.5F}, {18}}, {{NAN, 0}, {}}};
    std::vector<RaycastHit> hits;
    for (const auto& [point, distances] : cases) {
        Physics3D::RaycastAll({Vec3(point, -10), kForward}, hits);
        // Has to stop the test on a mismatch, since the loop below uses the index of a hit to read
        // the expected distances.
        ASSERT_THAT(hits, SizeIs(distances.size())) << point.x;
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_THAT(hits[i].point, IsNear(Vec3(point, distances[i] - 10), 0.01F));
            EXPECT_THAT(hits[i].normal, IsNear(-kForward, 0.01F));
        }
    }

    const std::optional<RaycastHit> landing = Physics3D::BoxCast({{600, 10, 0}, -kUp}, Vec3(0.5F));
    ASSERT_TRUE(landing);
    EXPECT_THAT(landing->point, IsNear(Vec3(600, 1, 0), 0.01F));
    // The box reaches 0.5 to each side of its centre. Its underside starts at 9.5 and meets the
    // ball's top at 1, so it travels 8.5, and a limit of 8 is too short.
    EXPECT_NEAR(landing->distance, 8.5F, 0.01F);
    EXPECT_FALSE(Physics3D::BoxCast({{600, 10, 0}, -kUp}, Vec3(0.5F), 8));
    // A box that starts inside the ball does not hit it.
    EXPECT_FALSE(Physics3D::BoxCast({{600, 0, 0}, -kUp}, Vec3(0.5F)));
}

} // namespace
} // namespace test
