/*
 * Adds the 2D and 3D colliders and their bodies to the type registry, the abstract bases
 * Collider2D and Collider included.
 */
#include "engine/physics/register_types.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types)
{
    types.Add<Collider2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();
    types.Add<Collider, BoxCollider, SphereCollider, MeshCollider, Rigidbody>();
}

} // namespace engine
