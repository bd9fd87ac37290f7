#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace Ostrander::StateMachine {

/// A component that hears of its animator's states, from those that carry a `StateMachineEvent`.
class IStateMachineCallback {
public:
    virtual ~IStateMachineCallback() = default;

    virtual void OnAnimationStart(const engine::AnimatorStateInfo& state, int layerIndex) = 0;
    virtual void OnAnimationUpdate(const engine::AnimatorStateInfo& state, int layerIndex) = 0;
    virtual void OnAnimationEnd(const engine::AnimatorStateInfo& state, int layerIndex) = 0;
};

/// Passes an animator state's comings and goings to the callback on the animated object, if there is one.
class StateMachineEvent : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    engine::Ref<IStateMachineCallback> _stateMachineCallback;
};

/// The events for one state of one layer, or for all when it names no state.
struct Rule {
    static void Describe(engine::Type<Rule>& type);

    std::string animationStateName;
    int layerIndex = 0;
    engine::Event<> onAnimationStart;
    engine::Event<> onAnimationUpdate;
    engine::Event<> onAnimationEnd;
};

/// Raises authored events for the animator states that its rules name.
class StateMachineCallbackEvents : public engine::Component, public IStateMachineCallback {
public:
    static void Describe(engine::Type<StateMachineCallbackEvents>& type);

    void OnAnimationStart(const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnAnimationUpdate(const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnAnimationEnd(const engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    void Fire(engine::Event<> Rule::*event, const engine::AnimatorStateInfo& state, int layerIndex) const;

    std::vector<Rule> _rulesList;
};

} // namespace Ostrander::StateMachine
