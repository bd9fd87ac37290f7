/*
 * Holds the part of a property override that does not depend on the type of its value: the name,
 * its id and the way to the parent object. Changes end in marking the parent's material dirty, and
 * the rebuild then calls back into the enabled children.
 */
#include "core/ui/property_overrides.h"

using namespace engine;

namespace UIMaterialOverrides {

void GraphicPropertyOverride::Describe(Type<GraphicPropertyOverride>& type)
{
    type.Field("propertyName", &GraphicPropertyOverride::propertyName)
        .Operation("SetPropertyName", &GraphicPropertyOverride::SetPropertyName)
        .Operation("ResetPropertyToDefault", &GraphicPropertyOverride::ResetPropertyToDefault);
}

void GraphicPropertyOverride::SetPropertyName(const std::string& name)
{
    propertyName = name;
    SetMaterialDirty(true);
}

Ref<GraphicMaterialOverride> GraphicPropertyOverride::ParentOverride() const
{
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponent<GraphicMaterialOverride>() : nullptr;
}

Ref<Graphic> GraphicPropertyOverride::ParentGraphic() const
{
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponent<Graphic>() : nullptr;
}

void GraphicPropertyOverride::SetMaterialDirty(bool renewId)
{
    // An id equal to a default one has not been looked up yet, so the name is resolved even when
    // the caller did not ask for it.
    if (renewId || _propertyId == PropertyId())
        _propertyId = propertyName;
    if (const Ref<GraphicMaterialOverride> parent = ParentOverride())
        parent->SetMaterialDirty();
}

} // namespace UIMaterialOverrides
