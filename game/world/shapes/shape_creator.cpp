/*
 * Builds a mesh from the authored outlines and gives the same vertices and triangles to the mesh
 * filter and to a collider on its object. Without a mesh filter nothing happens.
 */
#include "game/world/shapes/shape_creator.h"

#include "engine/physics/collider_shapes.h"
#include "engine/scene/type.h"

using namespace engine;

void ShapeCreator::Describe(Type<ShapeCreator>& type)
{
    type.Field("meshFilter", &ShapeCreator::meshFilter)
        .Field("planeType", &ShapeCreator::planeType)
        .Field("shapes", &ShapeCreator::shapes)
        .Field("showShapesList", &ShapeCreator::showShapesList)
        .Field("handleRadius", &ShapeCreator::handleRadius)
        .Field("height", &ShapeCreator::height)
        .Operation("UpdateMeshDisplay", &ShapeCreator::UpdateMeshDisplay);
}

void ShapeCreator::UpdateMeshDisplay()
{
    if (!meshFilter)
        return;
    const AssetRef<Mesh> mesh = Corvin::Geometry::CompositeShape(shapes, planeType).GetMesh(height);
    meshFilter->SetMesh(mesh);

    SceneObject& object = meshFilter->Owner();
    // Old colliders go before the new one is added; otherwise they would pile up with each edit,
    // or the new one would be destroyed too.
    object.ForEachComponent<MeshCollider>([](MeshCollider& old) { old.Destroy(); });
    object.AddComponent<MeshCollider>().SetTriangles(mesh->Vertices(), mesh->Triangles());
}
