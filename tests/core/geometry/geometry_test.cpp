/*
 * Checks generated geometry by measuring it rather than by comparing vertex lists: covered area,
 * bounds and normals for meshes, and exact coverage for triangulated outlines. The noise tests
 * look at properties of whole maps, such as range, smoothness and repeatability, and then at how a
 * map reaches materials as a texture. Degenerate input, such as an emptied mesh, parallel lines or
 * a crossing outline, has a fixed result too.
 */
#include "core/geometry/mesh_helpers.h"
#include "core/geometry/noise.h"
#include "core/geometry/simple_triangulator.h"
#include "engine/scene/assets.h"
#include "tests/support/polygons.h"
#include "tests/support/stage.h"

namespace test {
namespace {

TEST(MeshHelpersTest, EveryBuilderCoversItsShapeFacingTheViewer)
{
    Stage stage;
    const std::array rects{Rect{0, 0, 1, 2}, Rect{2, 0, 1, 1}};
    // Each case lists the mesh, the area it must cover and the upper corner of its bounds. A
    // trapezoid covers (4 + 2) / 2 * 1 = 3. A circle of radius 2 with 4 segments is a square with
    // diagonals of 4, so it covers 8. The 6 by 4 rectangle less 1 on every side is 4 by 2, and its
    // own position of (9, 9) plays no part.
    const std::vector<std::tuple<AssetRef<Mesh>, double, Vec3>> cases{
        {MeshHelpers::CreateQuad(2, 1, true), 2, {1, 0.5F, 0}},
        {MeshHelpers::CreateQuad(2, 1, false), 2, {2, 1, 0}},
        {MeshHelpers::CreateTrapezoid(4, 2, 1, kRed), 3, {2, 0.5F, 0}},
        {MeshHelpers::CreateDoubleSidedTrapezoid(2, 4, 2), 6, {2, 1, 0}},
        {MeshHelpers::CreateCircle(2, 4), 8, {2, 2, 0}},
        {MeshHelpers::Create4PointPolygonWithinRect({9, 9, 6, 4}, {1, 1}, 4), 8, {2, 1, 0}},
        {MeshHelpers::Create4PointPolygonWithinRect({9, 9, 6, 4}, {1, 1}, 1), 19, {3, 2, 0}},
        {MeshHelpers::CreateMeshFromRects(rects, {}), 3, {3, 2, 0}},
    };
    for (const auto& [mesh, area, max] : cases) {
        EXPECT_NEAR(CoveredArea(mesh->Vertices(), mesh->Triangles()), area, 1e-4);
        EXPECT_THAT(mesh->GetBounds().Max(), IsNear(max));
        EXPECT_THAT(mesh->Normals(), Each(IsNear(-kForward)));
    }

    // Room for two quads, each with 4 vertices and 6 indices.
    MeshHelpers::QuadArrays arrays{std::vector<Vec3>(8), std::vector<int>(12), std::vector<Vec2>(8),
                                   std::vector<Vec3>(8)};
    // The offsets select the second quad's slots. Vertex 5 is the centre (5, 5, 1) moved by half
    // the size, (1, -0.5).
    MeshHelpers::FillQuad(2, 1, true, {5, 5, 1}, arrays, {4, 6, 4, 4});
    EXPECT_EQ(arrays.vertices[5], Vec3(6, 4.5F, 1));
    // The first quad's slots are still zero and add no area.
    EXPECT_EQ(CoveredArea(arrays.vertices, arrays.triangles), 2);
    // Starting at vertex 5 leaves only 3 of the 4 slots needed.
    EXPECT_THROW(MeshHelpers::FillQuad(1, 1, true, {}, arrays, {5, 0, 0, 0}), std::out_of_range);
}

TEST(MeshHelpersTest, MeasuresAndOutlinesAnObjectsMesh)
{
    Stage stage;
    SceneObject& quad = MeshHelpers::CreateQuadGO(2, 1, false, {}, Material::Default());
    quad.SetLocalEulerAngles({0, 0, 90});
    auto& filter = *quad.GetComponent<MeshFilter>();
    // The turn maps (x, y) to (-y, x), so the quad spans -1 to 0 in x and 0 to 2 in y.
    EXPECT_THAT(MeshHelpers::CalculateBoundingBoxMesh(quad, filter).center, IsNear(Vec3(-0.5F, 1, 0)));
    // Collider points are in the object's own space and ignore the rotation.
    EXPECT_THAT(MeshHelpers::SetupPolygon2DColliderForGO(quad).Points(),
                ElementsAre(Vec2(0), Vec2(0, 1), Vec2(2, 0), Vec2(2, 1)));

    filter.SharedMesh()->Clear();
    // A mesh without vertices yields a unit box and an error instead of failing.
    EXPECT_EQ(MeshHelpers::CalculateBoundingBoxMesh(quad, filter).Size(), Vec3(1));
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(StartsWith("CalculateBoundingBox")));
}

TEST(MeshHelpersTest, FindsWhereLinesMeet)
{
    EXPECT_THAT(MeshHelpers::FindIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}),
                FieldsAre(true, true, Vec2(1), Vec2(1), Vec2(1)));
    // The lines y = 0 and x = 3 meet at (3, 0), outside both segments. The last two points are the
    // nearest ones on each segment.
    EXPECT_THAT(MeshHelpers::FindIntersection({0, 0}, {1, 0}, {3, 4}, {3, 2}),
                FieldsAre(true, false, Vec2(3, 0), Vec2(1, 0), Vec2(3, 2)));
    // NaN is unequal even to itself, so a plain comparison could not match these points.
    const auto notANumber = ResultOf([](Vec2 point) { return glm::all(glm::isnan(point)); }, true);
    for (const float y : {0.0F, 1.0F}) {
        SCOPED_TRACE(y == 0 ? "collinear" : "parallel");
        EXPECT_THAT(MeshHelpers::FindIntersection({0, 0}, {1, 0}, {0, y}, {2, y}),
                    FieldsAre(false, false, notANumber, notANumber, notANumber));
    }
}

