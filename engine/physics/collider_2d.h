#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics/trigger_listener.h"

namespace engine {

/// An area in the world's xy plane. Depth plays no part in its contacts.
class Collider2D : public ColliderBase {
public:
    static void Describe(Type<Collider2D>& type);

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // These take world points, and work on a disabled collider too.

    bool OverlapPoint(Vec2 point) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Collider2D& other) const;

protected:
    /// A closed outline in the world, grown by a radius.
    struct Area {
        std::vector<Vec2> outline;
        float radius = 0;
    };

    void OnEnabled() override;
    Vec2 ToWorld(Vec2 local) const { return Owner().TransformPoint(Vec3(local + _offset, 0)); }

private:
    template <class ColliderType>
    friend class PhysicsSpace;

    /// Fills an empty area.
    virtual void Trace(Area& area) const = 0;
    Bounds Place() const final;
    void ReportEnter(Collider2D& other);
    void ReportExit(Collider2D& other);

    Vec2 _offset{0};
    mutable Area _area;
};

/// A rectangle round the offset.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void Trace(Area& area) const override;

    Vec2 _size{1};
};

/// A circle round the offset. It stays round, and grows with the larger of its object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

private:
    void Trace(Area& area) const override;

    float _radius = 0.5F;
};

/// Any closed outline, concave ones too.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void Trace(Area& area) const override;

    std::vector<Vec2> _points;
};

} // namespace engine
