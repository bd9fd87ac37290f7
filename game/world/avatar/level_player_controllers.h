/*
 * Gives three levels a player controller with extra avatar variants, and a fourth one a type of
 * its own with unchanged behaviour. The shorthand methods fix the argument of the virtual
 * SwitchToPlayerType, so that authored data can call them as plain operations. A new variant needs
 * a field, a branch in SwitchToPlayerType and an entry in DeactivateAllExcept.
 */
#pragma once

#include "game/world/avatar/player_controller.h"

namespace Vesk2 {

/// Adds the boat and the climb out of the grave.
class PlayerControllerIntro : public PlayerController {
public:
    static void Describe(engine::Type<PlayerControllerIntro>& type);

    void SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType) override;
    void SwitchToPlayerBoatRight() { SwitchToPlayerType(PlayerControllerTypeEnum::BoatRight); }
    void SwitchToPlayerBoatLeft() { SwitchToPlayerType(PlayerControllerTypeEnum::BoatLeft); }
    void SwitchToPlayerOutOfGrave() { SwitchToPlayerType(PlayerControllerTypeEnum::OutOfGrave); }

protected:
    // Reached through UseGraphics on switches to shared variants as well, so the override must
    // cover all variants kept below and then call the base.
    void DeactivateAllExcept(const engine::SceneObject& graphics) override;

private:
    // A variant may stay unset as long as nobody switches to it: deactivation skips it, but a
    // switch dereferences it.
    engine::Ref<engine::SceneObject> _playerBoatRight;
    engine::Ref<engine::SceneObject> _playerBoatLeft;
    engine::Ref<engine::SceneObject> _playerOutOfGrave;
};

/// Adds climbing.
class PlayerControllerCity : public PlayerController {
public:
    static void Describe(engine::Type<PlayerControllerCity>& type);

    void SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType) override;
    void SwitchToPlayerClimbing() { SwitchToPlayerType(PlayerControllerTypeEnum::Climbing); }

protected:
    void DeactivateAllExcept(const engine::SceneObject& graphics) override;

private:
    engine::Ref<engine::SceneObject> _playerClimbing;
};

/// Adds walking in profile only.
class PlayerControllerOutro : public PlayerController {
public:
    static void Describe(engine::Type<PlayerControllerOutro>& type);

    void SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType) override;
    void SwitchToPlayerProfileOnly() { SwitchToPlayerType(PlayerControllerTypeEnum::ProfileOnly); }

protected:
    void DeactivateAllExcept(const engine::SceneObject& graphics) override;

private:
    engine::Ref<engine::SceneObject> _playerProfileOnly;
};

/// Adds nothing.
class PlayerControllerStillLife : public PlayerController {};

} // namespace Vesk2
