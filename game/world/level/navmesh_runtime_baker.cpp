/*
 * Starts each surface's bake and waits for it to end before the next one.
 */
#include "game/world/level/navmesh_runtime_baker.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/world.h"

using namespace engine;

Routine NavmeshRuntimeBaker::BakeAsync()
{
    const std::vector<Ref<NavMeshSurface>> surfaces = World::Get().FindComponents<NavMeshSurface>();
    for (const Ref<NavMeshSurface>& surface : surfaces) {
        if (surface)
            surface->BakeAsync();
        // The reference is tested again each frame, so a surface that goes away ends the wait.
        while (surface && surface->IsBaking())
            co_await NextFrame();
    }
}
