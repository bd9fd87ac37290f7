#pragma once

#include "engine/camera/camera_brain.h"

namespace BL::Core::VirtualCameras {

/// Beside a virtual camera: tells when the view has arrived at it. It is enabled only while it waits for that.
class CamBlendFinishedNotifier : public engine::Component {
public:
    using BlendFinishedEvent = engine::Event<engine::VirtualCameraBase&>;

    static void Describe(engine::Type<CamBlendFinishedNotifier>& type);

    void ConnectToVcam(bool connect);
    void OnCameraLive(engine::VirtualCameraBase& incoming, engine::Ref<engine::VirtualCameraBase> outgoing);

    BlendFinishedEvent OnBlendFinished;

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::VirtualCameraBase> _vcamBase;
};

/// Beside a brain: tells anybody when it starts and stops blending.
class GlobalCamBlendNotifier : public engine::Component {
public:
    static engine::Event<>& onCameraBlendStarted();
    static engine::Event<>& onCameraBlendFinished();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::CameraBrain> _brain;
    bool _wasBlendingLastFrame = false;
};

} // namespace BL::Core::VirtualCameras
