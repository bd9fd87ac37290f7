#include "engine/physics/physics_3d.h"
#include "game/world/shapes/maths_2d.h"
#include "game/world/shapes/shape_creator.h"
#include "game/world/shapes/triangulator.h"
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

/// The area of the triangulation of a hull with holes, none of whose triangles may cross an outline.
double TriangulatedArea(const Outline& hull, const std::vector<Outline>& holes)
{
    const Polygon polygon(hull, holes);
    const std::vector<int> triangles = Triangulator(polygon).Triangulate();
    std::vector<Outline> outlines{hull};
    outlines.insert(outlines.end(), holes.begin(), holes.end());
    int crossings = 0;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Vec2 a = polygon.points[triangles[i]];
        const Vec2 b = polygon.points[triangles[i % 3 == 2 ? i - 2 : i + 1]];
        for (const Outline& outline : outlines)
            for (size_t j = 0, before = outline.size() - 1; j < outline.size(); before = j++)
                crossings += Maths2D::LineSegmentsIntersect(a, b, outline[before], outline[j]) ? 1 : 0;
    }
    EXPECT_EQ(crossings, 0) << "sides of triangles cross an outline";
    return CoveredArea(polygon.points, triangles);
}

double AreaWithout(const Outline& hull, const std::vector<Outline>& holes)
{
    double area = std::abs(SignedArea(hull));
    for (const Outline& hole : holes)
        area -= std::abs(SignedArea(hole));
    return area;
}

/// Holes in the cells of a coarse grid whose corners keep mostly to a few rows, on which the outline has corners too:
/// the ray from a hole then runs through corners and along sides, and several holes end on one row.
std::pair<Outline, std::vector<Outline>> HolesOnRows(RandomGenerator& random, float step)
{
    constexpr int kCells = 4;
    constexpr int kSide = 10;
    constexpr int kRows[] = {2, 5, 8};
    const auto row = [&](int band) {
        return band * kSide + (random.Range(0, 4) == 0 ? random.Range(1, kSide) : kRows[random.Range(0, 3)]);
    };
    const auto at = [step](int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)) * step; };

    // Every row that a hole may keep to has a corner of the outline, right of all holes.
    constexpr int kRight = kCells * kSide;
    Outline hull{at(-1, -1), at(kRight, -1)};
    for (int band = 0; band < kCells; ++band)
        for (const int y : kRows)
            hull.push_back(at(kRight + random.Range(0, 4), band * kSide + y));
    hull.insert(hull.end(), {at(kRight, kRight + 1), at(-1, kRight + 1)});

    std::vector<Outline> holes;
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        const int left = cell % kCells * kSide;
        const int band = cell / kCells;
        const auto column = [&] { return left + random.Range(1, kSide); };
        Outline hole;
        if (random.Range(0, 3) == 0) {
            const int x0 = column(), x1 = column(), y0 = row(band), y1 = row(band);
            hole = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
        } else {
            hole = {at(column(), row(band)), at(column(), row(band)), at(column(), row(band))};
        }
        if (SignedArea(hole) != 0)
            holes.push_back(hole);
    }
    return {hull, holes};
}

TEST(ShapesTest, EveryHoleIsJoinedToACornerInSight)
{
    const Outline square = Square({-10, -10}, 20);
    const Outline notched{{0, 0}, {20, 0}, {20, 5}, {25, 10}, {20, 15}, {20, 20}, {0, 20}};
    const std::pair<Outline, std::vector<Outline>> cases[] = {
        // The nearest corner above the second hole's right end lies behind the first hole's lower side.
        {square, {{{0, 2}, {5, 4.7F}, {6, 5}}, {{-6, -3}, {-4, -2}, {-6, -1}}}},
        // On its way to a corner of the outline, the ray from the second hole touches the top of the first.
        {notched, {{{8, 6}, {10, 6}, {9, 10}}, {{2, 9}, {4, 10}, {2, 11}}}},
        // ... or runs along its top side.
        {notched, {{{8, 8}, {10, 8}, {10, 10}, {8, 10}}, {{2, 9}, {4, 10}, {2, 11}}}},
    };
    for (const auto& [hull, holes] : cases)
        EXPECT_NEAR(TriangulatedArea(hull, holes), AreaWithout(hull, holes), 1e-4);

    // Thin slivers in the cells of a grid hide one another's corners from many angles.
    RandomGenerator random(14);
    for (int round = 0; round < 2000; ++round) {
        const Outline hull = round % 2 == 0 ? square : RandomOutline(random, {0, 0}, 30);
        std::vector<Outline> holes;
        for (int cell = 0; cell < 16; ++cell) {
            const Vec2 corner(cell % 4 * 4 - 8, cell / 4 * 4 - 8);
            const auto inCell = [&] { return corner + Vec2(random.Range(0.1F, 3.9F), random.Range(0.1F, 3.9F)); };
            if (Outline sliver{inCell(), inCell(), inCell()}; std::abs(SignedArea(sliver)) > 0.01)
                holes.push_back(sliver);
        }
        ASSERT_NEAR(TriangulatedArea(hull, holes), AreaWithout(hull, holes), 1e-3) << "round " << round;
    }

    // Whole numbers, and tenths, which are not exact.
    for (int round = 0; round < 2000; ++round) {
        const auto [hull, holes] = HolesOnRows(random, round % 2 == 0 ? 1 : 0.1F);
        ASSERT_NEAR(TriangulatedArea(hull, holes), AreaWithout(hull, holes), 1e-6) << "round " << round;
    }
}

TEST(ShapesTest, AHoleOnTheOutlineOpensIntoItAndOneBeyondItIsAnError)
{
    const Outline square = Square({0, 0}, 10);
    EXPECT_NEAR(AreaOf({square, {{5, 4}, {10, 5}, {5, 6}}}), 95, 1e-4);

    LogCapture log;
    EXPECT_EQ(TriangulatedArea(square, {{{12, 4}, {15, 5}, {12, 6}}}), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error triangulating mesh. Aborted."));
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
