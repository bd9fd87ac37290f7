#pragma once

#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

namespace Brackenloft::Core {

/// Lets an event's "on" hide an object, by default its own, and its "off" show it.
class InverseSetActiveHelper : public engine::Component {
public:
    static void Describe(engine::Type<InverseSetActiveHelper>& type);

    void DynamicInverseSetActive(bool value);

private:
    engine::Ref<engine::SceneObject> _gameObjectToAffect;
};

/// Lines the scene's active roots up from the origin, for looking at many things side by side.
class AlignObjectsOnAxisWithSeperation : public engine::Component {
public:
    enum class Axis { X, Y, Z };

    static void Describe(engine::Type<AlignObjectsOnAxisWithSeperation>& type);

    void AlignOnAxis() const;

private:
    float _distanceBetweenObjects = 0;
    Axis _axis = Axis::X;
};

// Markers, which do nothing themselves.
class HideInEventMode : public engine::Component {};
class TextPCASinus : public engine::Component {};

/// A template with its odds of being picked.
struct WeightedTemplate {
    static void Describe(engine::Type<WeightedTemplate>& type);

    engine::AssetRef<engine::ObjectTemplate> Template;
    int Weight = 0;
};

} // namespace Brackenloft::Core
