#include "engine/physics/physics_3d.h"
#include "game/world/shapes/shape_creator.h"
#include "tests/support/polygons.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Corvin::Geometry;
using Outline = Polygon::Outline;

AssetRef<Mesh> MeshOf(const std::vector<Outline>& outlines)
{
    std::vector<Shape> shapes(outlines.size());
    for (size_t i = 0; i < outlines.size(); ++i)
        for (const Vec2 point : outlines[i])
            shapes[i].points.emplace_back(point, 0);
    return CompositeShape(shapes, PlaneType::XY).GetMesh(1);
}

double AreaOf(const std::vector<Outline>& outlines)
{
    const AssetRef<Mesh> mesh = MeshOf(outlines);
    return CoveredArea(mesh->Vertices(), mesh->Triangles());
}

Outline Square(Vec2 corner, float side)
{
    return {corner, corner + Vec2(side, 0), corner + side, corner + Vec2(0, side)};
}

TEST(ShapesTest, NestedOutlinesTakeTurnsAndFaultyOnesAreLeftOut)
{
    const Outline hull = Square({0, 0}, 10);
    EXPECT_THAT(MeshOf({hull, Square({2, 2}, 6)})->Triangles(), SizeIs(8 * 3));
    EXPECT_EQ(AreaOf({Square({4, 4}, 1), hull, Square({2, 2}, 6)}), 100 - 36 + 1);
    EXPECT_EQ(AreaOf({hull, Square({1, 1}, 2), Square({2, 2}, 3)}), 100 - 9);
    EXPECT_EQ(AreaOf({hull, {{1, 1}, {3, 3}, {3, 1}, {1, 3}}, {{5, 5}, {6, 6}}}), 100);
}

TEST(ShapesTest, CoversRandomPolygonsWithHolesAndIslandsExactly)
{
    const LogCapture log;
    RandomGenerator random(2);
    for (int round = 0; round < 600; ++round) {
        // Squares on a grid put many corners on one line, which jagged outlines never do.
        const bool isOnGrid = round % 2 == 0;
        std::vector<Outline> outlines{isOnGrid ? Square({-8, -8}, 16) : RandomOutline(random, {0, 0}, 27)};
        double area = std::abs(SignedArea(outlines.back()));
        for (int cell = 0; cell < 9; ++cell) {
            const Vec2 centre(cell % 3 * 4 - 4, cell / 3 * 4 - 4);
            const Vec2 nudge(random.Range(0, 2) * 0.5F, random.Range(0, 2) * 0.5F);
            float radius = isOnGrid ? random.Range(1, 3) * 0.5F : 2;
            for (int depth = random.Range(0, 4), sign = -1; depth > 0; --depth, sign = -sign, radius /= 4) {
                outlines.push_back(isOnGrid ? Square(centre + nudge - radius, 2 * radius)
                                            : RandomOutline(random, centre, radius));
                area += sign * std::abs(SignedArea(outlines.back()));
            }
        }
        EXPECT_NEAR(AreaOf(outlines), area, 1e-6) << "round " << round;
    }
}

TEST(ShapesTest, AuthoredOutlinesBecomeAMeshWithOneCollider)
{
    Stage stage;
    stage.Load(R"(
        Floor:
          MeshFilter: {}
          ShapeCreator:
            meshFilter: Floor
            planeType: ZX
            height: 2
            shapes:
              - points: [[-4, 0, -4], [4, 0, -4], [0, 0, 4]]
              - points: [[-1, 0, -1], [1, 0, -1], [0, 0, 1]])");
    stage.Get<ShapeCreator>("Floor").UpdateMeshDisplay();
    EXPECT_THAT(stage.Get<MeshFilter>("Floor").SharedMesh()->Vertices(), SizeIs(12));

    std::vector<RaycastHit> hits;
    Physics3D::RaycastAll({{0.3F, 5, -3}, -kUp}, hits);
    EXPECT_THAT(hits, ElementsAre(Field(&RaycastHit::point, IsNear(Vec3(0.3F, 1, -3)))));
    Physics3D::RaycastAll({{0, 5, 0}, -kUp}, hits);
    EXPECT_THAT(hits, IsEmpty());
}

} // namespace
} // namespace test
