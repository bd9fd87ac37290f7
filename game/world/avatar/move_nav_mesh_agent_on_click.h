#pragma once

#include "engine/input/input_action.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/shared_variable.h"

enum class MoveDirection { RightUp, Right, RightDown, LeftDown, Left, LeftUp, Idle };

/// Marks an interface element, with all below it, as never being in the way of walking.
class IgnoreForNavigation : public engine::Component {};

/// On each variant of the avatar: walks it toward the pointer while that is held down, and tells its animator, by
/// authored events, which way it really goes.
class MoveNavMeshAgentOnClick : public engine::Component {
public:
    static void Describe(engine::Type<MoveNavMeshAgentOnClick>& type);

    /// Whether the avatar faces the viewer when it goes that way.
    static bool IsFrontDirection(MoveDirection dir);

    bool FacingRight() const { return _facingRight; }

    /// Reports a new direction once it has lasted a moment, so that a wobble does not restart the animation.
    void MoveInDirection(engine::Vec3 movement, bool ignoreTimer);
    /// Reports it at once. Throws for `Idle`.
    void MoveInDirection(MoveDirection dir);
    void Idle();

    // These only raise their event.
    void MoveRightUp() const { _onMoveRightUp.Raise(); }
    void MoveRight() const { _onMoveRight.Raise(); }
    void MoveRightDown() const { _onMoveRightDown.Raise(); }
    void MoveLeftDown() const { _onMoveLeftDown.Raise(); }
    void MoveLeft() const { _onMoveLeft.Raise(); }
    void MoveLeftUp() const { _onMoveLeftUp.Raise(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void AimAtPointer();
    void Halt();
    void WalkToTarget();
    MoveDirection Classify(engine::Vec3 movement) const;

    engine::Vec3 target{};
    engine::Ref<engine::NavMeshAgent> agent;
    bool _holdToMove = false;
    float _distanceForIdle = 0.01F;
    float _thresholdBeforeDirChange = 0.1F;
    float _profileAngle = 20;

    engine::Event<> _onIdleFront;
    engine::Event<> _onIdleBack;
    engine::Event<> _onMoveLeftUp;
    engine::Event<> _onMoveLeft;
    engine::Event<> _onMoveLeftDown;
    engine::Event<> _onMoveRightUp;
    engine::Event<> _onMoveRight;
    engine::Event<> _onMoveRightDown;
    engine::Event<> _onPlayerTapAndHold;
    engine::Event<> _onPlayerReleaseTap;

    engine::InputAction _move;
    engine::InputAction _pressPos{engine::InputActionType::Value};

    engine::Vec3 _previousPos{};
    MoveDirection _previousDirection = MoveDirection::Idle;
    MoveDirection _suggestedDir = MoveDirection::Idle;
    float _timer = 0;
    bool _facingRight = false;
    engine::Ref<engine::Camera> _cam;
    engine::AssetRef<engine::FloatVariable> _camDistanceToPainting;
};
