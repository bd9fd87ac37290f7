/*
 * Keeps one expanded description and builds each copy from it with a fresh `ObjectBuilder`.
 */
#include "engine/scene/object_template.h"

#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template_expansion.h"

namespace engine {

ObjectTemplate::ObjectTemplate(const std::string& name) : _description(ExpandTemplate(name)) {}

void ObjectTemplate::OnLoaded()
{
    _assets = Assets::Get().LoadNamedIn(_description);
    // A template that names itself would otherwise hold a reference to itself and never be freed.
    std::erase_if(_assets, [this](const AssetRef<Asset>& asset) { return asset.get() == this; });
}

Ref<SceneObject> ObjectTemplate::Instantiate(Ref<SceneObject> parent,
                                             const std::function<void(SceneObject&)>& prepare) const
{
    ObjectBuilder builder;
    // The builder keeps pointers into `_description`, which outlives it here.
    const Ref<SceneObject> copy = builder.Add(_description, parent);
    builder.Configure();
    if (prepare)
        prepare(*copy);
    builder.Activate();
    return copy;
}

} // namespace engine
