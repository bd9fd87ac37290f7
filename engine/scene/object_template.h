#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/scene_object.h"

#include <functional>

namespace engine {

/// An authored object, with its descendants, of which copies can be made during play.
class ObjectTemplate : public Asset {
public:
    /// Throws when the template's file cannot be used.
    explicit ObjectTemplate(const std::string& name);

    void OnLoaded() override;

    /// A new copy, with its authored placement taken as local to `parent`. Its creation and enable steps run at once.
    /// `prepare`, when given, sees the copy after its fields are set and before those steps.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr,
                                 const std::function<void(SceneObject&)>& prepare = nullptr) const;

private:
    DataNode _description;
    /// What the description names, held so that no copy has to wait for a picture.
    std::vector<AssetRef<Asset>> _assets;
};

} // namespace engine
