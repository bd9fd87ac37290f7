#pragma once

#include "engine/scene/asset.h"

#include <string_view>

namespace engine {

class Animator;

/// An animator's state at one moment. The names last as long as the controller.
struct AnimatorStateInfo {
    /// True for the state's name, and for its full path, as in "Base.Idle".
    bool IsName(std::string_view text) const
    {
        const bool hasLayer = text.starts_with(layerName) && text.substr(layerName.size()).starts_with('.');
        return text == name || (hasLayer && text.substr(layerName.size() + 1) == name);
    }

    std::string_view name;
    std::string_view layerName;
    /// Seconds that one run through it takes at the present speed.
    float length = 0;
    /// How many times its length it has played.
    float normalizedTime = 0;
};

/// Code on an animator's state, authored as `behaviours: [{type: Name}]`. Each animator gets an instance of its own.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) = 0;
    /// In every frame after the one in which the state was entered.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) = 0;
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) = 0;
};

} // namespace engine
