#pragma once

#include "engine/scene/project_settings.h"
#include "engine/ui/pointer_event.h"

#include <optional>

namespace engine {

class Sorted;

/// Keeps the hit that is drawn in front of all others that it is offered.
class FrontHit {
public:
    /// `sorted` gives the hit its place in the drawing order, and `distance` is from its camera.
    void Offer(const PointerHit& hit, Ref<Sorted> sorted, float distance);
    const PointerHit& Hit() const { return _hit; }

private:
    /// Overlay or not, camera depth, sorting layer, sorting order, nearness, age: the greater is in front.
    using Rank = std::tuple<bool, float, int, int, float, uint64_t>;

    PointerHit _hit;
    std::optional<Rank> _rank;
};

/// Offers the colliders that a camera shows at a screen point. One sorts as the picture on or nearest to its object.
void Raycast2DColliders(Camera& camera, Vec2 screenPoint, LayerMask layers, FrontHit& front);
void Raycast3DColliders(Camera& camera, Vec2 screenPoint, LayerMask layers, FrontHit& front);

/// On a camera's object: lets pointer events reach the colliders in its view.
class ColliderRaycaster : public Component {
public:
    static void Describe(Type<ColliderRaycaster>& type);

    void Raycast(Vec2 screenPoint, FrontHit& front) const;

protected:
    using Cast = void (*)(Camera&, Vec2, LayerMask, FrontHit&);

    explicit ColliderRaycaster(Cast cast) : _cast(cast) {}

private:
    void OnEnabled() override;

    const Cast _cast;
    LayerMask _layers = kDefaultRaycastLayers;
    Ref<Camera> _camera;
};

class Physics2DRaycaster : public ColliderRaycaster {
public:
    Physics2DRaycaster() : ColliderRaycaster(&Raycast2DColliders) {}
};

class Physics3DRaycaster : public ColliderRaycaster {
public:
    Physics3DRaycaster() : ColliderRaycaster(&Raycast3DColliders) {}
};

} // namespace engine
