#pragma once

#include "engine/base/color.h"
#include "engine/base/shapes.h"
#include "engine/scene/asset.h"

#include <vector>

namespace engine {

/// How much one bone of a skinned mesh moves one vertex.
struct BoneWeight {
    static void Describe(Type<BoneWeight>& type);

    int bone = 0;
    float weight = 1;
};

/// Triangles in one or more sub-meshes, each of which is drawn with a material of its own. The front of a triangle is
/// the side from which it runs clockwise. A list of normals, texture coordinates or colours may be left empty.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    /// The bounds follow.
    void SetVertices(std::vector<Vec3> vertices);
    const std::vector<Vec3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vec3> normals) { _normals = std::move(normals); }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    void SetUvs(std::vector<Vec2> uvs) { _uvs = std::move(uvs); }
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    /// For each vertex, the bones that move it.
    const std::vector<std::vector<BoneWeight>>& BoneWeights() const { return _boneWeights; }

    size_t SubMeshCount() const { return _subMeshes.size(); }
    const std::vector<int>& Triangles(size_t subMesh = 0) const { return _subMeshes.at(subMesh); }
    /// Adds sub-meshes as needed. Throws unless the indices are whole triangles of the vertices that it has.
    void SetTriangles(std::vector<int> indices, size_t subMesh = 0);

    const Bounds& GetBounds() const { return _bounds; }
    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();

    void Clear();
    AssetRef<Mesh> Clone() const;

    void OnLoaded() override;

private:
    void RequireTriangles(const std::vector<int>& indices) const;

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::vector<BoneWeight>> _boneWeights;
    std::vector<std::vector<int>> _subMeshes{1};
    Bounds _bounds;
};

/// The smallest box round the points; an empty one at the origin when there are none.
Bounds BoundsOf(const std::vector<Vec3>& points);

} // namespace engine
