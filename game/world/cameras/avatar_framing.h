#pragma once

#include "engine/camera/camera_extension.h"

/// In a level, makes a framing camera that follows the avatar keep to the height of the active painting's centre.
class VirtualCameraOffsetToPaintingCenter : public engine::CameraExtension {
public:
    void BeforePipeline(engine::VirtualCameraBase& camera) override;
};

/// Turns the avatar's x, in the space of the camera's parent, into a setting of the camera.
class AvatarXRemapper : public engine::CameraExtension {
public:
    void Initialize(engine::Vec2 outputRange, engine::Vec2 remapRange);

protected:
    /// Never outside the output range.
    float Remapped() const;

    /// The setting, and the avatar's x, at the two ends.
    engine::Vec2 _outputRange{0};
    engine::Vec2 _remapRange{0};
};

/// Turns the camera left and right with the avatar, and keeps its pitch and roll.
class VirtualCameraYawFromPlayer : public AvatarXRemapper {
public:
    static void Describe(engine::Type<VirtualCameraYawFromPlayer>& type);

    void AfterStage(engine::VirtualCameraBase& camera, engine::CameraStage stage, engine::CameraState& state) override;
};

/// Moves the place on the screen at which a framing camera keeps its target.
class VirtualCameraScreenXFromPlayer : public AvatarXRemapper {
public:
    static void Describe(engine::Type<VirtualCameraScreenXFromPlayer>& type);

    void BeforePipeline(engine::VirtualCameraBase& camera) override;
};
