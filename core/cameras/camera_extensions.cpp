/*
 * Works out how much of the world a camera shows, as half sizes, full sizes or a rectangle. The
 * four width and height functions go by the orthographic size alone, so they do not describe a
 * perspective view.
 */
#include "core/cameras/camera_extensions.h"

#include "core/swizzle/swizzle.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace CameraExtensions {

using Tamsworth::Swizzle::SwizzleExtensionFloat::_xy;

Vec2 GetExtents(const Camera& camera, bool orthoGraphic, float distFromCamera)
{
    // The distance plays no part here. Aspect 2 and size 5 give (10, 5).
    if (orthoGraphic)
        return {HalfWidthWorldSpace(camera), HalfHeightWorldSpace(camera)};
    const Vec3 topRight = camera.ViewportToWorldPoint({1, 1, distFromCamera});
    const Vec3 bottomLeft = camera.ViewportToWorldPoint({0, 0, distFromCamera});
    // Takes the diagonal's share along the world's x and y, so it suits a camera that looks along
    // z.
    return _xy(topRight - bottomLeft) / 2.0F;
}

Rect GetBoundsRect(const Camera& camera, bool orthoGraphic, float distFromCamera)
{
    const Vec2 center = _xy(camera.Owner().Position());
    const Vec2 extents = GetExtents(camera, orthoGraphic, distFromCamera);
    return Rect::FromCorners(center - extents, center + extents);
}

float HalfWidthWorldSpace(const Camera& camera)
{
    return camera.Aspect() * camera.OrthographicSize();
}

float WidthWorldSpace(const Camera& camera)
{
    return 2 * HalfWidthWorldSpace(camera);
}

float HalfHeightWorldSpace(const Camera& camera)
{
    return camera.OrthographicSize();
}

float HeightWorldSpace(const Camera& camera)
{
    return 2 * camera.OrthographicSize();
}

} // namespace CameraExtensions
