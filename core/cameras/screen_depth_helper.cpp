/*
 * Turns a screen point into a world point by the authored conversion. TryConvert finds a camera,
 * then either meets the ray through the point with a plane or collider, or lets the camera
 * unproject at a known depth. Convert and ConvertDelta build on it and count a failure as zero.
 */
#include "core/cameras/screen_depth_helper.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/type.h"

using namespace engine;

namespace {

struct SharedHits {
    std::vector<RaycastHit> hits;
};

Ref<Camera> FindCamera(Ref<Camera> chosen, Ref<SceneObject> object)
{
    if (chosen)
        return chosen;
    const Ref<Camera> own = object ? object->GetComponent<Camera>() : nullptr;
    return own ? own : Camera::Main();
}

std::optional<Vec3> MeetPlane(const Ray& ray, Vec3 normal, float height)
{
    // The plane passes through `normal * height`, so with kUp and 5 it is y = 5.
    const std::optional<float> distance = ray.DistanceToPlane(normal * height, normal);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vec3> MeetCollider(const Ray& ray, LayerMask layers, float offSurface, Ref<SceneObject> ignore)
{
    // The list is shared between casts to reuse its storage, so nothing may hold on to its
    // elements past this call.
    std::vector<RaycastHit>& hits = PerRun<SharedHits>().hits;
    Physics3D::RaycastAll(ray, hits, INFINITY, layers);
    // All hits are fetched, not just one, so that those on or below `ignore` can be skipped.
    for (const RaycastHit& hit : hits)
        if (!ignore || !hit.collider->Owner().IsWithin(*ignore))
            return hit.point + hit.normal * offSurface;
    return std::nullopt;
}

} // namespace

void ScreenDepthHelper::Describe(Type<ScreenDepthHelper>& type)
{
    type.Field("Conversion", &ScreenDepthHelper::Conversion)
        .Field("Camera", &ScreenDepthHelper::Camera)
        .Field("Object", &ScreenDepthHelper::Object)
        .Field("Layers", &ScreenDepthHelper::Layers)
        .Field("Distance", &ScreenDepthHelper::Distance);
}

std::optional<Vec3> ScreenDepthHelper::TryConvert(Vec2 screenPoint, ObjectRef object, ObjectRef ignore) const
{
    // Qualified, because the field `Camera` hides the type's name here.
    const Ref<engine::Camera> camera = FindCamera(Camera, object);
    if (!camera) {
        Log::Error("{}Failed to find camera. Either tag your cameras MainCamera, or set one in this component.",
                   object ? object->Path() + ": " : "");
        return std::nullopt;
    }

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    switch (Conversion) {
    case ConversionType::FixedDistance: return camera->ScreenToWorldPoint({screenPoint, Distance});
    case ConversionType::DepthIntercept: return MeetPlane(ray, kForward, Distance);
    case ConversionType::HeightIntercept: return MeetPlane(ray, kUp, Distance);
    case ConversionType::PhysicsRaycast: return MeetCollider(ray, Layers, Distance, ignore);
    case ConversionType::AutoDistance:
        if (!object)
            return std::nullopt;
        // Borrows the object's own depth: at depth 10, a Distance of -2 puts the point at depth 8.
        return camera->ScreenToWorldPoint({screenPoint, camera->WorldToScreenPoint(object->Position()).z + Distance});
    default: return std::nullopt;
    }
}

Vec3 ScreenDepthHelper::Convert(Vec2 screenPoint, ObjectRef object, ObjectRef ignore) const
{
    return TryConvert(screenPoint, object, ignore).value_or(Vec3(0));
}

Vec3 ScreenDepthHelper::ConvertDelta(Vec2 lastScreenPoint, Vec2 screenPoint, ObjectRef object, ObjectRef ignore) const
{
    // Both points use the camera as it is now, so its own movement between them does not count.
    return Convert(screenPoint, object, ignore) - Convert(lastScreenPoint, object, ignore);
}
