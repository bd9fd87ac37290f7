/*
 * Checks the screen's shape on enabling and at each update, and has the component exchange its
 * held value with the one in use whenever the shape crosses the limit. Because it is an exchange,
 * the next crossing brings the first value back.
 */
#include "game/frontend/upright_layout.h"

#include "core/cameras/force_screen_width.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

#include <utility>

using namespace engine;

namespace {

/// A screen that is nearer to a square has no room for a column of buttons below a picture.
constexpr float kWidestUprightAspect = 0.8F;

} // namespace

void UprightVariant::FollowScreen()
{
    const bool isUpright = Screen::Aspect() <= kWidestUprightAspect;
    // `exchange` returns the earlier state, so a swap happens only on a change. The flag starts as
    // false, so the authored values in use must be those for a wide screen. An aspect of 0.5 swaps
    // at once; 1.5 does not.
    if (std::exchange(_isUpright, isUpright) != isUpright)
        Swap();
}

void UprightPlace::Describe(Type<UprightPlace>& type)
{
    type.Field("_position", &UprightPlace::_position).Field("_scale", &UprightPlace::_scale);
}

void UprightPlace::Swap()
{
    // The scale is exchanged even when no position is held.
    Owner().SetLocalScale(std::exchange(_scale, Owner().LocalScale()));
    if (!_position)
        return;

    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(std::exchange(*_position, rect->AnchoredPosition()));
    } else {
        const Vec3 inUse = Owner().LocalPosition();
        // Only x and y are exchanged; the depth stays.
        Owner().SetLocalPosition({std::exchange(*_position, inUse), inUse.z});
    }
}

void UprightWidth::Describe(Type<UprightWidth>& type)
{
    type.Field("_width", &UprightWidth::_width);
}

void UprightWidth::Swap()
{
    auto& view = *GetComponent<BL::Core::ForceScreenWidthVirtualCam>();
    std::swap(view.Width, _width);
    // Comes after the swap, so that the view is fitted with the new width.
    view.ForceARFix();
}
