/*
 * Moves an object after the pointer while an input action is held, and drives the matching sounds
 * and events. The action's callback handles the press, while movement and release are polled in
 * the update as long as tracking is on. The tracked position is set first, the sound is worked out
 * from its gap to the object's real position, and only then does the object move.
 */
#include "minigames/minigames_player_controller.h"

#include "core/foundation/float_extensions.h"
#include "engine/base/time.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/graphic.h"
#include "game/audio/audio_manager.h"
#include "game/input/event_system_helpers.h"
#include "minigames/minigame_input.h"

using namespace engine;

namespace {

constexpr float kStillSeconds = 0.1F;
constexpr float kFastSpeed = 100;
constexpr float kFastMoveSpeedParameter = 4;

bool IsPointerOnInterface()
{
    const Ref<SceneObject> object = EventSystemHelpers::ObjectUnderPointer();
    return object && object->GetComponent<Graphic>();
}

} // namespace

void MinigamesPlayerController::Describe(Type<MinigamesPlayerController>& type)
{
    using Self = MinigamesPlayerController;
    type.Field("onPlayerRelease", &Self::onPlayerRelease)
        .Field("onPlayerPress", &Self::onPlayerPress)
        .Field("playerPressSound", &Self::playerPressSound)
        .Field("playerReleaseSound", &Self::playerReleaseSound)
        .Field("playerMoveSound", &Self::playerMoveSound)
        .Field("_cam", &Self::_cam)
        .Field("_area", &Self::_area)
        .Operation("SetPositionTracking", &Self::SetPositionTracking);
}

void MinigamesPlayerController::OnCreated()
{
    _touchPress = _actionMap.emplace().gameplay().Click();
    _touchPress->Enable();
    if (!_cam)
        _cam = Camera::Main();
}

void MinigamesPlayerController::OnEnabled()
{
    _touchPress->performed.Add(*this, &MinigamesPlayerController::OnPress);
}

void MinigamesPlayerController::OnDisabled()
{
    _touchPress->performed.Remove(*this);
    // No update will see the release while the component is disabled, so the loop is cut here.
    _playerMoveLoopingSoundInstance.Stop(StopMode::Immediate);
    _playerMoveLoopingSoundInstance.Release();
    _isDragging = false;
}

void MinigamesPlayerController::OnUpdate()
{
    if (_isTrackingPosition)
        OnDragMove();
}

void MinigamesPlayerController::SetPositionTracking(bool isActive)
{
    _isTrackingPosition = isActive;
    if (isActive)
        return;
    // It will not see the release that would end the loop.
    _playerMoveLoopingSoundInstance.Stop(StopMode::AllowFadeOut);
    _isDragging = false;
}

void MinigamesPlayerController::OnPress(const InputContext& /*context*/)
{
    // Cleared before the popup test, so that the next follow starts as a jump even after a press
    // that is ignored here.
    _isDragging = false;
    if (IsBehindPopup())
        return;
    _playerMoveLoopingSoundInstance.Stop(StopMode::AllowFadeOut);
    _playerMoveLoopingSoundInstance = AudioManager::instance()->TriggerEvent(playerMoveSound);
    AudioManager::instance()->TriggerOneShotEvent(playerPressSound);
    onPlayerPress.Raise();
}

void MinigamesPlayerController::OnDragMove()
{
    if (IsPressing() && Pointer::Current()) {
        if (IsBehindPopup() || IsPointerOnInterface()) {
            _isDragging = false;
            return;
        }
        FollowPointer();
    }
    // The block above returns only while the action is held, so a release over a popup or the
    // interface still gets here, ends the loop and raises the event.
    if (_touchPress->WasReleasedThisFrame()) {
        _playerMoveLoopingSoundInstance.Stop(StopMode::AllowFadeOut);
        AudioManager::instance()->TriggerOneShotEvent(playerReleaseSound);
        onPlayerRelease.Raise();
    }
}

void MinigamesPlayerController::FollowPointer()
{
    const Vec2 previous = _trackedPosition;
    Vec2 point = _cam->ScreenToWorldPoint(Vec3(Pointer::Current()->Position(), 0));
    if (_area)
        point = glm::clamp(point, _area->Min(), _area->Max());
    _trackedPosition = Vec3(point, 0);
    // Has to come before the object moves: afterwards both positions would agree and the speed
    // would read as 0.
    UpdateMoveSound();

    const Ref<Collider2D> collider = GetComponent<Collider2D>();
    // The first frame of a drag only sets the flag; from the second on, triggers between the
    // previous and the new point are reported. A handler that turns tracking off clears the flag
    // again.
    if (std::exchange(_isDragging, true) && collider)
        Physics2D::ReportTriggersPassed(*collider, previous, _trackedPosition);
    // Something on the way may have taken the token out of the player's hand.
    if (_isDragging)
        Owner().SetPosition(_trackedPosition);
}

void MinigamesPlayerController::UpdateMoveSound()
{
    const SoundInstance& loop = _playerMoveLoopingSoundInstance;
    const PlaybackState state = loop.State();
    if (Approximately(Owner().Position(), _trackedPosition)) {
        // Waiting this long after the last move keeps the sound from breaking off whenever the
        // pointer rests for a frame or two.
        if (state == PlaybackState::Playing && Time::Now() - _playerMoveLastTime > kStillSeconds)
            loop.Stop(StopMode::AllowFadeOut);
        return;
    }

    if (state != PlaybackState::Playing && state != PlaybackState::Starting)
        loop.Start();
    // A frame without elapsed time would divide by zero. Moving 0.5 units in 0.02 seconds is a
    // speed of 25, which gives a parameter of 1.
    if (Time::Delta() > 0) {
        const float speed = glm::distance(Owner().Position(), _trackedPosition) / Time::Delta();
        loop.SetParameter("MOVESPEED",
                          Brackenloft::Core::FloatExtensions::Remap(speed, 0, kFastSpeed, 0, kFastMoveSpeedParameter));
    }
    _playerMoveLastTime = Time::Now();
}
