#pragma once

#include "core/structures/state_machine.h"

namespace BL::Core {

/// On a child of a `StateMachine`: raises events as that state comes and goes, and passes requests on to the machine.
class State : public engine::Component {
public:
    static void Describe(engine::Type<State>& type);

    /// That of the parent. Without one, an error is logged and the operations below do nothing.
    engine::Ref<StateMachine> GetStateMachine();
    bool IsFirst() const { return Owner().SiblingIndex() == 0; }
    bool IsLast() const;

    void ChangeState(int childIndex);
    /// Goes by the object's name.
    void ChangeState(engine::SceneObject& state) { ChangeState(state.Name()); }
    void ChangeState(const std::string& state);
    void Next();
    void Previous();
    void Exit();

    void OnEnter() { _onEnterState.Raise(); }
    void OnExit() { _onExitState.Raise(); }

private:
    engine::Event<> _onEnterState;
    engine::Event<> _onExitState;
    engine::Ref<StateMachine> _stateMachine;
};

} // namespace BL::Core
