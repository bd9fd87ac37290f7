#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/project_settings.h"

namespace engine {

/// A bit of a camera's depth-texture mode.
inline constexpr int kDepthNormalsTexture = 2;

/// Draws what lies along its object's +z into a part of the screen, or of a render texture. It wipes that part
/// first, and depth never carries over from another camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera tagged "MainCamera"; failing that, the first that draws to the screen.
    static Ref<Camera> Main();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }

    /// Width over height: that of its pixels, unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    /// Its part of the target, in shares of it.
    Rect ViewportRect() const { return _rect; }
    void SetViewportRect(const Rect& rect) { _rect = rect; }
    Rect PixelRect() const;

    /// Cameras draw in ascending depth.
    float Depth() const { return _depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    Color BackgroundColor() const { return _backgroundColor; }
    /// Empty for the screen.
    const AssetRef<RenderTexture>& TargetTexture() const { return _targetTexture; }
    int DepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(int bits) { _depthTextureMode = bits; }

    // The z of a screen or viewport point is its distance in front of the camera, in world units.

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

    /// From the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint({screen, 0})); }

    /// Half the width and height of what it sees at a distance.
    Vec2 HalfSizeAt(float distance) const;
    Mat4 WorldToClip() const;

protected:
    void OnEnabled() override;

private:
    bool _orthographic = true;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3F;
    float _farClipPlane = 1000;
    std::optional<float> _aspect;
    Rect _rect{0, 0, 1, 1};
    float _depth = 0;
    LayerMask _cullingMask = kAllLayers;
    Color _backgroundColor = kBlack;
    AssetRef<RenderTexture> _targetTexture;
    int _depthTextureMode = 0;
};

/// On a camera's object: reworks the camera's picture each time it is drawn. Several run in component order.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, usually with `Graphics::Blit`.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

} // namespace engine
