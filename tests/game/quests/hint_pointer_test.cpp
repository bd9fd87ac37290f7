/*
 * Places a hint's marker in and out of the camera's view and measures the arrow that points to it
 * from the edge of the window. Mark sets the window and loads the scene; the helpers then compare,
 * in screen pixels, where the arrow is, how far its corners are from the edges and which way it
 * points. The tests cover several window shapes, a moving camera, and the arrow's colour and
 * lifetime.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "tests/support/interface.h"

namespace test {
namespace {

/// A hint's marker on a bare painting, seen by a still camera at the origin that sees 10 units high.
class OffScreenHint : public Test {
protected:
    // The window is resized before the scene loads, so the layout starts at the right size, and a
    // second is stepped to let the arrow settle. Doubled braces are literal ones for the
    // formatter.
    void Mark(Vec2 at, Vec2Int window = {1280, 720})
    {
        Feed::Resize(window);
        Stage::Load(fmt::format(R"(
            Eye: {{position: [0, 0, -10], Camera: }}
            Backdrop: {{SpriteRenderer: {{sprite: pictures/intro/dunes}}}}
            Marker: {{template: templates/quests/hint_marker, position: [{}, {}]}})",
                                at.x, at.y));
        stage.StepFor(1);
    }

    static SceneObject& Arrow() { return Stage::Object("Marker/Pointer/Arrow"); }
    static Vec2 Target() { return Camera::Main()->WorldToScreenPoint(Stage::Object("Marker").Position()); }

    /// How far the arrow's corners keep from the edges of the window, at the least.
    static float RoomToTheEdges()
    {
        const Vec2 window(Screen::Size());
        float room = std::numeric_limits<float>::max();
        for (const Vec3& corner : Arrow().GetComponent<RectTransform>()->WorldCorners()) {
            const Vec2 pixel = Camera::Main()->WorldToScreenPoint(corner);
            // Turns negative when a corner lies outside the window, so a minimum above zero means
            // that the whole arrow is visible.
            room = std::min({room, pixel.x, pixel.y, window.x - pixel.x, window.y - pixel.y});
        }
        return room;
    }

    /// Between the way the arrow points and the way to the marker, in degrees.
    static float AimError()
    {
        const Vec2 way = Target() - ScreenPointOf(Arrow());
        const float pointing = Arrow().LocalEulerAngles().z;
        // The remainder folds the difference into -180 to 180 degrees. An arrow at 359 and a way
        // of 1 differ by 358, which becomes -2 and so an error of 2.
        return std::abs(std::remainder(pointing - glm::degrees(std::atan2(way.y, way.x)), 360.0F));
    }

    Stage stage;
};

TEST_F(OffScreenHint, StaysAwayWhileTheMarkerIsInView)
{
    // The view reaches 8.9 units to each side and 5 up and down, so the last point is still just
    // inside.
    for (const Vec2 at : {Vec2(0), Vec2(2, 1), Vec2(-7, -3.5F), Vec2(8, 4)}) {
        Mark(at);
        EXPECT_FALSE(Arrow().IsActiveInHierarchy()) << at.x << ", " << at.y;
    }
}

TEST_F(OffScreenHint, PointsFromTheNearestEdgeAtEveryShapeOfWindow)
{
    enum class Edge { Left, Right, Bottom, Top };
    struct Case {
        Vec2 at;
        std::vector<Edge> edges;
    };
    // The view is 10 high: 17.8, 13.3 and 35.6 wide.
    for (const Vec2Int window : {Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2560, 720)}) {
        const float halfWidth = 5.0F * window.x / window.y;
        // Besides points far outside, the last two lie exactly on the border: a marker whose
        // centre is on the edge already counts as out of view.
        for (const auto& [at, edges] : {
                 Case{{-halfWidth - 3, 1}, {Edge::Left}},
                 Case{{halfWidth + 9, -3}, {Edge::Right}},
                 Case{{1, 8}, {Edge::Top}},
                 Case{{-2, -30}, {Edge::Bottom}},
                 Case{{-halfWidth - 4, -7}, {Edge::Left, Edge::Bottom}},
                 Case{{halfWidth, 0}, {Edge::Right}},
                 Case{{halfWidth, 5}, {Edge::Right, Edge::Top}},
             }) {
            SCOPED_TRACE(fmt::format("{} x {}, marker at {}, {}", window.x, window.y, at.x, at.y));
            Mark(at, window);
            // Stops this test if the arrow is hidden, as the measurements below would then mean
            // nothing.
            ASSERT_TRUE(Arrow().IsActiveInHierarchy());
            const Vec2 place = ScreenPointOf(Arrow());
            const Vec2 target = Target();
            const Vec2 size(window);
            const std::map<Edge, float> distances{{Edge::Left, place.x},
                                                  {Edge::Right, size.x - place.x},
                                                  {Edge::Bottom, place.y},
                                                  {Edge::Top, size.y - place.y}};
            for (const auto& [edge, distance] : distances) {
                const bool isNear = std::find(edges.begin(), edges.end(), edge) != edges.end();
                // Checked both ways: the arrow is within 100 pixels of each listed edge and
                // farther than that from the others.
                EXPECT_EQ(distance < 100, isNear) << "edge " << static_cast<int>(edge) << " at " << distance;
            }
            // Beside a single edge the arrow slides along until it is level with the marker. In a
            // corner both of its coordinates are held back, so this does not apply.
            if (edges.size() == 1) {
                const bool isSide = edges[0] == Edge::Left || edges[0] == Edge::Right;
                EXPECT_NEAR(isSide ? place.y : place.x, isSide ? target.y : target.x, 0.5F) << "level with the marker";
            }
            EXPECT_GT(RoomToTheEdges(), 4);
            EXPECT_LT(AimError(), 0.5F);
        }
    }
}

TEST_F(OffScreenHint, FollowsTheCameraAndGoesOnceTheMarkerComesIntoView)
{
    Mark({14, -3});
    const Vec2 before = ScreenPointOf(Arrow());
    SceneObject& eye = Camera::Main()->Owner();
    eye.SetPosition({0, 1, -10});
    stage.Step(2);
    // The camera goes up by one unit, so the marker and the arrow beside it go down by 720 / 10
    // pixels.
    EXPECT_NEAR(ScreenPointOf(Arrow()).y, before.y - 72, 0.5F) << "a unit is 72 pixels";
    EXPECT_LT(AimError(), 0.5F);

    // The view now reaches to 9 + 8.9 = 17.9, past the marker at 14. From -2 it ends at 6.9, so
    // the arrow has to come back.
    eye.SetPosition({9, 1, -10});
    stage.Step(2);
    EXPECT_FALSE(Arrow().IsActiveInHierarchy());
    eye.SetPosition({-2, 1, -10});
    stage.Step(2);
    EXPECT_TRUE(Arrow().IsActiveInHierarchy());
}

TEST_F(OffScreenHint, WearsTheRingsColourAndLetsTapsThrough)
{
    Mark({-12, 0});
    Stage::Get<SpriteRenderer>("Marker").SetColor({1, 0, 0, 1});
    stage.Step();
    EXPECT_EQ(Arrow().GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    // The ray must find nothing at the arrow's place, or the arrow would swallow taps meant for
    // the painting.
    EXPECT_FALSE(UiSystem::Get().Raycast(ScreenPointOf(Arrow())).object);

    // Mark has already used one second, so the two readings fall about 2.9 and 3.1 seconds into
    // the marker's life.
    stage.StepFor(1.9F);
    EXPECT_LT(Arrow().GetComponent<Image>()->GetColor().a, 0.5F) << "it fades with the ring";
    stage.StepFor(0.2F);
    EXPECT_FALSE(World::Get().FindObject("Marker")) << "and goes with it";
}

} // namespace
} // namespace test