TEST(SimpleTriangulatorTest, CoversRandomPolygonsExactly)
{
    // A fixed seed keeps the outlines the same from run to run, so a reported polygon number can
    // be reproduced.
    RandomGenerator random(1);
    for (int i = 0; i < 500; ++i) {
        const std::vector<Vec2> outline = RandomOutline(random, {3, -2}, 5);
        const std::vector<int> indices = SimpleTriangulator(outline).Triangulate();
        // A simple polygon with n corners splits into n - 2 triangles. ASSERT ends the test at the
        // first bad polygon.
        ASSERT_EQ(indices.size(), (outline.size() - 2) * 3);
        ASSERT_NEAR(CoveredArea(outline, indices), std::abs(SignedArea(outline)), 1e-6) << "polygon " << i;
    }
    EXPECT_THAT(SimpleTriangulator({}).Triangulate(), IsEmpty());
    // This outline crosses itself, so triangulation stops after one triangle instead of the two
    // that four corners would need.
    EXPECT_THAT(SimpleTriangulator({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).Triangulate(), SizeIs(3));
}

TEST(NoiseTest, MapsAreSmoothRepeatableAndFillTheirRange)
{
    const auto make = [](int side, int seed) {
        return Noise::GenerateNoiseMap(side, side, seed, 20, 3, 0.5F, 2, {}).heights;
    };
    const std::vector<float> heights = make(32, 7);
    // Heights are stretched so that the lowest is exactly 0 and the highest exactly 1. Equal seeds
    // repeat the map and different ones change it.
    EXPECT_THAT(heights, AllOf(Each(AllOf(Ge(0), Le(1))), Contains(0), Contains(1), Eq(make(32, 7)), Ne(make(32, 8))));
    for (size_t x = 1; x < 32; ++x)
        EXPECT_NEAR(heights[x], heights[x - 1], 0.25F);
    // Either height of a map two wide may be the highest, and the lowest.
    for (int seed = 0; seed < 40; ++seed)
        EXPECT_THAT(Noise::GenerateNoiseMap(2, 1, seed, 20, 3, 0.5F, 2, {}).heights, UnorderedElementsAre(0, 1))
            << seed;
    // Nothing to stretch.
    EXPECT_THAT(make(1, 7), ElementsAre(0));
    // With no octaves every height is the same, and stretching must not divide by the empty range.
    EXPECT_THAT(Noise::GenerateNoiseMap(4, 4, 7, 20, 0, 0.5F, 2, {}).heights, AllOf(SizeIs(16), Each(0)));
}

TEST(NoiseTest, AMaterialHasItsNoiseForAsLongAsTheSupplierLives)
{
    Stage stage;
    stage.AddFile("t/boil.yaml", "type: Material");
    const auto material = Assets::Get().Load<Material>("t/boil");
    stage.Load(R"(
        Preview: {MeshRenderer: {material: {}}, MapDisplay: {textureRender: Preview}}
        Noise:
          SupplyNoiseTexture: {_material: t/boil, _textureNameShader: _Noise, mapWidth: 8, mapHeight: -3, octaves: 1,
                               noiseScale: 3, _fps: 6, _textureScale: [2, 3], mapDisplay: Preview})");
    // The height of -3 is raised to 1.
    EXPECT_EQ(material->GetTexture("_Noise")->Size(), Vec2Int(8, 1));
    EXPECT_EQ(material->GetTexture("_Noise")->Wrap(), TextureWrap::Repeat);
    // The two scale values fill a four-part shader vector, with zeros for the rest.
    EXPECT_EQ(material->GetVector("_TextureScale"), Vec4(2, 3, 0, 0));
    const auto preview = stage.Get<Renderer>("Preview").SharedMaterial();
    EXPECT_EQ(preview->MainTexture()->GetPixels(), material->GetTexture("_Noise")->GetPixels());
    EXPECT_EQ(preview->GetFloat("_FPS"), 6);

    stage.Object("Noise").DestroyImmediately();
    // The material is an asset and outlives the object, so the supplier has to take its texture
    // back when it is destroyed.
    EXPECT_FALSE(material->GetTexture("_Noise"));
}

} // namespace
} // namespace test
