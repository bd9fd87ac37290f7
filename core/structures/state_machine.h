#pragma once

#include "engine/scene/scene_object.h"

namespace BL::Core {

using SceneObjectEvent = engine::Event<engine::SceneObject&>;

/// Treats its object's children as states, of which only the current one is active.
/// Each way of changing state answers the new current state, or nothing when the change is refused,
/// as it is while a state is being left.
class StateMachine : public engine::Component {
public:
    using StateRef = engine::Ref<engine::SceneObject>;

    static void Describe(engine::Type<StateMachine>& type);

    StateRef ChangeState(engine::SceneObject& state);
    StateRef ChangeState(int childIndex);
    /// A child's name, or a path below the machine.
    StateRef ChangeState(const std::string& state);
    /// Neither wraps round. Without a current state, both go to the first.
    StateRef Next();
    StateRef Previous();

    void Next_UE() { Next(); }
    void Previous_UE() { Previous(); }
    void UE_ChangeState(engine::SceneObject& state) { ChangeState(state); }

    /// Once only: turns all states off and starts the machine.
    void Initialize();
    void StartMachine();
    void TurnOffAllStates();
    void Enter(engine::SceneObject& state);
    void Exit();
    /// Only when `verbose`.
    void Log(const std::string& message) const;

    bool AtFirst() const { return _atFirst; }
    bool AtLast() const { return _atLast; }

    StateRef defaultState;
    StateRef currentState;
    bool verbose = false;
    bool allowReentry = true;
    bool returnToDefaultOnDisable = false;

    SceneObjectEvent OnStateExited;
    SceneObjectEvent OnStateEntered;
    engine::Event<> OnFirstStateEntered;
    engine::Event<> OnFirstStateExited;
    engine::Event<> OnLastStateEntered;
    engine::Event<> OnLastStateExited;

protected:
    void OnStarted() override { Initialize(); }
    void OnDisabled() override;

private:
    int LastIndex() const { return static_cast<int>(Owner().Children().size()) - 1; }

    bool _initialized = false;
    bool _isExiting = false;
    bool _atFirst = false;
    bool _atLast = false;
};

} // namespace BL::Core
