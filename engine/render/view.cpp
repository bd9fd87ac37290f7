/*
 * Maps world space onto one drawing's pixels and tests what falls inside it. Both constructors
 * settle the matrix first and then call `FindPlanes`, which derives the six planes that `Sees`
 * reads. `ToPixels` and `PixelsPerUnitAt` work from the same matrix, so the planes must be found
 * again if it ever changes.
 */
#include "engine/render/view.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// How far in front of and behind its plane the overlay still shows what is turned out of it.
constexpr float kOverlayReach = 10000;

} // namespace

View::View(Vec2Int size)
    : _pixels(Rect::FromCorners({0, 0}, size)),
      _worldToClip(glm::orthoLH_NO(0.0F, _pixels.width, 0.0F, _pixels.height, -kOverlayReach, kOverlayReach))
{
    FindPlanes();
}

View::View(const Camera& camera, const Rect& pixels)
    : _camera(&camera), _pixels(pixels), _worldToClip(camera.WorldToClip()), _position(camera.Owner().Position()),
      _forward(camera.Owner().Forward())
{
    FindPlanes();
}

bool View::Sees(const Bounds& bounds) const
{
    // For each plane this takes the box corner farthest along the plane's normal; if even that one
    // is negative, the whole box lies outside. Only the sign counts, so the planes need no
    // normalizing.
    return std::all_of(_planes.begin(), _planes.end(), [&bounds](const Vec4& plane) {
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

Vec2 View::ToPixels(Vec3 world) const
{
    const Vec4 clip = _worldToClip * Vec4(world, 1);
    return _pixels.Min() + (Vec2(clip) / clip.w + 1.0F) / 2.0F * _pixels.Size();
}

float View::PixelsPerUnitAt(Vec3 world) const
{
    // Row 3 gives the clip w, by which the size on screen shrinks. Clip space is 2 high, hence the
    // 2 below. For an overlay 600 high, row 1 has length 2/600 and w is 1, so the result is 2/600
    // * 600 / 2 = 1.
    const float distance = glm::dot(glm::row(_worldToClip, 3), Vec4(world, 1));
    return glm::length(Vec3(glm::row(_worldToClip, 1))) * _pixels.height / (2 * distance);
}

void View::FindPlanes()
{
    // A point is inside when -w <= x <= w, and likewise for y and z. Row 3 plus a row gives the
    // lower bound, row 3 minus it the upper one. GLM indexes by column, so the transpose makes the
    // rows reachable.
    const Mat4 rows = glm::transpose(_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis] = rows[3] + rows[axis];
        _planes[axis + 3] = rows[3] - rows[axis];
    }
}

} // namespace engine
