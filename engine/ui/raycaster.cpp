/*
 * Finds what lies in front at a screen point. A ColliderRaycaster passes its camera and layers to
 * the 2D or 3D cast that it was built with, and the cast offers each collider it hits to a
 * FrontHit. That keeps the hit of highest rank, so hits from several cameras and sources can be
 * offered in turn to the same one.
 */
#include "engine/ui/raycaster.h"

#include "engine/base/per_run.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/sorted.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Being a template, it gives each hit type a PerRun buffer of its own.
template <class HitType>
struct HitBuffer {
    std::vector<HitType> hits;
};

// Looks on the object and below it before looking above. Without any picture the result is empty,
// and Offer then ranks the collider at layer 0 and order 0.
Ref<Sorted> NearestPicture(const SceneObject& object)
{
    const Ref<Sorted> own = object.GetComponentInChildren<Sorted>();
    return own ? own : object.GetComponentInParent<Sorted>();
}

template <class Physics, class HitType>
void RaycastColliders(Camera& camera, Vec2 screenPoint, LayerMask layers, FrontHit& front)
{
    // A camera that fills only part of the screen finds nothing outside that part.
    if (!camera.PixelRect().Contains(screenPoint))
        return;
    std::vector<HitType>& hits = PerRun<HitBuffer<HitType>>().hits;
    // A layer must be in both masks: 0b0110 and 0b0011 leave 0b0010. The far clip plane bounds the
    // ray, so colliders beyond the camera's view are not hit.
    Physics::RaycastAll(camera.ScreenPointToRay(screenPoint), hits, camera.FarClipPlane(),
                        {layers.value & camera.CullingMask().value});
    for (const HitType& hit : hits) {
        SceneObject& object = hit.collider->Owner();
        front.Offer({object, hit.point, camera}, NearestPicture(object), hit.distance);
    }
}

} // namespace

void ColliderRaycaster::Describe(Type<ColliderRaycaster>& type)
{
    type.Field("layers", &ColliderRaycaster::_layers);
}

void ColliderRaycaster::OnEnabled()
{
    _camera = GetComponent<Camera>();
    // Checked before registering, so a raycaster without a camera is never added to the UI system.
    if (!_camera)
        throw std::runtime_error("a raycaster needs a camera on its object");
    UiSystem::Get().Add(*this);
}

void ColliderRaycaster::Raycast(Vec2 screenPoint, FrontHit& front) const
{
    // The camera can be disabled after the raycaster was enabled, so this is checked on every
    // cast.
    if (_camera && _camera->IsActiveAndEnabled())
        _cast(*_camera, screenPoint, _layers, front);
}

void FrontHit::Offer(const PointerHit& hit, Ref<Sorted> sorted, float distance)
{
    // Fields are compared in order, and a later one counts only when all before it are equal. A
    // hit at depth 1 and distance 50 beats one at depth 0 and distance 2. Distance is negated to
    // make the nearer hit greater.
    const Rank rank{!hit.camera,
                    hit.camera ? hit.camera->Depth() : 0,
                    sorted ? sorted->SortingLayer() : 0,
                    sorted ? sorted->SortingOrder() : 0,
                    -distance,
                    sorted ? sorted->Serial() : 0};
    // On equal ranks the hit offered first stays.
    if (!_rank || rank > *_rank) {
        _rank = rank;
        _hit = hit;
    }
}

void Raycast2DColliders(Camera& camera, Vec2 screenPoint, LayerMask layers, FrontHit& front)
{
    RaycastColliders<Physics2D, RaycastHit2D>(camera, screenPoint, layers, front);
}

void Raycast3DColliders(Camera& camera, Vec2 screenPoint, LayerMask layers, FrontHit& front)
{
    RaycastColliders<Physics3D, RaycastHit>(camera, screenPoint, layers, front);
}

} // namespace engine
