/*
 * Keeps the avatar's scale, speed and rotation matched to the sorting map and the active camera on
 * every update, and moves it where ordinary walking cannot. Teleports and slides both use the
 * agent's Warp, so the agent and the object stay together and no path is needed. Control is a
 * single flag that SetCanControl carries over to the walkers on all variants and to the agent. The
 * scale, in turn, sets the strength of the boil material.
 */
#include "game/world/avatar/player.h"

#include "core/cameras/virtual_camera_helpers.h"
#include "engine/input/polling.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/avatar/move_nav_mesh_agent_on_click.h"

using namespace engine;
using BL::Core::VirtualCameraHelpers::GetActiveVirtualCamera;

namespace Vesk2 {
namespace {

std::optional<Vec3> SnapToFloor(Vec3 position)
{
    return NavMesh::SamplePosition(position, GameManager::instance()->MaxNavMeshSampleDistance);
}

} // namespace

void Player::Describe(Type<Player>& type)
{
    type.Base<SceneSingleton>()
        .Field("_agent", &Player::_agent)
        .Field("_teleport", &Player::_teleport)
        .Field("_boilMaterial", &Player::_boilMaterial)
        .Field("_boilAmplitudeAtSizeOne", &Player::_boilAmplitudeAtSizeOne)
        .Operation("Teleport", static_cast<void (Player::*)(SceneObject&)>(&Player::Teleport))
        .Operation("SetCanControl", &Player::SetCanControl)
        .Operation("ToggleControl", &Player::ToggleControl)
        .Operation("DoScreenTransition_UE", &Player::DoScreenTransition_UE);
}

bool Player::Owns(const Component& component)
{
    return static_cast<bool>(component.Owner().GetComponentInParent<Player>());
}

void Player::Teleport(Vec3 position, bool destinationOnNavMesh)
{
    if (const std::optional<Vec3> destination = destinationOnNavMesh ? SnapToFloor(position) : position)
        _agent->Warp(*destination);
    // Applied at once, not at the next update, and also when no floor was found.
    UpdateScale();
}

void Player::MoveToIgnoreNavmesh(Vec3 position, float duration, bool destinationOnNavMesh, Ease ease)
{
    const std::optional<Vec3> end = destinationOnNavMesh ? SnapToFloor(position) : position;
    if (!end)
        return;
    const Vec3 start = Owner().Position();
    const Tween slide = Tweens::Value(*this, start, *end, duration, [this](Vec3 point) { _agent->Warp(point); });
    // An unsnapped move ends here, with the tween already running.
    if (!destinationOnNavMesh)
        return;

    slide.SetEase(ease);
    if (const auto walker = Owner().GetComponentInChildren<MoveNavMeshAgentOnClick>()) {
        // The whole line from start to end gives the direction, so it stays the same throughout
        // the slide, and the timer is bypassed because there is no wobble to filter.
        slide.OnUpdate(*walker, [walker, direction = *end - start] { walker->MoveInDirection(direction, true); });
        slide.OnComplete(*walker, [walker] { walker->Idle(); });
    }
}

void Player::SetCanControl(bool canControl)
{
    _canControl = canControl;
    // Inactive variants are included; otherwise a switch of graphics while control is off would
    // bring in a walker that still listens.
    for (const auto& walker : Owner().GetComponentsInChildren<MoveNavMeshAgentOnClick>(Search::IncludeInactive))
        walker->SetEnabled(canControl);
    _agent->SetStopped(!canControl);
    // The path is dropped in both cases, so regaining control does not resume an old walk.
    _agent->ResetPath();
}

void Player::UpdateSortingMap(Ref<SortingMap> map)
{
    if (!map || !_followSortingMap)
        return;
    _followSortingMap->SetMap(map);
    _followSortingMap->Refresh();
}

void Player::UpdateScale()
{
    static const PropertyId kTotalAmplitude("_TotalAmplitude");

    // Multiplies the original scale, not the current one, or the factor would compound each frame:
    // 2 at factor 0.5 stays 1 instead of going on to 0.5. Without a follower or a positive factor
    // the scale is left alone.
    if (const float factor = _followSortingMap ? _followSortingMap->ScaleFactor() : 0; factor > 0)
        Owner().SetLocalScale(_originalScale * factor);
    // The amplitude grows as the avatar shrinks: 0.1 at size one becomes 0.2 at size 0.5. A size
    // of 0 is skipped to avoid the division.
    if (const float size = Owner().LocalScale().x; _boilMaterial && size != 0)
        _boilMaterial->SetFloat(kTotalAmplitude, _boilAmplitudeAtSizeOne / size);
}

void Player::UpdateSpeed()
{
    const GameManager& game = *GameManager::instance();
    // An addition of 1, a rico of 2 and a factor of 0.5 give a speed of 2. Without a follower the
    // factor is 1.
    const float factor = _followSortingMap ? _followSortingMap->SpeedFactor() : 1;
    _agent->SetSpeed(game.UseSortingMapForSpeed ? game.LinearSpeedAddition + game.LinearSpeedRico * factor
                                                : game.DefaultPlayerSpeed);
}

void Player::UpdateRotation()
{
    if (const Ref<VirtualCamera> camera = GetActiveVirtualCamera())
        Owner().SetRotation(LookRotation(camera->Owner().Forward()));
}

void Player::OnCreated()
{
    _followSortingMap = Owner().GetComponentInChildren<SortingMapFollower>();
    // Must be read before the first UpdateScale, which overwrites the local scale with a multiple
    // of this value.
    _originalScale = Owner().LocalScale();
    _teleport.performed.Add(*this, [this](const InputContext&) { Debug_TeleportToMouse(); });
    UpdateScale();
    SceneSingleton::OnCreated();
}

void Player::OnUpdate()
{
    UpdateScale();
    UpdateSpeed();
    UpdateRotation();
}

void Player::Debug_TeleportToMouse()
{
    if (!GlobalGameSettings::Instance().EnableKeyboardDebug)
        return;
    const Ref<VirtualCamera> camera = GetActiveVirtualCamera();
    // The projection needs a positive distance, so a camera at local z -10 gives a depth of 10.
    const float depth = camera ? std::abs(camera->Owner().LocalPosition().z) : 0;
    Teleport(Camera::Main()->ScreenToWorldPoint({Poll::PointerPosition(), depth}), true);
}

} // namespace Vesk2
