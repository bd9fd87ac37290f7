/*
 * Converts points between world, viewport and pixel space, and builds the matrix that drawing
 * uses. `HalfSizeAt` tells perspective from orthographic size for the point conversions, the rays
 * and `WorldToClip` alike, so a picked point and a drawn one agree. `OnEnabled` enters the camera
 * in the roster that `Main` searches.
 */
#include "engine/render/camera.h"

#include "engine/render/draw_order.h"
#include "engine/scene/type.h"
#include "engine/window/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Zero where the divisor is, as for a camera of no size or a point in a perspective camera's own plane.
Vec2 SafeDivide(Vec2 value, Vec2 divisor)
{
    // The division runs first and may yield infinity or NaN. Mixing by a bool vector picks one
    // side per component, so such values are dropped, not blended in.
    return glm::mix(value / divisor, Vec2(0), glm::equal(divisor, Vec2(0)));
}

} // namespace

void Camera::Describe(Type<Camera>& type)
{
    type.Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("rect", &Camera::_rect)
        .Field("depth", &Camera::_depth)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("targetTexture", &Camera::_targetTexture);
}

Ref<Camera> Camera::Main()
{
    Camera* tagged = nullptr;
    Camera* onScreen = nullptr;
    DrawOrder::Get().cameras.ForEach([&](Camera& camera) {
        if (tagged == nullptr && camera.Owner().Tag() == "MainCamera")
            tagged = &camera;
        // A camera with a render texture can be main by its tag, but not as the fallback.
        if (onScreen == nullptr && !camera._targetTexture)
            onScreen = &camera;
    });
    return tagged != nullptr ? tagged : onScreen;
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return _aspect.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Rect Camera::PixelRect() const
{
    const Vec2 size = _targetTexture ? _targetTexture->Size() : Screen::Size();
    // The corners are rounded, not the size, so that neighbours meet without a gap. On a target
    // 101 wide, two rects that meet at 0.5 both put that edge at 51.
    const auto toPixels = [size](Vec2 share) { return glm::round(glm::clamp(share, 0.0F, 1.0F) * size); };
    return Rect::FromCorners(toPixels(_rect.Min()), toPixels(_rect.Max()));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    // With an orthographic size of 5 and an aspect of 2, a point 5 to the right gives 5 / 10 / 2 +
    // 0.5 = 0.75.
    return {SafeDivide(seen, HalfSizeAt(seen.z)) / 2.0F + 0.5F, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Vec3 seen((Vec2(viewport) * 2.0F - 1.0F) * HalfSizeAt(viewport.z), viewport.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const
{
    const Rect pixels = PixelRect();
    return {SafeDivide(Vec2(screen) - pixels.Min(), pixels.Size()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(viewport) * pixels.Size(), viewport.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    const Vec3 direction = _orthographic ? kForward : glm::normalize(Vec3((viewport * 2.0F - 1.0F) * HalfSizeAt(1), 1));
    return {ViewportToWorldPoint({viewport, _nearClipPlane}), Owner().Rotation() * direction};
}

Vec2 Camera::HalfSizeAt(float distance) const
{
    const float halfHeight = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToClip() const
{
    // A frustum's sides are given where they cross the near plane, hence this distance.
    const Vec2 half = HalfSizeAt(_nearClipPlane);
    const Mat4 projection = _orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClipPlane, _farClipPlane)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClipPlane, _farClipPlane);
    // The translation applies to a point first and the turn second, as in `WorldToViewportPoint`.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

void Camera::OnEnabled()
{
    DrawOrder::Get().cameras.Add(*this);
}

} // namespace engine
