#pragma once

#include "core/foundation/scene_singleton.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/resume_point.h"

/// Marks where, in one of the avatar's variants, the overhead buttons float.
class PlayerOverheadUIDummy : public engine::Component {};

namespace Vesk2 {

/// Switches between the avatar's variants, each an object of its own, and keeps the overhead buttons over the one that
/// shows. A level with variants of its own uses a derived controller.
class PlayerController : public SceneSingleton<PlayerController> {
public:
    static void Describe(engine::Type<PlayerController>& type);

    engine::Ref<Player> GetPlayer() const { return _player; }
    engine::Ref<engine::SceneObject> GetActivePlayerGFX() const { return _activePlayerGFX; }
    PlayerControllerTypeEnum CurrentPlayerType() const { return _currentPlayerType; }

    /// A variant that this controller does not have is recorded, and the graphics stay.
    virtual void SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType);
    void SwitchToPlayerNormal() { SwitchToPlayerType(PlayerControllerTypeEnum::Normal); }
    void SwitchToPlayerPortalOut() { SwitchToPlayerType(PlayerControllerTypeEnum::PortalOut); }
    void SwitchToPlayerPortalIn() { SwitchToPlayerType(PlayerControllerTypeEnum::PortalIn); }
    /// Silently: the avatar was like that already, and the level's sounds may not have loaded yet.
    void RestorePlayerType(PlayerControllerTypeEnum type);
    /// Seconds that the state of the active variant's animator lasts; 0 without an animator.
    float ActiveAnimationLength() const;

    void UpdateOverheadUI();
    /// The active variant and the overhead buttons.
    void Show(bool show);

    bool CanControl() const { return _player->CanControl(); }
    void SetCanControl(bool canControl) { _player->SetCanControl(canControl); }
    void Teleport(engine::Vec3 position, bool onNavmesh) { _player->Teleport(position, onNavmesh); }
    bool IsFacingRight() const;

    /// The point that is held; otherwise where the avatar stands, in the last variant that was not a passing one.
    ResumePoint GetResumePoint() const;
    /// For as long as a sequence has the avatar somewhere that play could not go on from.
    void HoldResumePoint(const ResumePoint& point) { _heldResumePoint = point; }
    void ReleaseResumePoint() { _heldResumePoint.reset(); }

protected:
    /// Leaves the singleton's step out: `instance` finds the controller when it is first asked.
    void OnCreated() override;

    virtual void DeactivateAllExcept(const engine::SceneObject& graphics);
    void UseGraphics(engine::SceneObject& graphics);
    /// Passes over variants that were not authored.
    static void ActivateOnly(const engine::SceneObject& graphics,
                             std::initializer_list<engine::Ref<engine::SceneObject>> variants);

private:
    engine::Ref<Player> _player;
    engine::Ref<engine::SceneObject> _activePlayerGFX;
    PlayerControllerTypeEnum _currentPlayerType = PlayerControllerTypeEnum::Normal;
    engine::Ref<engine::SceneObject> _playerNormal;
    engine::Ref<engine::SceneObject> _playerPortalOut;
    engine::Ref<engine::SceneObject> _playerPortalIn;

    PlayerControllerTypeEnum _lastingPlayerType = PlayerControllerTypeEnum::Normal;
    std::optional<ResumePoint> _heldResumePoint;
};

} // namespace Vesk2
