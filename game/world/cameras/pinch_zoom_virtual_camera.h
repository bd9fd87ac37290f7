#pragma once

#include "core/cameras/screen_depth_helper.h"
#include "engine/camera/camera_brain.h"
#include "engine/input/gestures.h"
#include "game/input/vesk_input_action_map.h"

/// Lets the player look closer through the live orthographic camera: by pinching, or by holding the right mouse button
/// or a trigger. The view goes back out as soon as nothing touches and nothing is held.
/// docs/reference/camera.md tells how a camera must be authored for it.
class PinchZoomVirtualCamera : public engine::Component {
public:
    static void Describe(engine::Type<PinchZoomVirtualCamera>& type);

    /// Goes by the target, so it is false while the lens is still easing back out.
    bool IsZooming() const;

    /// The one that it drives.
    engine::Ref<engine::VirtualCamera> Camera() const { return _camera; }
    void SetCamera(engine::Ref<engine::VirtualCamera> camera) { _camera = camera; }

    /// The orthographic size that the lens is on its way to.
    float Zoom() const { return zoom; }
    void SetZoomTarget(float size) { zoom = size; }
    /// Below 0, the lens and the camera's place follow at once.
    float Damping() const { return damping; }
    void SetDamping(float speed) { damping = speed; }
    /// Whether the target keeps within the two limits.
    bool Clamp() const { return clamp; }
    void SetClamp(bool isOn) { clamp = isOn; }
    float ClampMin() const { return clampMin; }
    void SetClampMin(float size) { clampMin = size; }
    float ClampMax() const { return clampMax; }
    void SetClampMax(float size) { clampMax = size; }
    /// Zooms about the fingers or the gamepad's cursor, rather than the middle of the view.
    bool Relative() const { return relative; }
    void SetRelative(bool isOn) { relative = isOn; }
    /// Zooming never moves the camera in depth.
    bool IgnoreZ() const { return ignoreZ; }
    void SetIgnoreZ(bool isOn) { ignoreZ = isOn; }

    /// Writes the live camera's lens.
    void SetZoom(float current);
    /// In the space of the driven camera's parent.
    void ForceCamPos(engine::Vec3 newLocalPos);

    /// Takes the outermost view from the width rule that fits the driven camera.
    void UpdateMinMaxClamp();
    float TryClamp(float z) const;

    /// Eases the target outward for a direction above 0, and otherwise inward.
    void ContinuouslyZoom(float direction);
    void MultiplyZoom(float scale);
    void IncrementZoom(float delta);

    void AddFinger(engine::Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(engine::Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    engine::FingerFilter Use;
    ScreenDepthHelper ScreenDepth{.Conversion = ScreenDepthHelper::ConversionType::DepthIntercept};

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { _currentZoom = zoom; }
    void OnDisabled() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::VirtualCamera> LiveCamera() const { return _brain ? _brain->ActivePlainCamera() : nullptr; }
    float RequestedRatio(engine::FingerList fingers);
    void ZoomBy(float ratio, engine::FingerList fingers);
    void ZoomBackOut();
    void Ease(engine::Vec3 before, bool isPinching);
    /// False when the driven camera has none of the components that move it.
    bool EnableFollowers(bool enabled);

    engine::Ref<engine::VirtualCamera> _camera;
    float zoom = 50;
    float damping = -1;
    bool clamp = false;
    float clampMin = 10;
    float clampMax = 60;
    bool relative = false;
    bool ignoreZ = false;
    float _currentZoom = 0;
    /// The movement that the damping has yet to let through.
    engine::Vec3 _remainingTranslation{0};
    engine::Ref<engine::CameraBrain> _brain;
    float _maxZoomFactor = 2;
    /// A camera that nothing else moves goes back to its parent's middle, at the depth at which it went live: there it
    /// shows its painting, whatever a zoom about the fingers did to its depth.
    struct Rest {
        engine::Ref<engine::VirtualCamera> camera;
        float depth = 0;
    } _rest;
    VeskInputActionMap _actions;
};
