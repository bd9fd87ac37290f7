#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Something that a constraint follows.
struct ConstraintSource {
    static void Describe(Type<ConstraintSource>& type);

    Ref<SceneObject> object;
    float weight = 1;
};

/// Makes its object follow the weighted mean of its sources, after everything else has moved.
/// Sources that are gone are passed over; without any, the object stays as it is.
class Constraint : public Component {
public:
    static void Describe(Type<Constraint>& type);

    const std::vector<ConstraintSource>& Sources() const { return _sources; }
    /// The list grows to hold the index.
    void SetSource(size_t index, const ConstraintSource& source);

    virtual void Apply() = 0;

protected:
    void OnEnabled() override;

private:
    std::vector<ConstraintSource> _sources;
};

/// Follows its sources' world position.
class PositionConstraint : public Constraint {
public:
    static void Describe(Type<PositionConstraint>& type);

    void Apply() override;

private:
    Vec3 _offset{0};
};

/// Follows its sources' world rotation.
class RotationConstraint : public Constraint {
public:
    void Apply() override;
};

} // namespace engine
