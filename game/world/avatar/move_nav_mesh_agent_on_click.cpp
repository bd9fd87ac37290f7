/*
 * Steers a navigation agent from the pointer and reports the resulting movement as direction and
 * idle events. On each update with gameplay input allowed, a held press that is neither blocked by
 * the interface nor part of a zoom sets the target, and the agent is then sent there or halted.
 * The direction comes from how far the object moved since the previous frame, so the events follow
 * the path round corners instead of pointing at the target. Other code can also feed directions
 * in, as Player does while it slides the avatar.
 */
#include "game/world/avatar/move_nav_mesh_agent_on_click.h"

#include "core/cameras/virtual_camera_helpers.h"
#include "engine/base/time.h"
#include "engine/input/polling.h"
#include "engine/input/touchscreen.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/ui/event_system.h"
#include "game/flow/game_manager.h"
#include "game/input/event_system_helpers.h"
#include "game/quests/quest_giver.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"

using namespace engine;
using Vesk2::GameManager;

namespace {

constexpr float kRightAngle = 90;

/// The helper knows only the finger, and what lets a finger steer must let the mouse steer too.
Ref<SceneObject> ObjectUnderFingerOrMouse(const EventSystem& events)
{
    return Touchscreen::ActiveTouchCount() > 0 ? EventSystemHelpers::ObjectUnderPointer()
                                               : events.CurrentInputModule()->LastHitOf(kMousePointerId);
}

// With nothing under the pointer, walking is free. If something is hit but its object is unknown,
// the pointer counts as blocked. A known object blocks unless a quest giver that is doing its
// quest, or an IgnoreForNavigation marker, is found through its parents.
bool IsPointerBlocked()
{
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events || !events->IsPointerOverObject())
        return false;
    const Ref<SceneObject> object = ObjectUnderFingerOrMouse(*events);
    if (!object)
        return true;
    const Ref<QuestGiver> giver = object->GetComponentInParent<QuestGiver>();
    return !(giver && giver->IsDoingQuest()) && !object->GetComponentInParent<IgnoreForNavigation>();
}

bool IsZoomedOrPinching()
{
    const Ref<PinchZoomVirtualCamera> zoom = GameManager::instance()->pinchZoomCamera;
    // A second finger ends walking at once, even if there is no zoom camera or it does not report
    // a zoom yet.
    return (zoom && zoom->IsZooming()) || Touchscreen::ActiveTouchCount() >= 2;
}

} // namespace

void MoveNavMeshAgentOnClick::Describe(Type<MoveNavMeshAgentOnClick>& type)
{
    using Self = MoveNavMeshAgentOnClick;
    type.Field("agent", &Self::agent)
        .Field("_holdToMove", &Self::_holdToMove)
        .Field("_distanceForIdle", &Self::_distanceForIdle)
        .Field("_thresholdBeforeDirChange", &Self::_thresholdBeforeDirChange)
        .Field("_profileAngle", &Self::_profileAngle)
        .Field("_onIdleFront", &Self::_onIdleFront)
        .Field("_onIdleBack", &Self::_onIdleBack)
        .Field("_onMoveLeftUp", &Self::_onMoveLeftUp)
        .Field("_onMoveLeft", &Self::_onMoveLeft)
        .Field("_onMoveLeftDown", &Self::_onMoveLeftDown)
        .Field("_onMoveRightUp", &Self::_onMoveRightUp)
        .Field("_onMoveRight", &Self::_onMoveRight)
        .Field("_onMoveRightDown", &Self::_onMoveRightDown)
        .Field("_onPlayerTapAndHold", &Self::_onPlayerTapAndHold)
        .Field("_onPlayerReleaseTap", &Self::_onPlayerReleaseTap)
        .Field("_move", &Self::_move)
        .Field("_pressPos", &Self::_pressPos)
        .Field("_camDistanceToPainting", &Self::_camDistanceToPainting)
        .Operation("MoveRightUp", &Self::MoveRightUp)
        .Operation("MoveRight", &Self::MoveRight)
        .Operation("MoveRightDown", &Self::MoveRightDown)
        .Operation("MoveLeftDown", &Self::MoveLeftDown)
        .Operation("MoveLeft", &Self::MoveLeft)
        .Operation("MoveLeftUp", &Self::MoveLeftUp);
}

bool MoveNavMeshAgentOnClick::IsFrontDirection(MoveDirection dir)
{
    if (!IsDeclared(dir))
        throw ArgumentOutOfRange("dir", dir);
    // Only the two upward directions show the back; straight left and right count as front.
    return dir != MoveDirection::RightUp && dir != MoveDirection::LeftUp;
}

void MoveNavMeshAgentOnClick::MoveInDirection(Vec3 movement, bool ignoreTimer)
{
    _suggestedDir = Classify(movement);
    // The first step out of idle is reported without delay, so the avatar does not glide in its
    // idle pose.
    if (ignoreTimer || _previousDirection == MoveDirection::Idle) {
        MoveInDirection(_suggestedDir);
    } else {
        // Compares with the last frame's direction, not the last reported one, so any change
        // restarts the wait. With a threshold of 0.1 and frames of 0.04, the timer runs 0.06,
        // 0.02, -0.02, and the third frame reports the direction. After that the timer stays at or
        // below zero and nothing is repeated until the next change.
        if (_suggestedDir != _previousDirection)
            _timer = _thresholdBeforeDirChange;
        if (_timer > 0) {
            _timer -= Time::Delta();
            if (_timer <= 0)
                MoveInDirection(_suggestedDir);
        }
    }
    _previousDirection = _suggestedDir;
}

