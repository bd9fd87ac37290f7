#pragma once

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

struct Vertex {
    Vec3 position{};
    /// From the texture's bottom left.
    Vec2 uv{};
    Color color = kWhite;
    Vec3 normal = -kForward;
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// How triangles are drawn. What it points at must live until the frame has been drawn.
struct DrawState {
    /// Null for the default one. Its main colour multiplies the vertices' colours.
    const Material* material = nullptr;
    /// Null for the material's main texture, or else white. An Alpha8 texture is white with that alpha.
    const Texture* texture = nullptr;
    /// Nothing shows outside this part of the world's xy plane, taken at the depth of the triangles' origin.
    std::optional<Rect> clip;
    /// Repeats the texture whatever its own wrap mode.
    bool repeats = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// Marks the pixels as inside a mask instead of colouring them.
    bool isMask = false;
    bool ignoresDepth = false;
    int pass = 0;

    bool operator==(const DrawState&) const = default;
};

/// A run of triangles that is drawn in one call.
struct Batch {
    /// Its material is never null, and its clip is in pixels.
    DrawState state;
    /// Nothing shows through, so it needs no blending.
    bool isOpaque = false;
    /// The share of a texture that one pixel spans, on its first triangle. Mip levels are chosen by it.
    Vec2 uvPerPixel{};
    /// Which set of masks it marks or is tested against.
    int maskSet = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

/// The triangles of one view, back to front. Neighbours that are drawn alike share a batch. It keeps its memory.
class DrawList {
public:
    void Begin(const View& view);
    const View& GetView() const { return _view; }

    /// An upright rectangle in the local xy plane, showing the part `uv` of the texture.
    void AddQuad(const DrawState& state, const Mat4& localToWorld, const Rect& area, const Rect& uv, Color color);
    /// Throws for an index that names no vertex.
    void AddTriangles(const DrawState& state, const Mat4& localToWorld, std::span<const Vertex> vertices,
                      std::span<const int> indices);

    /// Until `EndSlices`, quads are the slices of one picture. They all take the mip level of the first, however they
    /// are stretched, or their seams would show.
    void BeginSlices() { _firstSliceIndex = _indices.size(); }
    void EndSlices() { _firstSliceIndex.reset(); }

    /// Forgets the masks added so far.
    void BeginMaskSet() { ++_maskSet; }

    /// Whether anything in it is solid enough to hide what is drawn later.
    bool NeedsDepth() const;

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Batch Resolve(const DrawState& state, const Mat4& localToWorld) const;
    void Add(Batch batch, const Mat4& localToWorld, std::span<const Vertex> vertices, std::span<const int> indices);
    void Append(const Batch& batch);

    View _view{Vec2Int(1)};
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    int _maskSet = 0;
    std::optional<size_t> _firstSliceIndex;
};

inline constexpr Rect kWholeTexture{0, 0, 1, 1};
/// The two triangles of the corners bottom left, top left, bottom right, top right.
inline constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};

} // namespace engine
