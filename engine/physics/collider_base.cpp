/*
 * Caches a collider's world bounds by its owner's placement version, so Place runs again only once
 * that version differs or ShapeChanged has cleared the stored one.
 */
#include "engine/physics/collider_base.h"

#include "engine/scene/type.h"

namespace engine {

void ColliderBase::Describe(Type<ColliderBase>& type)
{
    type.Field("isTrigger", &ColliderBase::_isTrigger);
}

const Bounds& ColliderBase::WorldBounds() const
{
    PlaceIfDue();
    return _bounds;
}

void ColliderBase::PlaceIfDue() const
{
    const uint32_t version = Owner().PlacementVersion();
    if (std::exchange(_placedVersion, version) != version)
        _bounds = Place();
}

} // namespace engine
