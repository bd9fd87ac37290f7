/*
 * Carries animator state changes to authored events. `StateMachineEvent` finds the callback on the
 * animated object and passes each notice to it. `StateMachineCallbackEvents` implements that
 * callback and sends the three kinds of notice through `Fire`, which raises the matching event of
 * each rule that applies.
 */
#include "core/structures/state_machine_callbacks.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

using namespace engine;

namespace Ostrander::StateMachine {

void Rule::Describe(Type<Rule>& type)
{
    type.Field("animationStateName", &Rule::animationStateName)
        .Field("layerIndex", &Rule::layerIndex)
        .Field("onAnimationStart", &Rule::onAnimationStart)
        .Field("onAnimationUpdate", &Rule::onAnimationUpdate)
        .Field("onAnimationEnd", &Rule::onAnimationEnd);
}

void StateMachineCallbackEvents::Describe(Type<StateMachineCallbackEvents>& type)
{
    type.Field("rulesList", &StateMachineCallbackEvents::_rulesList);
}

void StateMachineCallbackEvents::OnAnimationStart(const AnimatorStateInfo& state, int layerIndex)
{
    Fire(&Rule::onAnimationStart, state, layerIndex);
}

void StateMachineCallbackEvents::OnAnimationUpdate(const AnimatorStateInfo& state, int layerIndex)
{
    Fire(&Rule::onAnimationUpdate, state, layerIndex);
}

void StateMachineCallbackEvents::OnAnimationEnd(const AnimatorStateInfo& state, int layerIndex)
{
    Fire(&Rule::onAnimationEnd, state, layerIndex);
}

// The member pointer picks which of a rule's three events to raise, so the matching is written
// once. Rules are tried in list order and several may fire. A rule without a name fires on every
// layer, whatever its `layerIndex`; a rule for "Run" on layer 1 ignores "Run" on layer 0.
void StateMachineCallbackEvents::Fire(Event<> Rule::*event, const AnimatorStateInfo& state, int layerIndex) const
{
    for (const Rule& rule : _rulesList)
        if (rule.animationStateName.empty() || (state.IsName(rule.animationStateName) && layerIndex == rule.layerIndex))
            (rule.*event).Raise();
}

void StateMachineEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex)
{
    // Only entering looks for the callback. Updates and exits use what was found here and do
    // nothing before then. If none is found, the next entry searches again.
    if (!_stateMachineCallback)
        _stateMachineCallback = animator.GetComponent<IStateMachineCallback>();
    if (_stateMachineCallback)
        _stateMachineCallback->OnAnimationStart(state, layerIndex);
}

void StateMachineEvent::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& state, int layerIndex)
{
    if (_stateMachineCallback)
        _stateMachineCallback->OnAnimationUpdate(state, layerIndex);
}

void StateMachineEvent::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state, int layerIndex)
{
    if (_stateMachineCallback)
        _stateMachineCallback->OnAnimationEnd(state, layerIndex);
}

} // namespace Ostrander::StateMachine
