/*
 * Gathers the triangles of one view, moved into world space, as batches that can each be drawn in
 * one call. `Begin` must come first; then each shape passes through `Resolve`, which fills in
 * defaults, `Add`, which transforms it, and `Append`, which merges it into the last batch if it
 * can. Only the last batch is tried, because joining an earlier one would change the drawing
 * order.
 */
#include "engine/render/draw_list.h"

#include "engine/base/errors.h"

namespace engine {
namespace {

/// Measured once for a whole shape, because a software rasteriser is far slower when it must do so for each pixel.
Vec2 UvPerPixel(const View& view, const Vertex& a, const Vertex& b, const Vertex& c)
{
    const Vec2 origin = view.ToPixels(a.position);
    const glm::mat2 pixels(view.ToPixels(b.position) - origin, view.ToPixels(c.position) - origin);
    // This product maps a step in pixels to a step in uv. Transposed, its columns are the
    // gradients of u and of v. A whole texture over 100 upright pixels gives 0.01 for each.
    const glm::mat2 gradients = glm::transpose(glm::mat2(b.uv - a.uv, c.uv - a.uv) * glm::inverse(pixels));
    return {glm::length(gradients[0]), glm::length(gradients[1])};
}

int MipLevelOf(const Batch& batch)
{
    return batch.state.texture != nullptr ? batch.state.texture->MipLevelFor(batch.uvPerPixel) : 0;
}

} // namespace

void DrawList::Begin(const View& view)
{
    _view = view;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _maskSet = 0;
    // Slices left open would refer to an index that has just been cleared.
    EndSlices();
}

void DrawList::AddQuad(const DrawState& state, const Mat4& localToWorld, const Rect& area, const Rect& uv, Color color)
{
    const auto corner = [&](Vec2 share) {
        return Vertex{{area.Min() + area.Size() * share, 0}, uv.Min() + uv.Size() * share, color};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 0}), corner({1, 1})};
    Add(Resolve(state, localToWorld), localToWorld, corners, kQuadIndices);
}

void DrawList::AddTriangles(const DrawState& state, const Mat4& localToWorld, std::span<const Vertex> vertices,
                            std::span<const int> indices)
{
    // A negative index turns into a huge unsigned one and fails here too. Checking before `Add`
    // leaves the list unchanged when this throws.
    for (const int index : indices)
        if (static_cast<size_t>(index) >= vertices.size())
            throw ArgumentOutOfRange("vertex index", index);
    // Indices that make no full triangle are dropped: of 7, the first 6 are used. `Add` relies on
    // there being at least three.
    if (indices.size() >= 3)
        Add(Resolve(state, localToWorld), localToWorld, vertices, indices.first(indices.size() / 3 * 3));
}

bool DrawList::NeedsDepth() const
{
    return std::any_of(_batches.begin(), _batches.end(),
                       [](const Batch& batch) { return batch.state.material->WritesDepth(); });
}

Batch DrawList::Resolve(const DrawState& state, const Mat4& localToWorld) const
{
    Batch batch{.state = state, .maskSet = _maskSet};
    if (state.material == nullptr)
        batch.state.material = Material::Default().get();
    if (state.texture == nullptr)
        batch.state.texture = batch.state.material->MainTexture().get();
    if (state.clip) {
        const Vec2 a = glm::round(_view.ToPixels({state.clip->Min(), localToWorld[3].z}));
        const Vec2 b = glm::round(_view.ToPixels({state.clip->Max(), localToWorld[3].z}));
        // A turned camera can swap the corners' order on screen, so it is set right here.
        batch.state.clip = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }
    // This is provisional: `Add` withdraws it if a vertex's tinted colour is translucent.
    batch.isOpaque = batch.state.material->GetShader()->KeepsAlpha() &&
                     state.maskInteraction == MaskInteraction::None &&
                     (batch.state.texture == nullptr || batch.state.texture->IsOpaque());
    return batch;
}

void DrawList::Add(Batch batch, const Mat4& localToWorld, std::span<const Vertex> vertices,
                   std::span<const int> indices)
{
    const Material& material = *batch.state.material;
    const Color tint = material.MainColor();
    const auto isUnseen = [&tint](const Vertex& vertex) { return vertex.color.a * tint.a <= 0; };
    // Invisible vertices may be skipped only where blending would keep what is behind. With a
    // factor of zero they still replace it.
    if (std::all_of(vertices.begin(), vertices.end(), isUnseen) && material.DestinationBlend() != BlendFactor::Zero)
        return;

    const glm::mat3 axes(localToWorld);
    const size_t firstVertex = _vertices.size();
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * tint;
        batch.isOpaque = batch.isOpaque && color.a >= 1;
        _vertices.push_back({localToWorld * Vec4(vertex.position, 1), vertex.uv, color, axes * vertex.normal});
    }

    // A mirror image would otherwise show its back.
    const bool isMirrored = material.GetShader()->CullsBackFaces() && glm::determinant(axes) < 0;
    batch.firstIndex = _indices.size();
    batch.indexCount = indices.size();
    // Swapping the first and last corner reverses the winding, so 0, 1, 2 becomes 2, 1, 0.
    for (size_t i = 0; i < indices.size(); i += 3)
        for (const size_t corner : {isMirrored ? i + 2 : i, i + 1, isMirrored ? i : i + 2})
            _indices.push_back(static_cast<uint32_t>(firstVertex + indices[corner]));
    // The first slice's own indices start at `_firstSliceIndex`, so they must be stored before
    // this is read. A slice skipped as unseen stores none, which leaves the role to the next one.
    const uint32_t* first = &_indices[_firstSliceIndex.value_or(batch.firstIndex)];
    batch.uvPerPixel = UvPerPixel(_view, _vertices[first[0]], _vertices[first[1]], _vertices[first[2]]);
    Append(batch);
}

void DrawList::Append(const Batch& batch)
{
    const auto key = [](const Batch& of) { return std::tie(of.state, of.isOpaque, of.maskSet); };
    // The merged batch keeps the first one's `uvPerPixel`, so both must lead to the same mip
    // level. Their indices are adjacent, and a larger count covers both.
    if (!_batches.empty() && key(_batches.back()) == key(batch) && MipLevelOf(_batches.back()) == MipLevelOf(batch))
        _batches.back().indexCount += batch.indexCount;
    else
        _batches.push_back(batch);
}

} // namespace engine
