#include "engine/render/draw_list.h"

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};

const Material& MaterialOf(const DrawState& state)
{
    return state.material != nullptr ? *state.material : *Material::Default();
}

} // namespace

void DrawList::Begin(const View& view)
{
    _view = view;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _maskSet = 0;
}

void DrawList::AddQuad(const DrawState& state, const Mat4& localToWorld, const Rect& area, const Rect& uv, Color color)
{
    const auto corner = [&](Vec2 share) {
        return Vertex{{area.Min() + area.Size() * share, 0}, uv.Min() + uv.Size() * share, color};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 0}), corner({1, 1})};
    AddTriangles(state, localToWorld, corners, kQuadIndices);
}

void DrawList::AddTriangles(const DrawState& state, const Mat4& localToWorld, std::span<const Vertex> vertices,
                            std::span<const int> indices)
{
    for (const int index : indices)
        if (static_cast<size_t>(index) >= vertices.size())
            throw ArgumentOutOfRange("vertex index", index);

    const Material& material = MaterialOf(state);
    const Color tint = material.MainColor();
    const glm::mat3 axes(localToWorld);
    const size_t firstVertex = _vertices.size();
    float lowestAlpha = 1;
    float highestAlpha = 0;
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * tint;
        const float alpha = Clamp01(color.a);
        lowestAlpha = std::min(lowestAlpha, alpha);
        highestAlpha = std::max(highestAlpha, alpha);
        _vertices.push_back(
            {localToWorld * Vec4(vertex.position, 1), vertex.uv, color.WithAlpha(alpha), axes * vertex.normal});
    }
    if (indices.size() < 3 || (highestAlpha == 0 && material.DestinationBlend() != BlendFactor::Zero)) {
        _vertices.resize(firstVertex);
        return;
    }

    // A mirror image would otherwise show its back.
    const bool isMirrored = material.GetShader()->CullsBackFaces() && glm::determinant(axes) < 0;
    const size_t count = indices.size() / 3 * 3;
    for (size_t i = 0; i < count; i += 3)
        for (const size_t corner : {isMirrored ? i + 2 : i, i + 1, isMirrored ? i : i + 2})
            _indices.push_back(static_cast<uint32_t>(firstVertex + indices[corner]));
    AddToBatch(state, localToWorld[3].z, lowestAlpha == 1, count);
}

void DrawList::AddToBatch(DrawState state, float depth, bool hasOpaqueColors, size_t indexCount)
{
    state.material = &MaterialOf(state);
    if (state.texture == nullptr)
        state.texture = state.material->MainTexture().get();
    if (state.clip) {
        const Vec2 a = glm::round(_view.ToPixels({state.clip->Min(), depth}));
        const Vec2 b = glm::round(_view.ToPixels({state.clip->Max(), depth}));
        state.clip = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    }
    const bool isOpaque = hasOpaqueColors && state.material->GetShader()->KeepsAlpha() &&
                          (state.texture == nullptr || state.texture->IsOpaque());

    const auto isAlike = [&](const Batch& batch) {
        return batch.state == state && batch.isOpaque == isOpaque && batch.maskSet == _maskSet;
    };
    if (_batches.empty() || !isAlike(_batches.back()))
        _batches.push_back({state, isOpaque, _maskSet, _indices.size() - indexCount});
    _batches.back().indexCount += indexCount;
}

} // namespace engine
