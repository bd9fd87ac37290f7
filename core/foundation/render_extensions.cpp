#include "core/foundation/render_extensions.h"

#include "core/foundation/material_helpers.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Brackenloft::Core::SceneObjectExtensions {
namespace {

std::vector<Ref<Renderer>> RequireRenderers(const SceneObject& object)
{
    std::vector<Ref<Renderer>> renderers = object.GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    if (renderers.empty())
        Log::Error("[SceneObjectExtensions::ExecuteCallbackForMaterials] Didn't find Renderer so couldn't get "
                   "materials!");
    return renderers;
}

} // namespace

void ExecuteCallbackForMaterials(SceneObject& object, const MaterialCallback& callback)
{
    for (const Ref<Renderer>& renderer : RequireRenderers(object)) {
        Renderer::Materials materials = renderer->OwnMaterials();
        const int count = static_cast<int>(materials.size());
        for (int slot = 0; slot < count; ++slot)
            materials[slot] = callback ? callback(materials[slot], slot, count) : nullptr;
        renderer->SetMaterials(std::move(materials));
    }
}

void MakeMaterialsOpaque(SceneObject& object)
{
    ExecuteCallbackForMaterials(object, [](AssetRef<Material> material, int /*slot*/, int /*count*/) {
        if (material)
            MaterialHelpers::SwitchBlendMode(*material, StandardBlendMode::Opaque, true);
        return material;
    });
}

void AssignMaterial(SceneObject& object, const AssetRef<Material>& material)
{
    for (const Ref<Renderer>& renderer : RequireRenderers(object))
        renderer->SetMaterials(Renderer::Materials(renderer->SharedMaterials().size(), material));
}

Bounds CalculateObjectBounds(const SceneObject& object)
{
    return CalculateObjectBoundsCheaper(object, object.GetComponentsInChildren<Renderer>());
}

Bounds CalculateObjectBoundsCheaper(const SceneObject& object, std::span<const Ref<Renderer>> renderers)
{
    if (renderers.empty())
        return {object.Position()};
    Bounds bounds = renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers.subspan(1))
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

} // namespace Brackenloft::Core::SceneObjectExtensions

namespace Brackenloft::Core::Extensions {

Ref<Component> GetMeshComponent(const SceneObject& object)
{
    if (const Ref<MeshFilter> filter = object.GetComponentInChildren<MeshFilter>())
        return filter;
    return object.GetComponentInChildren<SkinnedMeshRenderer>();
}

AssetRef<Mesh> GetMesh(const SceneObject& object, bool sharedMesh)
{
    if (const Ref<MeshFilter> filter = object.GetComponentInChildren<MeshFilter>(); filter && filter->SharedMesh())
        return sharedMesh ? filter->SharedMesh() : filter->OwnMesh();
    const Ref<SkinnedMeshRenderer> skinned = object.GetComponentInChildren<SkinnedMeshRenderer>();
    return skinned ? skinned->SharedMesh() : nullptr;
}

float ScreenToWorldLength(const Camera& camera, float pixels)
{
    return glm::distance(camera.ScreenToWorldPoint({pixels, 0, 0}), camera.ScreenToWorldPoint(Vec3(0)));
}

float WorldToScreenLength(const Camera& camera, float worldLength)
{
    return glm::distance(camera.WorldToScreenPoint({worldLength, 0, 0}), camera.WorldToScreenPoint(Vec3(0)));
}

} // namespace Brackenloft::Core::Extensions
