/*
 * Moves the machine from one child object to another. Changes by index, name or step are first
 * resolved to a child and then meet in the overload that takes an object, which initializes the
 * machine, checks the request, exits the old state and enters the new one. Both halves raise
 * events whose listeners may request further changes, so `_isExiting` and `currentState` are used
 * to detect such nested calls.
 */
#include "core/structures/state_machine.h"

#include "core/structures/state.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace BL::Core {

// Changing and stepping are bound through the void wrappers, which have no overloads and drop the
// answer.
void StateMachine::Describe(Type<StateMachine>& type)
{
    type.Field("defaultState", &StateMachine::defaultState)
        .Field("currentState", &StateMachine::currentState)
        .Field("verbose", &StateMachine::verbose)
        .Field("allowReentry", &StateMachine::allowReentry)
        .Field("returnToDefaultOnDisable", &StateMachine::returnToDefaultOnDisable)
        .Field("OnStateExited", &StateMachine::OnStateExited)
        .Field("OnStateEntered", &StateMachine::OnStateEntered)
        .Field("OnFirstStateEntered", &StateMachine::OnFirstStateEntered)
        .Field("OnFirstStateExited", &StateMachine::OnFirstStateExited)
        .Field("OnLastStateEntered", &StateMachine::OnLastStateEntered)
        .Field("OnLastStateExited", &StateMachine::OnLastStateExited)
        .Operation("Next_UE", &StateMachine::Next_UE)
        .Operation("Previous_UE", &StateMachine::Previous_UE)
        .Operation("UE_ChangeState", &StateMachine::UE_ChangeState)
        .Operation("Exit", &StateMachine::Exit);
}

StateMachine::StateRef StateMachine::ChangeState(SceneObject& state)
{
    // A change requested before the machine has started first starts it. If the default is A and
    // the request is for B, A is entered and left again before B is entered.
    Initialize();
    if (_isExiting)
        return nullptr;
    // A current state that has been switched off from outside may still be entered again. With
    // `allowReentry`, the same state is exited and entered anew, with its events.
    if (!allowReentry && currentState.Get() == &state && state.IsActiveSelf()) {
        Log(fmt::format(R"(State change ignored. State machine "{}" already in "{}" state.)", Owner().Name(),
                        state.Name()));
        return nullptr;
    }
    // Only direct children qualify, since `Enter` compares the state's sibling index with the
    // machine's own last index.
    if (state.Parent().Get() != &Owner()) {
        Log(fmt::format(R"(State "{}" is not a child of "{}" StateMachine state change canceled.)", state.Name(),
                        Owner().Name()));
        return nullptr;
    }
    Exit();
    Enter(state);
    return currentState;
}

StateMachine::StateRef StateMachine::ChangeState(int childIndex)
{
    if (childIndex < 0 || childIndex > LastIndex()) {
        Log(fmt::format(R"(Index is greater than the amount of states in the StateMachine "{}" )"
                        "please verify the index you are trying to change to.",
                        Owner().Name()));
        return nullptr;
    }
    return ChangeState(*Owner().Children()[childIndex]);
}

StateMachine::StateRef StateMachine::ChangeState(const std::string& state)
{
    if (const StateRef found = Owner().FindChild(state))
        return ChangeState(*found);
    Log(fmt::format(R"("{}" does not contain a state by the name of "{}" )"
                    "please verify the name of the state you are trying to reach.",
                    Owner().Name(), state));
    return nullptr;
}

StateMachine::StateRef StateMachine::Next()
{
    // With three children the last index is 2. From child 2 the step gives 3, so the current state
    // is returned and no event is raised. Without children, index 0 exceeds -1 and `ChangeState`
    // refuses it.
    const int index = currentState ? currentState->SiblingIndex() + 1 : 0;
    return currentState && index > LastIndex() ? currentState : ChangeState(index);
}

StateMachine::StateRef StateMachine::Previous()
{
    const int index = currentState ? currentState->SiblingIndex() - 1 : 0;
    return index < 0 ? currentState : ChangeState(index);
}

void StateMachine::Initialize()
{
    // The flag is set before the work, because `StartMachine` calls `ChangeState`, which calls
    // this again; set afterwards, the two would recurse without end.
    if (std::exchange(_initialized, true))
        return;
    TurnOffAllStates();
    StartMachine();
}

void StateMachine::StartMachine()
{
    if (World::Get().IsPlaying() && defaultState)
        ChangeState(*defaultState);
}

void StateMachine::TurnOffAllStates()
{
    // Works on a copy of the list and tests each entry, since switching a child off can run code
    // that changes or destroys its siblings.
    for (const StateRef& child : Owner().CopyChildren())
        if (child)
            child->SetActive(false);
}

void StateMachine::Enter(SceneObject& state)
{
    // Set before any event, so that listeners already see the new state and a nested change is
    // noticeable.
    currentState = state;
    // Any of the events may ask for another change, and this state has then been left already.
    const auto isCurrent = [&] { return currentState.Get() == &state; };
    const int index = state.SiblingIndex();
    // An only child has index 0 and is also the last, so it raises both the first and the last
    // event.
    if (index == 0) {
        // Set before raising: if a listener changes state at once, `Exit` finds the flag and
        // raises the matching exit event.
        _atFirst = true;
        OnFirstStateEntered.Raise();
    }
    if (index == LastIndex() && isCurrent()) {
        _atLast = true;
        OnLastStateEntered.Raise();
    }
    if (!isCurrent())
        return;
    Log(fmt::format("(+) {} ENTERED state: {}", Owner().Name(), state.Name()));
    OnStateEntered.Raise(state);
    if (!isCurrent())
        return;
    // Switched on after `OnStateEntered`, so that event's listeners run before the object's
    // activation, and the state's own hook runs after it.
    state.SetActive(true);
    if (const Ref<State> hooks = state.GetComponent<State>())
        hooks->OnEnter();
}

// The test for a current state comes first on purpose. Without one, `_isExiting` is never set, and
// so cannot stay set and block later changes.
void StateMachine::Exit()
{
    // An exit event that asks for another change would otherwise exit the same state again, without end.
    if (!currentState || std::exchange(_isExiting, true))
        return;
    SceneObject& state = *currentState;
    Log(fmt::format("(-) {} EXITED state: {}", Owner().Name(), state.Name()));
    // By the flags rather than by its place, so that the events pair up even if children came or went meanwhile.
    if (std::exchange(_atFirst, false))
        OnFirstStateExited.Raise();
    if (std::exchange(_atLast, false))
        OnLastStateExited.Raise();
    OnStateExited.Raise(state);
    state.SetActive(false);
    if (const Ref<State> hooks = state.GetComponent<State>())
        hooks->OnExit();
    // Cleared only after the exit events, so that their listeners can still read which state is
    // being left.
    currentState = nullptr;
    _isExiting = false;
}

void StateMachine::Log(const std::string& message) const
{
    if (verbose)
        engine::Log::Info("{}: {}", Owner().Path(), message);
}

// A doomed object is left alone, so that no state is entered during its destruction.
void StateMachine::OnDisabled()
{
    if (returnToDefaultOnDisable && defaultState && currentState != defaultState && !IsDoomed())
        ChangeState(*defaultState);
}

} // namespace BL::Core
