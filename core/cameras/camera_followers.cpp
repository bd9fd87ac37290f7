/*
 * Small components that tie an object to a target or camera, or set up the camera beside them.
 */
#include "core/cameras/camera_followers.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"

using namespace engine;

void CameraFollowBasic::Describe(Type<CameraFollowBasic>& type)
{
    type.Field("target", &CameraFollowBasic::target)
        .Field("smoothSpeed", &CameraFollowBasic::smoothSpeed)
        .Field("offset", &CameraFollowBasic::offset)
        .Field("SetOffsetOnAwake", &CameraFollowBasic::SetOffsetOnAwake)
        .Field("LookAtTarget", &CameraFollowBasic::LookAtTarget);
}

void CameraFollowBasic::OnCreated()
{
    // Replaces an authored offset, and needs the target to be set by now.
    if (SetOffsetOnAwake)
        offset = Owner().Position() - target->Position();
}

void CameraFollowBasic::OnLateUpdate()
{
    // At 0.125, a gap of 8 shrinks by 1 in this frame and by 0.875 in the next.
    Owner().SetPosition(Lerp(Owner().Position(), target->Position() + offset, smoothSpeed));
    // Looks from the position just set; at the target itself there would be no direction to look
    // in.
    if (LookAtTarget && !Approximately(target->Position(), Owner().Position()))
        Owner().SetRotation(LookRotation(target->Position() - Owner().Position()));
}

void AlignWithCam::OnUpdate()
{
    Owner().SetRotation(Camera::Main()->Owner().Rotation());
}

void CameraDepthNormalAccess::OnCreated()
{
    Camera& camera = *GetComponent<Camera>();
    // Adds its flag to the mode, so textures already asked for are kept.
    camera.SetDepthTextureMode(camera.DepthTextureMode() | kDepthNormalsTexture);
}
