/*
 * Helpers that switch an object by the opposite of a flag and space out a scene's roots, plus the
 * description of a weighted template. Their operations act directly on scene objects and keep no
 * state between calls.
 */
#include "core/helpers/object_helpers.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace Brackenloft::Core {

void InverseSetActiveHelper::Describe(Type<InverseSetActiveHelper>& type)
{
    type.Field("_gameObjectToAffect", &InverseSetActiveHelper::_gameObjectToAffect)
        .Operation("DynamicInverseSetActive", &InverseSetActiveHelper::DynamicInverseSetActive);
}

void InverseSetActiveHelper::DynamicInverseSetActive(bool value)
{
    (_gameObjectToAffect ? *_gameObjectToAffect : Owner()).SetActive(!value);
}

void AlignObjectsOnAxisWithSeperation::Describe(Type<AlignObjectsOnAxisWithSeperation>& type)
{
    type.Field("_distanceBetweenObjects", &AlignObjectsOnAxisWithSeperation::_distanceBetweenObjects)
        .Field("_axis", &AlignObjectsOnAxisWithSeperation::_axis)
        .Operation("AlignOnAxis", &AlignObjectsOnAxisWithSeperation::AlignOnAxis);
}

void AlignObjectsOnAxisWithSeperation::AlignOnAxis() const
{
    // The axis is used as an index into step below, so an undeclared value must be stopped before
    // it reaches past the vector.
    if (!IsDeclared(_axis))
        throw ArgumentOutOfRange("_axis", _axis);
    Vec3 step{0};
    step[static_cast<int>(_axis)] = _distanceBetweenObjects;
    // Counts only active roots, so inactive ones stay put and leave no gap: a distance of 2 along
    // X gives x = 0, 2, 4, with the other coordinates 0.
    int placed = 0;
    for (const Ref<SceneObject>& root : World::Get().SceneRoots())
        if (root->IsActiveInHierarchy())
            root->SetPosition(step * static_cast<float>(placed++));
}

void WeightedTemplate::Describe(Type<WeightedTemplate>& type)
{
    type.Field("Template", &WeightedTemplate::Template).Field("Weight", &WeightedTemplate::Weight);
}

} // namespace Brackenloft::Core
