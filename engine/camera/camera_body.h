#pragma once

#include "engine/camera/camera_state.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Beside a plain virtual camera: moves it after the object that it follows, for as long as this is enabled.
class CameraBody : public Component {
public:
    static void Describe(Type<CameraBody>& type);

    /// Without `seconds` the camera goes all the way at once.
    void Move(CameraState& state, Vec3 target, std::optional<float> seconds) const;

protected:
    /// How far the camera is from where it should be, along its own axes.
    virtual Vec3 WayToGo(const CameraState& state, Vec3 target, bool hasJustGoneLive) const = 0;

private:
    /// For each of the camera's axes, the seconds in which it covers all but a hundredth of the way.
    Vec3 _damping{1};
};

/// Keeps a fixed offset, in the world, from the target.
class Transposer : public CameraBody {
public:
    static void Describe(Type<Transposer>& type);

protected:
    Vec3 WayToGo(const CameraState& state, Vec3 target, bool hasJustGoneLive) const override;

private:
    Vec3 _followOffset{0, 0, -10};
};

/// Keeps the target at a place on the screen, give or take a dead zone, and at a distance.
class FramingTransposer : public CameraBody {
public:
    static void Describe(Type<FramingTransposer>& type);

    /// From the target to the point that is framed, in the world.
    Vec3 TrackedObjectOffset() const { return _trackedObjectOffset; }
    void SetTrackedObjectOffset(Vec3 offset) { _trackedObjectOffset = offset; }
    /// A share of the screen's width, from the left.
    float ScreenX() const { return _screenPosition.x; }
    void SetScreenX(float share) { _screenPosition.x = share; }

protected:
    Vec3 WayToGo(const CameraState& state, Vec3 target, bool hasJustGoneLive) const override;

private:
    Vec3 _trackedObjectOffset{0};
    Vec2 _screenPosition{0.5F};
    /// Its width and height, in shares of the screen.
    Vec2 _deadZone{0};
    float _cameraDistance = 10;
};

} // namespace engine
