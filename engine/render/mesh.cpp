/*
 * Stores a mesh as parallel lists of vertex data plus index lists, one for each sub-mesh. Vertices
 * go in through SetVertices, which keeps the bounds in step, and SetTriangles checks indices
 * against the vertices held at that moment, so vertices come first. Loaded index lists arrive
 * unchecked and pass through the same check in OnLoaded.
 */
#include "engine/render/mesh.h"

#include "engine/scene/type.h"

namespace engine {

void BoneWeight::Describe(Type<BoneWeight>& type)
{
    type.Field("bone", &BoneWeight::bone).Field("weight", &BoneWeight::weight);
}

void Mesh::Describe(Type<Mesh>& type)
{
    type.Property("vertices", &Mesh::Vertices, &Mesh::SetVertices)
        .Field("normals", &Mesh::_normals)
        .Field("uvs", &Mesh::_uvs)
        .Field("colors", &Mesh::_colors)
        .Field("boneWeights", &Mesh::_boneWeights)
        .Field("subMeshes", &Mesh::_subMeshes);
}

void Mesh::SetVertices(std::vector<Vec3> vertices)
{
    _vertices = std::move(vertices);
    _bounds = BoundsOf(_vertices);
}

void Mesh::SetTriangles(std::vector<int> indices, size_t subMesh)
{
    // Checked before anything changes, so a throw leaves the sub-meshes as they were.
    RequireTriangles(indices);
    // Never shrinks the list. With one sub-mesh, setting number 2 makes three, and number 1 stays
    // empty.
    _subMeshes.resize(std::max(_subMeshes.size(), subMesh + 1));
    _subMeshes[subMesh] = std::move(indices);
}

void Mesh::RecalculateNormals()
{
    _normals.assign(_vertices.size(), Vec3(0));
    for (const std::vector<int>& indices : _subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 first = _vertices.at(indices[i]);
            // The cross product is left at its full length, twice the triangle's area, so larger
            // triangles weigh more in the sum.
            const Vec3 normal = glm::cross(_vertices.at(indices[i + 1]) - first, _vertices.at(indices[i + 2]) - first);
            for (size_t corner = i; corner < i + 3; ++corner)
                _normals[indices[corner]] += normal;
        }
    }
    for (Vec3& normal : _normals) {
        // The two faces of a double-sided mesh cancel out; it then faces the usual camera.
        const float length = glm::length(normal);
        normal = length > 0 ? normal / length : -kForward;
    }
}

void Mesh::Clear()
{
    SetVertices({});
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _boneWeights.clear();
    // One empty sub-mesh stays, so that Triangles() still has a list to return.
    _subMeshes.assign(1, {});
}

AssetRef<Mesh> Mesh::Clone() const
{
    auto copy = MakeAsset<Mesh>();
    copy->SetName(Name());
    copy->SetVertices(_vertices);
    copy->_normals = _normals;
    copy->_uvs = _uvs;
    copy->_colors = _colors;
    copy->_boneWeights = _boneWeights;
    copy->_subMeshes = _subMeshes;
    return copy;
}

void Mesh::OnLoaded()
{
    // Takes the lists out and puts them back one by one through the check. If list 1 is bad, list
    // 0 is kept and the later ones are not added.
    std::vector<std::vector<int>> authored = std::exchange(_subMeshes, {{}});
    for (size_t i = 0; i < authored.size(); ++i)
        SetTriangles(std::move(authored[i]), i);
}

void Mesh::RequireTriangles(const std::vector<int>& indices) const
{
    if (indices.size() % 3 != 0)
        throw ArgumentOutOfRange("number of indices", indices.size());
    for (const int index : indices)
        if (static_cast<size_t>(index) >= _vertices.size())
            throw ArgumentOutOfRange("vertex index", index);
}

Bounds BoundsOf(const std::vector<Vec3>& points)
{
    // Starting at the first point keeps the origin out: points from 5 to 7 must not give a box
    // from 0 to 7.
    Bounds bounds{points.empty() ? Vec3(0) : points.front()};
    for (const Vec3& point : points)
        bounds.Encapsulate(point);
    return bounds;
}

} // namespace engine
