/*
 * Writes a shared distance each update: a fixed one outside levels, and the measured one inside
 * them. Without an active painting the last value stays.
 */
#include "game/world/level/update_cam_distance_to_painting.h"

#include "game/flow/vesk2_scenes.h"
#include "game/world/level/level_manager.h"

using namespace engine;

namespace Vesk2 {
namespace {

constexpr float kDistanceOutsideLevels = 8.660254F;

} // namespace

void UpdateCamDistanceToPainting::Describe(Type<UpdateCamDistanceToPainting>& type)
{
    type.Field("_camDistanceToPainting", &UpdateCamDistanceToPainting::_camDistanceToPainting)
        .Field("_cam", &UpdateCamDistanceToPainting::_cam);
}

void UpdateCamDistanceToPainting::OnUpdate()
{
    if (!Vesk2ScenesExtensions::IsLevel(World::Get().ActiveSceneName())) {
        _camDistanceToPainting->SetValue(kDistanceOutsideLevels);
        return;
    }
    const Ref<Painting> painting = LevelManager::FindActivePainting();
    if (!painting)
        return;
    if (!_cam)
        _cam = Camera::Main();
    const SceneObject& screen = painting->Owner();
    // Measured along the screen's forward axis, so moving the camera sideways changes nothing. A
    // screen at z 0 facing +z, with the camera at z -8, gives 8.
    _camDistanceToPainting->SetValue(glm::dot(screen.Forward(), screen.Position() - _cam->Owner().Position()));
}

} // namespace Vesk2
