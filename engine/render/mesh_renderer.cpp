/*
 * Turns meshes into triangles in a draw list. Both renderers first gather vertices into one shared
 * buffer and then add each sub-mesh against it, so GatherVertices has to run before DrawGathered,
 * with the same mesh. The plain renderer leaves the vertices in the mesh's space and passes its
 * object's matrix, while the skinned one moves them to the world itself.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/type.h"

namespace engine {
namespace {

// Covers lists that are empty or shorter than the vertices.
template <class T>
T ItemOr(const std::vector<T>& items, size_t index, T usual)
{
    return index < items.size() ? items[index] : usual;
}

} // namespace

void MeshFilter::Describe(Type<MeshFilter>& type)
{
    type.Field("mesh", &MeshFilter::_mesh);
}

const AssetRef<Mesh>& MeshFilter::OwnMesh()
{
    // Comparing with the last copy makes a second call return the same mesh, while a different
    // mesh given to SetMesh is cloned anew. An empty reference stays empty.
    if (_mesh && _mesh.get() != _copy.Get()) {
        _mesh = _mesh->Clone();
        _copy = *_mesh;
    }
    return _mesh;
}

std::span<Vertex> MeshRendererBase::GatherVertices(const Mesh& mesh)
{
    const Vertex usual;
    _vertices.clear();
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        _vertices.push_back({mesh.Vertices()[i], ItemOr(mesh.Uvs(), i, usual.uv), ItemOr(mesh.Colors(), i, usual.color),
                             ItemOr(mesh.Normals(), i, usual.normal)});
    }
    return _vertices;
}

void MeshRendererBase::DrawGathered(DrawList& list, const Mesh& mesh, const Mat4& localToWorld) const
{
    for (size_t i = 0; i < mesh.SubMeshCount(); ++i)
        if (const Material* material = MaterialAt(i))
            list.AddTriangles({.material = material}, localToWorld, _vertices, mesh.Triangles(i));
}

Bounds MeshRenderer::WorldBounds() const
{
    const Mesh* mesh = FindMesh();
    return (mesh != nullptr ? mesh->GetBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list)
{
    if (const Mesh* mesh = FindMesh()) {
        GatherVertices(*mesh);
        DrawGathered(list, *mesh, Owner().LocalToWorld());
    }
}

const Mesh* MeshRenderer::FindMesh() const
{
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type)
{
    type.Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::_mesh).Field("bones", &SkinnedMeshRenderer::_bones);
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    // Without a vertex there is nothing to start the box from, so it shrinks to the object's
    // position.
    if (!_mesh || _mesh->Vertices().empty())
        return {Owner().Position()};
    const auto skinned = [this](size_t vertex) { return Vec3(SkinOf(vertex) * Vec4(_mesh->Vertices()[vertex], 1)); };
    Bounds bounds{skinned(0)};
    for (size_t i = 1; i < _mesh->Vertices().size(); ++i)
        bounds.Encapsulate(skinned(i));
    return bounds;
}

void SkinnedMeshRenderer::Draw(DrawList& list)
{
    if (!_mesh)
        return;
    // The span looks into the shared buffer, so the changes below are what DrawGathered adds.
    const std::span<Vertex> vertices = GatherVertices(*_mesh);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Mat4 skin = SkinOf(i);
        vertices[i].position = skin * Vec4(vertices[i].position, 1);
        // The 3x3 part leaves out the translation, which must not affect a direction.
        vertices[i].normal = glm::mat3(skin) * vertices[i].normal;
    }
    // The vertices are in the world already, hence the identity.
    DrawGathered(list, *_mesh, Mat4(1));
}

void SkinnedMeshRenderer::OnValidate()
{
    _bindPoses.clear();
    // Takes the present pose as the rest pose, in the order of the bones. With the object at x = 1
    // and a bone at x = 3, this is a shift by -2; once the bone moves to 5, the mesh's origin
    // lands at 3.
    for (const Ref<SceneObject>& bone : _bones)
        _bindPoses.push_back(glm::inverse(bone->LocalToWorld()) * Owner().LocalToWorld());
}

Mat4 SkinnedMeshRenderer::SkinOf(size_t vertex) const
{
    Mat4 skin(0);
    float total = 0;
    if (vertex < _mesh->BoneWeights().size()) {
        for (const auto& [bone, weight] : _mesh->BoneWeights()[vertex]) {
            skin += _bones.at(bone)->LocalToWorld() * _bindPoses.at(bone) * weight;
            total += weight;
        }
    }
    // Dividing by the total lets weights have any positive sum: 1 and 3 count as 0.25 and 0.75. A
    // vertex without weights moves rigidly with the object.
    return total > 0 ? skin / total : Owner().LocalToWorld();
}

} // namespace engine
