#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace engine {

/// Turns expanded descriptions into living objects. All of them exist before any field is read, so they may refer to
/// each other, and all fields are read before any life-cycle step runs. Mistakes are logged and passed over.
///
/// In a description, a key with a capital is a component, `children` holds objects by name, and any other key is a
/// field of the object itself.
class ObjectBuilder {
public:
    /// `description` must outlive the builder. The object is inactive until `Activate`.
    SceneObject& Add(const DataNode& description, Ref<SceneObject> parent);

    /// Reads the fields and runs the validation steps.
    void Configure();
    /// Runs the creation and enable steps.
    void Activate();

private:
    struct PendingComponent {
        Ref<Component> component;
        const TypeInfo* type;
        const DataNode* fields;
    };

    SceneObject& CreateObject(const DataNode& description, Ref<SceneObject> parent);
    void ApplyEntry(SceneObject& object, const DataNode& entry);
    void CreateComponent(SceneObject& object, const DataNode& fields);

    std::vector<Ref<SceneObject>> _roots;
    std::vector<PendingComponent> _components;
};

} // namespace engine
