#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/world/avatar/player_controller_type.h"
#include "game/world/level/marker.h"

/// Where a level that is entered afresh puts the avatar, and with which camera and entrance.
class PlayerStart : public Marker {
public:
    static void Describe(engine::Type<PlayerStart>& type);

    void PlacePlayerAt();

protected:
    void OnCreated() override;

private:
    /// The parent, in which the camera and the sorting map are looked for.
    engine::SceneObject& Surroundings() const;
    engine::Routine PlayIntro();

    /// `Normal` for no intro.
    Vesk2::PlayerControllerTypeEnum _introCutscenePlayerController = Vesk2::PlayerControllerTypeEnum::Normal;
    Vesk2::PlayerControllerTypeEnum _playerControllerAfterCutscene = Vesk2::PlayerControllerTypeEnum::Normal;
    engine::Ref<engine::VirtualCamera> _cameraOnStart;
};
