#pragma once

#include "core/cameras/width_rule.h"
#include "engine/camera/camera_brain.h"

/// Marks a virtual camera that the brain's width rule leaves alone.
class IgnoreForceScreenWidthVirtualCam : public engine::Component {};

namespace BL::Core {

/// Beside a brain: applies its width rule to whichever plain virtual camera is live, unless that has one of its own.
class ForceScreenWidthCameraBrain : public WidthFitter {
public:
    static void Describe(engine::Type<ForceScreenWidthCameraBrain>& type);

    /// Stands every virtual camera this far in front of its parent's plane, or the world's, looking at it.
    static void SetDistanceToFocusPlaneAllCameras(float distance);

    void ForceARFix();
    float GetHalfHeight();
    void ChangeOrthoGraphicSize();
    void ChangePosBasedOnFOV();

    void SetWidth_UE(float width);
    void SetMinHeight_UE(float minHeight);

protected:
    void OnEnabled() override { ForceARFix(); }
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::VirtualCamera> LiveCamera();

    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<engine::VirtualCamera> _activeVirtualCam;
    engine::Event<> _onCamChanged;
    bool _executeInEditMode = false;
};

} // namespace BL::Core
