/*
 * Supplies the Bullet shapes of the 3D colliders. Each collider owns its shape, and Shape fits it
 * to the given scale and lends out a raw pointer. Setters only mark the placement stale, so a new
 * size reaches Bullet at the next call of Shape.
 */
#include "engine/physics/collider_shapes.h"

#include "engine/physics/detail/bullet.inl"
#include "engine/scene/type.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

BoxCollider::BoxCollider() : _box(std::make_unique<btBoxShape>(SharpBox(Vec3(1)))) {}

BoxCollider::~BoxCollider() = default;

void BoxCollider::SetSize(Vec3 size)
{
    if (std::exchange(_size, size) != size)
        ShapeChanged();
}

btCollisionShape* BoxCollider::Shape(Vec3 scale) const
{
    const Vec3 halfExtents = glm::abs(_size * scale) / 2.0F;
    _box->setImplicitShapeDimensions(ToBullet(halfExtents));
    // Null only when all three half extents are 0, so a box that is flat along one axis still has
    // a shape.
    return halfExtents != Vec3(0) ? _box.get() : nullptr;
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

SphereCollider::SphereCollider() : _sphere(std::make_unique<btSphereShape>(1)) {}

SphereCollider::~SphereCollider() = default;

btCollisionShape* SphereCollider::Shape(Vec3 scale) const
{
    const float radius = _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    _sphere->setUnscaledRadius(radius);
    return radius > 0 ? _sphere.get() : nullptr;
}

// The Bullet shape refers to the triangles without owning them, so they are declared first and
// destroyed last.
struct MeshCollider::Surface {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetTriangles(const std::vector<Vec3>& vertices, std::span<const int> indices)
{
    // Built aside and moved in at the end, so an index that throws leaves the earlier surface as
    // it was.
    auto surface = std::make_unique<Surface>();
    const auto corner = [&](size_t i) { return ToBullet(vertices.at(indices[i])); };
    // Indices left over are ignored: seven of them make two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        surface->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // With no triangles the shape stays unset, and Shape then answers null.
    if (surface->triangles.getNumTriangles() > 0)
        surface->shape.emplace(&surface->triangles, true);
    _surface = std::move(surface);
    ShapeChanged();
}

btCollisionShape* MeshCollider::Shape(Vec3 scale) const
{
    if (!_surface || !_surface->shape)
        return nullptr;
    _surface->shape->setLocalScaling(ToBullet(scale));
    return &*_surface->shape;
}

} // namespace engine
