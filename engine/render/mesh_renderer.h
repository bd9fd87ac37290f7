#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Holds the mesh that its object's mesh renderer draws.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    const AssetRef<Mesh>& SharedMesh() const { return _mesh; }
    /// The same, after replacing it by a copy that only this filter uses, if that has not been done yet.
    const AssetRef<Mesh>& OwnMesh();
    void SetMesh(AssetRef<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    AssetRef<Mesh> _mesh;
    Ref<Mesh> _copy;
};

/// What the two renderers of meshes share: sub-mesh i is drawn with material i.
class MeshRendererBase : public Renderer {
protected:
    /// The mesh's vertices, in a list that is kept between frames for its memory.
    std::span<Vertex> GatherVertices(const Mesh& mesh);
    void DrawGathered(DrawList& list, const Mesh& mesh, const Mat4& localToWorld) const;

private:
    std::vector<Vertex> _vertices;
};

/// Draws the mesh of its object's mesh filter.
class MeshRenderer : public MeshRendererBase {
public:
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    const Mesh* FindMesh() const;
};

/// Draws a mesh that bends with other objects, its bones. It is at rest while they stand as they were authored.
class SkinnedMeshRenderer : public MeshRendererBase {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    const AssetRef<Mesh>& SharedMesh() const { return _mesh; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    void OnValidate() override;

private:
    /// Takes one vertex from the mesh's space to the world.
    Mat4 SkinOf(size_t vertex) const;

    AssetRef<Mesh> _mesh;
    std::vector<Ref<SceneObject>> _bones;
    /// From the mesh's space to each bone's, at rest.
    std::vector<Mat4> _bindPoses;
};

} // namespace engine