void MoveNavMeshAgentOnClick::MoveInDirection(MoveDirection dir)
{
    switch (dir) {
    case MoveDirection::RightUp: MoveRightUp(); break;
    case MoveDirection::Right: MoveRight(); break;
    case MoveDirection::RightDown: MoveRightDown(); break;
    case MoveDirection::LeftDown: MoveLeftDown(); break;
    case MoveDirection::Left: MoveLeft(); break;
    case MoveDirection::LeftUp: MoveLeftUp(); break;
    default: throw ArgumentOutOfRange("dir", dir);
    }
    // Idle has thrown by now, so a stopped avatar keeps facing the way it last went.
    _facingRight = dir == MoveDirection::RightUp || dir == MoveDirection::Right || dir == MoveDirection::RightDown;
}

void MoveNavMeshAgentOnClick::Idle()
{
    (IsFrontDirection(_previousDirection) ? _onIdleFront : _onIdleBack).Raise();
    _previousDirection = MoveDirection::Idle;
    // Halted frames skip WalkToTarget, so the position is kept up to date here; otherwise the next
    // walk would measure its first step from an old place.
    _previousPos = Owner().Position();
}

void MoveNavMeshAgentOnClick::OnCreated()
{
    // The agent must leave the rotation alone: Classify measures against the owner's right axis,
    // and Player turns the avatar to match the camera.
    agent->SetUpdateRotation(false);
    agent->SetUpdateUpAxis(false);
    // Until the pointer sets a target, the avatar's own place serves, so it does not set off
    // toward the world origin.
    target = Owner().Position();
    _cam = Camera::Main();
}

void MoveNavMeshAgentOnClick::OnEnabled()
{
    // The avatar may have been moved meanwhile, which was no step in any direction.
    _previousPos = Owner().Position();
    _move.Enable();
    _pressPos.Enable();
}

void MoveNavMeshAgentOnClick::OnUpdate()
{
    if (!GameManager::instance()->AllowGameplayInput())
        return;
    const bool wantsToWalk = _move.IsPressed() && !IsZoomedOrPinching();
    const bool isBlocked = IsPointerBlocked();

    if (_holdToMove && wantsToWalk && !isBlocked)
        AimAtPointer();
    if (_move.WasReleasedThisFrame())
        _onPlayerReleaseTap.Raise();

    // With hold-to-move, letting go or zooming halts the agent. A press that slides onto a
    // blocking element does neither: the agent keeps the destination it had.
    if (_holdToMove && !wantsToWalk)
        Halt();
    else if (!isBlocked)
        WalkToTarget();
}

void MoveNavMeshAgentOnClick::OnDisabled()
{
    _move.Disable();
    _pressPos.Disable();
}

void MoveNavMeshAgentOnClick::AimAtPointer()
{
    if (BL::Core::VirtualCameraHelpers::GetActiveVirtualCamera())
        target = _cam->ScreenToWorldPoint({Poll::PointerPosition(), _camDistanceToPainting->Value()});
    // If no floor lies within the allowed distance, the unsnapped point stays as the target and
    // the agent decides whether it accepts it.
    target = NavMesh::SamplePosition(target, GameManager::instance()->MaxNavMeshSampleDistance).value_or(target);
    _onPlayerTapAndHold.Raise();
}

void MoveNavMeshAgentOnClick::Halt()
{
    Idle();
    agent->SetStopped(true);
    agent->ResetPath();
}

void MoveNavMeshAgentOnClick::WalkToTarget()
{
    const Vec3 position = Owner().Position();
    // A refused destination raises no event, yet the position below is still recorded. A frame
    // without movement has no direction to classify, so it is passed over as well.
    if (agent->SetDestination(target)) {
        agent->SetStopped(false);
        if (glm::distance(agent->Destination(), position) < _distanceForIdle)
            Idle();
        else if (NormalizedOrZero(position - _previousPos) != Vec3(0))
            MoveInDirection(position - _previousPos, false);
    }
    _previousPos = position;
}

MoveDirection MoveNavMeshAgentOnClick::Classify(Vec3 movement) const
{
    using enum MoveDirection;
    // The angle runs from 0 (right) to 180 (left). With a profile angle of 20, 170 is leftward and
    // 10 away from the axis, hence Left; 60 lies outside the profile, so the sign of y picks
    // RightUp or RightDown. Exactly 90 counts as rightward, and a y of 0 as down.
    const float angle = AngleBetween(movement, Owner().Right());
    const bool isRightward = angle <= kRightAngle;
    if ((isRightward ? angle : 2 * kRightAngle - angle) < _profileAngle)
        return isRightward ? Right : Left;
    if (movement.y > 0)
        return isRightward ? RightUp : LeftUp;
    return isRightward ? RightDown : LeftDown;
}
