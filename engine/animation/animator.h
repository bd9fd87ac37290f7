#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

/// Plays a controller's states on its object. Parameters and states can be set and read at any time, even before it is
/// active. Being disabled puts it back to its first states; the parameters stay.
class Animator : public AnimationPlayer {
public:
    static void Describe(Type<Animator>& type);

    // An unknown name is a warning in the log.
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0F : 0.0F); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    float GetFloat(const std::string& name) const;

    /// Fades to the state of that name, in every layer that has one. It is safe to ask in every frame: a state that is
    /// under way is not restarted, and one whose `next` is the state asked for is left to finish.
    void Play(const std::string& stateName);

    int LayerCount() const { return static_cast<int>(_playheads.size()); }
    /// Throws for a layer that does not exist.
    AnimatorStateInfo CurrentState(int layerIndex = 0) const;

protected:
    void OnDisabled() override;

private:
    using Behaviours = std::vector<AssetRef<StateBehaviour>>;
    using Notice = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    /// Where one layer stands.
    struct Playhead {
        const AnimatorLayer* layer = nullptr;
        size_t state = 0;
        /// Seconds of the state's clips.
        double time = 0;
        /// False until the first frame of the state.
        bool isEntered = false;
        /// The state that the behaviours last heard of, and have not yet seen end.
        std::optional<size_t> announcedState;
        AnimatorStateInfo announced;
        /// By state.
        std::vector<Behaviours> behaviours;

        const AnimatorState& State() const { return layer->states[state]; }
    };

    const AssetRef<AnimatorController>& Controller() const { return _controller; }
    void SetController(AssetRef<AnimatorController> controller);
    std::optional<size_t> FindParameter(const std::string& name) const;

    void Advance(float seconds) override;
    void Bind();
    void AdvanceLayer(int layerIndex, float seconds);
    void FollowTransitions(Playhead& head);
    bool TryTransition(Playhead& head, const AnimatorTransition& transition);
    void Switch(Playhead& head, size_t state, std::optional<float> fade = std::nullopt);
    void Announce(int layerIndex, bool isNew);
    void Notify(int layerIndex, Notice notice);
    void Show(float seconds);

    AssetRef<AnimatorController> _controller;
    float _speed = 1;

    std::vector<AnimatorParameter> _parameters;
    std::vector<Playhead> _playheads;
    std::optional<Pose> _pose;
    float _fadeLength = 0;
    float _fadeTime = 0;
};

} // namespace engine
