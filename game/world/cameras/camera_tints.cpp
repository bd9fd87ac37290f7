/*
 * Recolours a renderer from how a camera sees it. The base class looks up the renderer at
 * creation; its update then asks the subclass's `ColorFor` for a colour and writes it to the
 * sprite or the material. One subclass blends by depth, the other by the share of the view
 * covered. Both get their camera through the `_camRef` asset, which must hold one by the first
 * update.
 */
#include "game/world/cameras/camera_tints.h"

#include "core/cameras/camera_extensions.h"
#include "core/foundation/bl_mathf.h"
#include "core/foundation/rect_extensions.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace Brackenloft::Core;

void CameraTint::Describe(Type<CameraTint>& type)
{
    type.Field("_camRef", &CameraTint::_camRef);
}

void CameraTint::OnCreated()
{
    _renderer = GetComponent<Renderer>();
}

void CameraTint::OnUpdate()
{
    if (const Ref<SpriteRenderer> sprite = _renderer.As<SpriteRenderer>()) {
        sprite->SetColor(ColorFor(*_camRef->cam, *sprite));
    } else if (_renderer.As<MeshRenderer>()) {
        // Outside play the tint goes into the shared material, so it shows on whatever else uses
        // that material.
        const AssetRef<Material> material =
            World::Get().IsPlaying() ? _renderer->OwnMaterial() : _renderer->SharedMaterial();
        material->SetMainColor(ColorFor(*_camRef->cam, *_renderer));
    }
}

void ColorMultiplyLerpBasedOnOrthoCamDist::Describe(Type<ColorMultiplyLerpBasedOnOrthoCamDist>& type)
{
    using Self = ColorMultiplyLerpBasedOnOrthoCamDist;
    type.Base<CameraTint>()
        .Field("_nearColor", &Self::_nearColor)
        .Field("_farColor", &Self::_farColor)
        .Field("_minMaxDistance", &Self::_minMaxDistance);
}

Color ColorMultiplyLerpBasedOnOrthoCamDist::ColorFor(const Camera& camera, const Renderer& /*renderer*/) const
{
    // Projecting onto the forward axis ignores sideways offset: from a camera at the origin facing
    // +z, an object at (3, 0, 10) has depth 10, not 10.4.
    const float depth = glm::dot(Owner().Position() - camera.Owner().Position(), camera.Owner().Forward());
    return Lerp(_nearColor, _farColor, InverseLerp(_minMaxDistance.x, _minMaxDistance.y, depth));
}

void ColorMultiplyLerpBasedOnScreenPortion::Describe(Type<ColorMultiplyLerpBasedOnScreenPortion>& type)
{
    using Self = ColorMultiplyLerpBasedOnScreenPortion;
    type.Base<CameraTint>()
        .Field("_color1", &Self::_color1)
        .Field("_color2", &Self::_color2)
        .Field("_ratioForComplete", &Self::_ratioForComplete);
}

Color ColorMultiplyLerpBasedOnScreenPortion::ColorFor(const Camera& camera, const Renderer& renderer) const
{
    const Rect view = CameraExtensions::GetBoundsRect(camera, true, 0);
    const Bounds bounds = renderer.WorldBounds();
    Rect seen;
    if (!RectExtensions::Intersects(view, Rect::FromCorners(bounds.Min(), bounds.Max()), seen))
        return _color1;
    // An overlap of 6 by 6 in a view of 16 by 9 is 36 / 144 = 0.25; with `_ratioForComplete` at
    // 0.5 that lands halfway between the colours.
    const float portion = Clamp01(seen.width * seen.height / (view.width * view.height));
    return Lerp(_color1, _color2, BLMathf::Remap(0, _ratioForComplete, 0, 1, portion));
}
