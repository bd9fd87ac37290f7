/*
 * Places an object at the weighted mean of other objects' positions or rotations. Enabling a
 * constraint hands it to the AnimationSystem; each Apply reads the sources afresh, blends them one
 * after another and writes the result to the owner, or writes nothing when no source counts.
 */
#include "engine/animation/constraints.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

/// A running mean, which needs only a way to go part of the way from one value to another.
template <class Value, class Blend>
std::optional<Value> WeightedMean(const std::vector<ConstraintSource>& sources, Value (SceneObject::*read)() const,
                                  Blend blend)
{
    std::optional<Value> mean;
    float total = 0;
    for (const ConstraintSource& source : sources) {
        if (!source.object || source.weight <= 0)
            continue;
        total += source.weight;
        const Value value = std::invoke(read, *source.object);
        // Each source pulls the mean by its share of the weight so far. Values 0, 10 and 20 with
        // weights 1, 1 and 2 give 0, then 5 at share 1/2, then 12.5 at share 2/4.
        mean = mean ? blend(*mean, value, source.weight / total) : value;
    }
    return mean;
}

} // namespace

void ConstraintSource::Describe(Type<ConstraintSource>& type)
{
    type.Field("object", &ConstraintSource::object).Field("weight", &ConstraintSource::weight);
}

void Constraint::Describe(Type<Constraint>& type)
{
    type.Field("sources", &Constraint::_sources);
}

void Constraint::SetSource(size_t index, const ConstraintSource& source)
{
    // Never shrinks the list; a gap before the index is filled with default sources.
    _sources.resize(std::max(_sources.size(), index + 1));
    _sources[index] = source;
}

void Constraint::OnEnabled()
{
    AnimationSystem::Get().Add(*this);
}

void PositionConstraint::Describe(Type<PositionConstraint>& type)
{
    type.Base<Constraint>().Field("offset", &PositionConstraint::_offset);
}

void PositionConstraint::Apply()
{
    // The offset is added to the mean as it is, without turning with the sources.
    if (const auto position = WeightedMean(Sources(), &SceneObject::Position, Lerp<Vec3>))
        Owner().SetPosition(*position + _offset);
}

void RotationConstraint::Apply()
{
    const auto slerp = [](Quat from, Quat to, float share) { return glm::slerp(from, to, share); };
    if (const auto rotation = WeightedMean(Sources(), &SceneObject::Rotation, slerp))
        Owner().SetRotation(*rotation);
}

} // namespace engine
