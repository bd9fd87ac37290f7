#pragma once

#include "engine/animation/animation_clip.h"

#include <span>

namespace engine {

/// A named number that transitions test. A bool is 0 or 1, and so is a trigger, which the transition takes back.
struct AnimatorParameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;
};

/// A number of a state: fixed, or the value of a parameter.
struct AnimatorAmount {
    float fixed = 0;
    std::optional<size_t> parameter;

    float ValueWith(std::span<const AnimatorParameter> parameters) const;
};

/// Authored as `Walking`, `not Walking`, or a comparison such as `Speed > 0.5`.
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    size_t parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;

    bool HoldsWith(std::span<const AnimatorParameter> parameters) const;
};

struct AnimatorTransition {
    size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    /// How many times its length the state must have played.
    float after = 0;
    /// Seconds of cross-fade; without it, those of the state that it leads to.
    std::optional<float> fade;
};

struct AnimatorState {
    /// The first clip's, in seconds; 0 without one.
    float Length() const { return clips.empty() ? 0 : clips.front()->Length(); }
    bool IsLooping() const { return !clips.empty() && clips.front()->IsLooping(); }

    std::string name;
    /// They play together, each to its own length; a later one overrides an earlier.
    std::vector<AssetRef<AnimationClip>> clips;
    AnimatorAmount speed{1};
    /// The share of its length at which it starts.
    AnimatorAmount offset;
    /// Seconds of cross-fade into it.
    float fade = 0;
    /// The state that follows when it has played once.
    std::optional<size_t> next;
    std::vector<AnimatorTransition> transitions;
    /// As authored, because each animator needs behaviours of its own.
    DataNode behaviours;
};

/// States of which one plays at a time, starting with the first. A later layer overrides an earlier.
struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
};

/// The states, parameters and transitions that animators share.
class AnimatorController : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// Each has at least one state.
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }

    void OnLoaded() override;

private:
    DataNode _authoredParameters;
    DataNode _authoredStates;
    DataNode _authoredLayers;
    float _fade = 0;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace engine
