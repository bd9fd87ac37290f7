#pragma once

#include "engine/physics/collider.h"

class btBoxShape;
class btSphereShape;

namespace engine {

/// A box round the centre.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    BoxCollider();
    ~BoxCollider() override;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    btCollisionShape* Shape(Vec3 scale) const override;

    Vec3 _size{1};
    std::unique_ptr<btBoxShape> _box;
};

/// A ball round the centre. It stays round, and grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    SphereCollider();
    ~SphereCollider() override;

private:
    btCollisionShape* Shape(Vec3 scale) const override;

    float _radius = 0.5F;
    std::unique_ptr<btSphereShape> _sphere;
};

/// A surface of triangles, given by code. Casts hit it; having no inside, it makes no contacts.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Three indices to a triangle. Throws for an index that names no vertex.
    void SetTriangles(const std::vector<Vec3>& vertices, std::span<const int> indices);

private:
    struct Surface;

    btCollisionShape* Shape(Vec3 scale) const override;

    std::unique_ptr<Surface> _surface;
};

} // namespace engine
