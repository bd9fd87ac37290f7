/*
 * Resizes the object each frame to a camera's view and leaves its z scale alone. OnCreated records
 * the proportions before any resizing. OnUpdate then picks the camera and stores what SizeFor
 * returns, if it is finite and has changed.
 */
#include "core/cameras/scale_to_screen.h"

#include "core/cameras/camera_extensions.h"
#include "core/foundation/vector_extensions.h"
#include "engine/scene/type.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace BL::Core {

void ScaleToScreen::Describe(Type<ScaleToScreen>& type)
{
    type.Field("_mainCam", &ScaleToScreen::_mainCam)
        .Field("_camRef", &ScaleToScreen::_camRef)
        .Field("_preserveAspect", &ScaleToScreen::_preserveAspect)
        .Field("_fitScreen", &ScaleToScreen::_fitScreen);
}

void ScaleToScreen::OnCreated()
{
    _arOriginal = Owner().LocalScale().x / Owner().LocalScale().y;
}

void ScaleToScreen::OnUpdate()
{
    // A directly set camera wins over the shared reference.
    const Ref<Camera> camera = _mainCam || !_camRef ? _mainCam : _camRef->cam;
    if (!camera)
        return;
    // An object that is scaled to nothing has no shape to keep.
    if (const Vec3 scale{SizeFor(*camera), Owner().LocalScale().z}; IsFinite(scale) && scale != Owner().LocalScale())
        Owner().SetLocalScale(scale);
}

Vec2 ScaleToScreen::SizeFor(const Camera& camera) const
{
    const Vec2 view = CameraExtensions::GetExtents(camera, true, 0) * 2.0F;
    if (_preserveAspect && _fitScreen) {
        const Vec2 size = Owner().LocalScale();
        // The smaller ratio fits both sides: a 2 by 3 object in a 16 by 9 view has ratios 8 and 3,
        // so it becomes 6 by 9.
        return size * Vector2Extensions::Min(view / size);
    }
    if (camera.IsOrthographic())
        return {_preserveAspect ? view.y * _arOriginal : view.x, view.y};
    return camera.HalfSizeAt(std::abs(Owner().Position().z - camera.Owner().Position().z)) * 2.0F;
}

} // namespace BL::Core
