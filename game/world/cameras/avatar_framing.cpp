/*
 * Camera extensions that derive a setting from where the avatar is, anew at each call. Settings of
 * the framing component are written before the pipeline runs, whereas the yaw is replaced after
 * the aim stage, in the state that this stage leaves. The avatar's singletons must exist by then,
 * since they are used unchecked.
 */
#include "game/world/cameras/avatar_framing.h"

#include "core/foundation/bl_mathf.h"
#include "engine/camera/camera_body.h"
#include "game/flow/vesk2_scenes.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_controller.h"
#include "game/world/level/level_manager.h"
#include "game/world/level/painting.h"

using namespace engine;
using namespace Brackenloft::Core;
using namespace Vesk2;

void VirtualCameraOffsetToPaintingCenter::BeforePipeline(VirtualCameraBase& camera)
{
    if (!Vesk2ScenesExtensions::IsLevel(World::Get().ActiveSceneName()))
        return;
    // A level has no active painting until the avatar first touches one.
    const Ref<Painting> painting = LevelManager::FindActivePainting();
    if (!painting)
        return;
    FramingTransposer& framing = *camera.GetComponent<FramingTransposer>();
    Vec3 offset = framing.TrackedObjectOffset();
    // With the painting at height 5 and the avatar at 2, the offset is 3, which puts the tracked
    // point back at 5 however the avatar jumps. The x and z offsets are kept.
    offset.y = painting->Owner().Position().y - Player::instance()->Owner().Position().y;
    framing.SetTrackedObjectOffset(offset);
}

void AvatarXRemapper::Initialize(Vec2 outputRange, Vec2 remapRange)
{
    _outputRange = outputRange;
    _remapRange = remapRange;
}

float AvatarXRemapper::Remapped() const
{
    const Vec3 avatar = PlayerController::instance()->Owner().Position();
    // Under a parent, the range moves and turns with it; without one, x is taken in world space.
    const Ref<SceneObject> parent = Owner().Parent();
    const float x = parent ? parent->InverseTransformPoint(avatar).x : avatar.x;
    // With a remap range of -5 to 5 and an output range of -20 to 20, an x of -5 gives -20, and an
    // x of 8 is held at 20.
    return BLMathf::Remap(_remapRange.x, _remapRange.y, _outputRange.x, _outputRange.y, x);
}

void VirtualCameraYawFromPlayer::Describe(Type<VirtualCameraYawFromPlayer>& type)
{
    // The base describes no fields, so each derived class does it and can give the shared output
    // range a name that suits its own setting.
    type.Field("_minMaxRot", &VirtualCameraYawFromPlayer::_outputRange)
        .Field("_remapRange", &VirtualCameraYawFromPlayer::_remapRange);
}

void VirtualCameraYawFromPlayer::AfterStage(VirtualCameraBase& /*camera*/, CameraStage stage, CameraState& state)
{
    if (stage != CameraStage::Aim)
        return;
    const Vec3 angles = ToEuler(state.rotation);
    state.rotation = FromEuler({angles.x, Remapped(), angles.z});
}

void VirtualCameraScreenXFromPlayer::Describe(Type<VirtualCameraScreenXFromPlayer>& type)
{
    type.Field("_screenXMinMax", &VirtualCameraScreenXFromPlayer::_outputRange)
        .Field("_remapRange", &VirtualCameraScreenXFromPlayer::_remapRange);
}

void VirtualCameraScreenXFromPlayer::BeforePipeline(VirtualCameraBase& camera)
{
    camera.GetComponent<FramingTransposer>()->SetScreenX(Remapped());
}
