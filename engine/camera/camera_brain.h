#pragma once

#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace engine {

/// Gives the camera on its object the view of the live virtual camera, and blends when another becomes live.
/// When the camera before is gone, as after a scene change, it cuts.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    /// The first enabled brain, if any.
    static Ref<CameraBrain> First();
    /// For the runtime, once everything that cameras may follow has moved.
    static void UpdateAll();

    Ref<Camera> OutputCamera() const { return GetComponent<Camera>(); }
    /// The projection that its camera was authored with.
    bool IsOrthographicByDefault() const { return _isOrthographicByDefault; }

    /// The answer changes as soon as a camera is switched; the view follows later in the frame.
    Ref<VirtualCameraBase> ActiveVirtualCamera() const { return VirtualCameraBase::Foremost(); }
    /// The same, or empty when that is not of the plain kind.
    Ref<VirtualCamera> ActivePlainCamera() const { return ActiveVirtualCamera().As<VirtualCamera>(); }
    bool IsLive(const VirtualCameraBase& camera) const { return ActiveVirtualCamera().Get() == &camera; }
    bool IsBlending() const { return _transition.has_value(); }
    /// The next view is the live camera's own: a blend ends, and a camera that lags behind its target catches up.
    void Cut() { _isCutDue = true; }

    /// What the next change of camera will use.
    CameraBlend DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlend blend) { _defaultBlend = blend; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Transition {
        CameraBlend blend;
        /// What was on the screen when it began, so that a blend that interrupts another does not jump.
        CameraState from;
        float elapsed = 0;
    };

    void UpdateView();
    CameraState AdvanceTransition(const CameraState& to);
    void Show(const CameraState& state);

    CameraBlend _defaultBlend;
    bool _isOrthographicByDefault = true;
    Ref<VirtualCameraBase> _shownCamera;
    CameraState _shownState;
    std::optional<Transition> _transition;
    bool _isCutDue = false;
};

} // namespace engine
