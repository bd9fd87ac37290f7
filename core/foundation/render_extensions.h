#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Brackenloft::Core::SceneObjectExtensions {

/// Takes a material, its slot and the number of slots, and gives what the slot is to hold.
using MaterialCallback =
    std::function<engine::AssetRef<engine::Material>(engine::AssetRef<engine::Material>, int, int)>;

// These three work on every renderer on and below the object, active or not, and log an error when there is none.

/// The callback gets each renderer's own copies. Without a callback the slots are emptied.
void ExecuteCallbackForMaterials(engine::SceneObject& object, const MaterialCallback& callback);
void MakeMaterialsOpaque(engine::SceneObject& object);
void AssignMaterial(engine::SceneObject& object, const engine::AssetRef<engine::Material>& material);

/// The world bounds of the active renderers on and below the object; without any, its position.
engine::Bounds CalculateObjectBounds(const engine::SceneObject& object);
/// The same for renderers that the caller has already looked up.
engine::Bounds CalculateObjectBoundsCheaper(const engine::SceneObject& object,
                                            std::span<const engine::Ref<engine::Renderer>> renderers);

} // namespace Brackenloft::Core::SceneObjectExtensions

namespace Brackenloft::Core::Extensions {

/// The first mesh filter on or below the object, else the first skinned mesh renderer.
engine::Ref<engine::Component> GetMeshComponent(const engine::SceneObject& object);
/// The first mesh filter's shared mesh, or its own copy; failing that, the first skinned renderer's shared mesh.
engine::AssetRef<engine::Mesh> GetMesh(const engine::SceneObject& object, bool sharedMesh);

float ScreenToWorldLength(const engine::Camera& camera, float pixels);
float WorldToScreenLength(const engine::Camera& camera, float worldLength);

} // namespace Brackenloft::Core::Extensions
