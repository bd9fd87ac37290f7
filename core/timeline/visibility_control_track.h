#pragma once

#include "engine/animation/timeline.h"

namespace engine {
class Renderer;
}

/// How visible a clip makes the track's object. The mixer does the work.
class VisibilityControlBehaviour : public engine::ClipBehaviour {
public:
    static void Describe(engine::Type<VisibilityControlBehaviour>& type);

    float alpha = 1;
    /// The material's colour property, for renderers that are not sprites.
    std::string colorParameter;
    bool affectsChildren = true;
    bool isUI = false;
};

class VisibilityControlAsset : public engine::ClipOf<VisibilityControlBehaviour> {};

/// Gives the track's object the weighted sum of its clips' alphas, which is nothing between clips.
class VisibilityMixerControlBehaviour : public engine::TrackMixer {
public:
    void ProcessFrame(std::span<const engine::TrackInput> inputs, engine::Ref<engine::SceneObject> bound) override;

    /// The last clip's.
    std::string colorParameter;

private:
    void SetAlpha(engine::Renderer& renderer, float alpha) const;
};

/// A timeline track that fades interface graphics, sprites or a material's colour.
class VisibilityControlTrack : public engine::TrackOf<VisibilityControlAsset> {
public:
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override
    {
        return std::make_unique<VisibilityMixerControlBehaviour>();
    }
};
