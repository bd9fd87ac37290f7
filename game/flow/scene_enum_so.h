#pragma once

#include "engine/scene/type.h"
#include "game/flow/vesk2_scenes.h"

/// Carries a scene, so that an authored button can pass one to the game manager.
class SceneEnumSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<SceneEnumSO>& type)
    {
        type.Field("_vesk2SceneEnum", &SceneEnumSO::_vesk2SceneEnum);
    }

    Vesk2Scenes Value() const { return _vesk2SceneEnum; }

    /// Two assets that carry the same scene are still two assets.
    bool Equals(const engine::Object& other) const { return &other == this; }
    size_t GetHashCode() const { return std::hash<const void*>()(this) ^ std::hash<Vesk2Scenes>()(_vesk2SceneEnum); }

private:
    Vesk2Scenes _vesk2SceneEnum = Vesk2Scenes::Intro;
};
