#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/input/vesk_input_action_map.h"

/// The turtle race. Every press pushes the turtle to the left, while the watchers hide, peek and pop up to look.
/// They only look: nobody is ever caught.
class TurtleMove : public engine::Component {
public:
    static void Describe(engine::Type<TurtleMove>& type);

    void MoveTurtle(const engine::InputContext& context);
    /// Puts the turtle back at the start, and begins the watchers' cycle anew.
    void Restart();
    engine::Routine HidingCycle();
    /// Notes whether the turtle is on the move.
    void CheckState();
    static void Win();

    // Ranges of seconds.
    engine::Vec2 minMaxHidingDuration{2, 4};
    engine::Vec2 minMaxPreviewDuration{2, 4};
    engine::Vec2 minMaxLookingDuration{1, 2};
    /// The force of one press.
    float turtleSpeed = 2;
    /// Up to this speed the turtle counts as standing still.
    float velocityTolerance = 0.2F;

    // For a rule about being caught, of which the race has none.
    float masksWarningTimeDuration = 0.5F;
    float turtleMovementTapAccelerationWindow = 0.8F;
    engine::Ref<engine::SceneObject> masks;
    engine::Event<> OnRestart;

protected:
    void OnCreated() override;
    void OnEnabled() override { move->Enable(); }
    void OnStarted() override;
    void OnUpdate() override { _turtleAnimator->SetBool(Walking, IsWalking()); }
    void OnDisabled() override { move->Disable(); }

private:
    static inline const std::string Walking = "Walking";

    bool IsWalking() const { return std::abs(_turtleRb->Velocity().x) > velocityTolerance; }
    engine::Tween MoveMasks(const engine::SceneObject& place, float seconds, engine::Ease ease) const;
    engine::Tween DuckAndShowMasks() const;

    engine::Ref<engine::SceneObject> _turtle;
    engine::Ref<engine::Rigidbody2D> _turtleRb;
    engine::Ref<engine::Animator> _turtleAnimator;
    engine::Vec3 turtleStartPosition{0};
    bool _wasSeenMoving = false;

    std::optional<VeskInputActionMap> turtleActionMap;
    engine::Ref<engine::InputAction> move;

    /// The watchers.
    engine::Ref<engine::SceneObject> _masks;
    engine::Ref<engine::SceneObject> _previewPos;
    engine::Ref<engine::SceneObject> _showPos;
    engine::Ref<engine::SceneObject> _hidePos;
    float _moveToPreviewDuration = 0;
    float _moveToShowDuration = 0;
    float _moveToHideBeforeShowDuration = 0;
    float _moveToHideDuration = 0;
    engine::Ease _moveToPreviewEase = engine::Ease::Unset;
    engine::Ease _moveToShowEase = engine::Ease::Unset;
    engine::Ease _moveToHideEase = engine::Ease::Unset;
    /// Their latest move, of whichever kind.
    engine::Tween _tween;
    engine::RoutineHandle _cycle;
};
