/*
 * Works out the view of a virtual camera and finds the foremost of the enabled ones. Cameras enter
 * a per-run roster when they are enabled. An update seeds a state from the object's pose and the
 * lens, runs the body stage and then the aim stage, with the extensions called after each, and
 * writes the resulting pose back to the object. The next update starts from that pose, so the
 * object serves as the memory between frames.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/base/per_run.h"
#include "engine/camera/camera_body.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_extension.h"
#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

/// An extension that fails costs the view only its own share of the work.
template <class Hook>
void RunExtensions(const SceneObject& object, Hook hook)
{
    object.ForEachComponent<CameraExtension>([&](CameraExtension& extension) {
        if (extension.IsActiveAndEnabled())
            Guarded(extension, [&] { hook(extension); });
    });
}

} // namespace

void LensSettings::Describe(Type<LensSettings>& type)
{
    type.Field("orthographicSize", &LensSettings::orthographicSize)
        .Field("fieldOfView", &LensSettings::fieldOfView)
        .Field("modeOverride", &LensSettings::modeOverride);
}

void VirtualCameraBase::Describe(Type<VirtualCameraBase>& type)
{
    type.Field("priority", &VirtualCameraBase::_priority)
        .Field("follow", &VirtualCameraBase::_follow)
        .Field("lens", &VirtualCameraBase::_lens);
}

Ref<VirtualCameraBase> VirtualCameraBase::Foremost()
{
    VirtualCameraBase* foremost = nullptr;
    PerRun<Roster<VirtualCameraBase>>().ForEach([&foremost](VirtualCameraBase& camera) {
        // The `>=` lets a later camera win a tie: with priorities 10, 20 and 20 the third is
        // taken. An empty roster gives null.
        if (foremost == nullptr || camera._priority >= foremost->_priority)
            foremost = &camera;
    });
    return foremost;
}

Ref<CameraBrain> VirtualCameraBase::Brain() const
{
    return CameraBrain::First();
}

bool VirtualCameraBase::IsOrthographic() const
{
    if (_lens.modeOverride != LensMode::None)
        return _lens.modeOverride == LensMode::Orthographic;
    // The brain is asked only when the lens overrides nothing. Without a brain the view counts as
    // orthographic.
    const Ref<CameraBrain> brain = Brain();
    return !brain || brain->IsOrthographicByDefault();
}

float VirtualCameraBase::Aspect() const
{
    const Ref<CameraBrain> brain = Brain();
    return brain && brain->OutputCamera() ? brain->OutputCamera()->Aspect() : Screen::Aspect();
}

void VirtualCameraBase::ForceCameraPosition(Vec3 position, Quat rotation)
{
    // Placing goes through the parent's space and back, whose rounding must not make a camera at rest creep.
    if (position != Owner().Position())
        Owner().SetPosition(position);
    if (rotation != Owner().Rotation())
        Owner().SetRotation(rotation);
}

CameraState VirtualCameraBase::UpdateState(std::optional<float> seconds)
{
    // Runs before the state is built, so what an extension changes on the object or the lens here
    // still counts in this update.
    RunExtensions(Owner(), [this](CameraExtension& extension) { extension.BeforePipeline(*this); });

    CameraState state{Owner().Position(),     Owner().Rotation(), IsOrthographic(),
                      _lens.orthographicSize, _lens.fieldOfView,  Aspect()};
    const auto finish = [&](CameraStage stage) {
        RunExtensions(Owner(), [&](CameraExtension& extension) { extension.AfterStage(*this, stage, state); });
    };
    RunBodyStage(state, seconds);
    finish(CameraStage::Body);
    RunAimStage(state);
    finish(CameraStage::Aim);
    // No stage of its own precedes this one. It is the last call to the extensions before the pose
    // is written to the object.
    finish(CameraStage::Finalize);

    ForceCameraPosition(state.position, state.rotation);
    return state;
}

void VirtualCameraBase::OnEnabled()
{
    PerRun<Roster<VirtualCameraBase>>().Add(*this);
}

void VirtualCamera::RunBodyStage(CameraState& state, std::optional<float> seconds)
{
    // All active bodies work in turn on the same state. Without a target to follow none of them
    // runs, and the state keeps the object's own pose.
    Owner().ForEachComponent<CameraBody>([&](const CameraBody& body) {
        if (body.IsActiveAndEnabled() && Follow())
            body.Move(state, Follow()->Position(), seconds);
    });
}

} // namespace engine
