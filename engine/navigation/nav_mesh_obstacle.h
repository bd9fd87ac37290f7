#pragma once

#include "engine/navigation/floor_plan.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Cuts its outline out of the surfaces under it for as long as it is enabled.
class NavMeshObstacle : public Component {
public:
    static void Describe(Type<NavMeshObstacle>& type);

    void OnValidate() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavMesh;

    /// The corners in the world, as they were when it last settled.
    const std::vector<Vec3>& Footprint();
    /// Brings the footprint after the object, and says so, unless it has only swayed: every new cut costs a bake.
    bool Settle();

    Outline _outline = Outline::OfRectangle(Vec2(-0.5F), Vec2(0.5F));
    std::vector<Vec3> _footprint;
    uint32_t _placementVersion = 0;
};

} // namespace engine
