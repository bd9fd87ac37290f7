#pragma once

#include "engine/camera/camera_extension.h"

/// What the two freezers share: which axes are held, and at what values in the space of the camera's parent.
/// A camera without a parent is held where its object is.
class AxisFreezer : public engine::CameraExtension {
public:
    static void Describe(engine::Type<AxisFreezer>& type);

    void Initialize(bool x, bool y, bool z, engine::Vec3 localValues);

protected:
    engine::Vec3 LocalValues() const { return {_freezeXLocalValue, _freezeYLocalValue, _freezeZLocalValue}; }
    /// The held axes of `frozen`, and the others of `free`.
    engine::Vec3 Freeze(engine::Vec3 free, engine::Vec3 frozen) const;

private:
    bool _freezeX = false;
    float _freezeXLocalValue = 0;
    bool _freezeY = false;
    float _freezeYLocalValue = 0;
    bool _freezeZ = false;
    float _freezeZLocalValue = 0;
};

/// Holds some axes of a virtual camera's position.
class VirtualCameraPositionAxisFreezer : public AxisFreezer {
public:
    static void Describe(engine::Type<VirtualCameraPositionAxisFreezer>& type);

    void AfterStage(engine::VirtualCameraBase& camera, engine::CameraStage stage, engine::CameraState& state) override;

    /// Has no effect: only disabling the component frees the camera.
    bool apply = false;
};

/// Holds some of a virtual camera's Euler angles.
class VirtualCameraRotationAxisFreezer : public AxisFreezer {
public:
    void AfterStage(engine::VirtualCameraBase& camera, engine::CameraStage stage, engine::CameraState& state) override;
};
