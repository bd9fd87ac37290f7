/*
 * Builds a canvas and its moulding as one mesh. Init only stores the settings; Generate gets the
 * quads from ListQuads, which places the moulding's corners with CornerPoint, and writes them to
 * the filter that OnCreated looked up. A changed setting shows only after another Generate, so
 * RefreshAspectRatio ends with one.
 */
#include "game/world/frames/painting_frame.h"

#include "core/foundation/extensions.h"
#include "core/geometry/mesh_helpers.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr int kQuadVertices = 4;
constexpr int kQuadIndexCount = 6;

/// The signs of the two corners that a side runs between.
struct Side {
    // All four sides run clockwise round the frame, which gives their quads the same winding.
    Vec2 from;
    Vec2 to;
};

/// Top, bottom, right, left.
constexpr std::array<Side, 4> kSides{{{{-1, 1}, {1, 1}}, {{1, -1}, {-1, -1}}, {{1, 1}, {1, -1}}, {{-1, -1}, {-1, 1}}}};

} // namespace

void PaintingFrame::Describe(Type<PaintingFrame>& type)
{
    type.Field("_curve", &PaintingFrame::_curve)
        .Field("_curveIntensity", &PaintingFrame::_curveIntensity)
        .Field("_width", &PaintingFrame::_width)
        .Field("_height", &PaintingFrame::_height)
        .Field("_frameThickness", &PaintingFrame::_frameThickness)
        .Field("_curveSampleCount", &PaintingFrame::_curveSampleCount)
        .Field("_texture", &PaintingFrame::_texture)
        .Operation("Generate", &PaintingFrame::Generate)
        .Operation("RefreshAspectRatio", &PaintingFrame::RefreshAspectRatio);
}

void PaintingFrame::Init(float width, float height, float depth, const Curve& curve, float frameThickness,
                         int curveSampleCount, AssetRef<Texture> texture)
{
    _width = width;
    _height = height;
    _curveIntensity = depth;
    _curve = curve;
    _frameThickness = frameThickness;
    _curveSampleCount = curveSampleCount;
    _texture = std::move(texture);
}

void PaintingFrame::Generate()
{
    const std::vector<Quad> quads = ListQuads();
    // Quads share no vertices. With 10 samples, 9 strips on 4 sides and the canvas make 37 quads,
    // so 148 vertices and 222 indices.
    const size_t vertexCount = quads.size() * kQuadVertices;
    MeshHelpers::QuadArrays arrays{std::vector<Vec3>(vertexCount), std::vector<int>(quads.size() * kQuadIndexCount),
                                   std::vector<Vec2>(vertexCount), std::vector<Vec3>(vertexCount)};
    for (int i = 0; i < std::ssize(quads); ++i) {
        const int vertex = i * kQuadVertices;
        const bool isMoulding = i + 1 < std::ssize(quads);
        MeshHelpers::FillNonFlatQuad(quads[i], arrays, {vertex, i * kQuadIndexCount, vertex, vertex}, isMoulding);
    }

    if (!World::Get().IsPlaying() || !_meshFilter->SharedMesh())
        _meshFilter->SetMesh(MakeAsset<Mesh>());
    Mesh& mesh = *_meshFilter->OwnMesh();
    // ListQuads puts the canvas last, so its six indices are the tail and can be split off as
    // their own sub-mesh.
    const auto canvas = arrays.triangles.end() - kQuadIndexCount;
    mesh.Clear();
    mesh.SetVertices(std::move(arrays.vertices));
    mesh.SetTriangles({arrays.triangles.begin(), canvas}, 0);
    mesh.SetTriangles({canvas, arrays.triangles.end()}, 1);
    mesh.RecalculateNormals();
    mesh.SetUvs(std::move(arrays.uvs));
}

void PaintingFrame::RefreshAspectRatio()
{
    _height = HeightForWidth(*_texture, _width);
    Generate();
}

void PaintingFrame::OnCreated()
{
    _meshFilter = GetComponent<MeshFilter>();
    _meshRenderer = Brackenloft::Core::Extensions::GetOrAddComponent<MeshRenderer>(Owner());
}

// Both axes grow by the same amount, so neighbouring sides meet at the same points. A 2 by 1
// canvas with thickness 0.2 has its outer top right corner at (1.2, 0.7).
Vec3 PaintingFrame::CornerPoint(Vec2 signs, float outward) const
{
    return {signs * (Vec2(_width, _height) / 2.0F + outward * _frameThickness),
            _curve.Evaluate(outward) * _curveIntensity};
}

std::vector<PaintingFrame::Quad> PaintingFrame::ListQuads() const
{
    std::vector<Quad> quads;
    // One sample or fewer gives no strips: only the canvas is built, and the division by `strips`
    // is never reached.
    const int strips = std::max(_curveSampleCount, 1) - 1;
    for (const Side& side : kSides) {
        for (int i = 0; i < strips; ++i) {
            const Vec2 edges = Vec2(i, i + 1) / static_cast<float>(strips);
            quads.push_back({CornerPoint(side.from, edges.x), CornerPoint(side.from, edges.y),
                             CornerPoint(side.to, edges.x), CornerPoint(side.to, edges.y)});
        }
    }
    // The corners follow the order of a strip on the top side, so the canvas faces the same way as
    // the moulding.
    const float x = _width / 2;
    const float y = _height / 2;
    quads.push_back({{{-x, -y, 0}, {-x, y, 0}, {x, -y, 0}, {x, y, 0}}});
    return quads;
}

float HeightForWidth(const Texture& painting, float width)
{
    // Without the casts, a 300 by 600 texture would give a ratio of 0. One of 400 by 200 at width
    // 3 gives 1.5.
    return width / (static_cast<float>(painting.Width()) / static_cast<float>(painting.Height()));
}

PaintingFrame& PaintingFrameFactory::CreatePaintingFrame(const Rect& rect, float depth, const Curve& curve,
                                                         float frameThickness, int curveSampleCount,
                                                         AssetRef<Texture> texture)
{
    SceneObject& object = World::Get().CreateObject("PaintingFrame");
    // The filter has to come first: the frame's OnCreated looks it up and does not add one.
    object.AddComponent<MeshFilter>();
    auto& frame = object.AddComponent<PaintingFrame>();
    // A 3 by 2 rectangle with thickness 0.25 leaves a canvas of 2.5 by 1.5. The rectangle's
    // position is not used, so the caller must place the object.
    const Vec2 canvas = rect.Size() - 2 * frameThickness;
    frame.Init(canvas.x, canvas.y, depth, curve, frameThickness, curveSampleCount, std::move(texture));
    frame.Generate();
    return frame;
}
