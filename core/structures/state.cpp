/*
 * Links a state object to the machine on its parent, in both directions. Requests made here look
 * up the machine and are handed on to it, and the machine does the checking and the actual change.
 * In return the machine calls `OnEnter` and `OnExit`, which raise this component's events.
 */
#include "core/structures/state.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

using namespace engine;

namespace BL::Core {

void State::Describe(Type<State>& type)
{
    // A binding cannot choose among overloads, so each has a name of its own.
    type.Field("_onEnterState", &State::_onEnterState)
        .Field("_onExitState", &State::_onExitState)
        .Operation("ChangeState", static_cast<void (State::*)(const std::string&)>(&State::ChangeState))
        .Operation("ChangeStateByIndex", static_cast<void (State::*)(int)>(&State::ChangeState))
        .Operation("ChangeStateByObject", static_cast<void (State::*)(SceneObject&)>(&State::ChangeState))
        .Operation("Next", &State::Next)
        .Operation("Previous", &State::Previous)
        .Operation("Exit", &State::Exit)
        .Operation("OnEnter", &State::OnEnter)
        .Operation("OnExit", &State::OnExit);
}

// The machine is looked up on first use and then kept. A failed lookup stores nothing, so the next
// call searches again and, if it fails again, logs again.
Ref<StateMachine> State::GetStateMachine()
{
    if (!_stateMachine && Owner().Parent())
        _stateMachine = Owner().Parent()->GetComponent<StateMachine>();
    if (!_stateMachine)
        Log::Error("States must be the child of a StateMachine to operate.");
    return _stateMachine;
}

// Compares object identity with the parent's last child, so it needs a parent with children.
bool State::IsLast() const
{
    return Owner().Parent()->Children().back().get() == &Owner();
}

// The machine's answer is dropped here, so a caller cannot tell a refused change from a completed
// one.
void State::ChangeState(int childIndex)
{
    if (const Ref<StateMachine> machine = GetStateMachine())
        machine->ChangeState(childIndex);
}

void State::ChangeState(const std::string& state)
{
    if (const Ref<StateMachine> machine = GetStateMachine())
        machine->ChangeState(state);
}

void State::Next()
{
    if (const Ref<StateMachine> machine = GetStateMachine())
        machine->Next();
}

void State::Previous()
{
    if (const Ref<StateMachine> machine = GetStateMachine())
        machine->Previous();
}

void State::Exit()
{
    if (const Ref<StateMachine> machine = GetStateMachine())
        machine->Exit();
}

} // namespace BL::Core
