/*
 * Places a layer at its start point plus a share of a followed position. An update first refreshes
 * `_perspectiveOffset`, then works out each scrolling axis by itself: from that offset, or, for a
 * limited axis with a background while the camera is followed, from the edges of background and
 * view. `_start` comes from `Initialise` and `_cam` from `OnStarted`, so both have to run before
 * the camera can be followed.
 */
#include "core/cameras/parallax_2d.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

using namespace engine;

namespace BL::Core {

void Parallax2D::Describe(Type<Parallax2D>& type)
{
    type.Field("depth", &Parallax2D::depth)
        .Field("xScroll", &Parallax2D::xScroll)
        .Field("yScroll", &Parallax2D::yScroll)
        .Field("xOffset", &Parallax2D::xOffset)
        .Field("yOffset", &Parallax2D::yOffset)
        .Field("limitX", &Parallax2D::limitX)
        .Field("minX", &Parallax2D::minX)
        .Field("maxX", &Parallax2D::maxX)
        .Field("limitY", &Parallax2D::limitY)
        .Field("minY", &Parallax2D::minY)
        .Field("maxY", &Parallax2D::maxY)
        .Field("reactsTo", &Parallax2D::reactsTo)
        .Field("transformToReactTo", &Parallax2D::transformToReactTo)
        .Field("horizontalConstraint", &Parallax2D::horizontalConstraint)
        .Field("verticalConstraint", &Parallax2D::verticalConstraint)
        .Field("backgroundConstraint", &Parallax2D::backgroundConstraint)
        .Operation("Initialise", &Parallax2D::Initialise);
}

void Parallax2D::Initialise()
{
    _start = Owner().LocalPosition();
}

void Parallax2D::UpdateOffset()
{
    UpdatePerspectiveOffset();
    const bool hasBackground = reactsTo == ParallaxReactsTo::Camera && backgroundConstraint;
    // With a start of 2, a followed x of 10, a depth of 0.5 and an offset of 1, x becomes 2 + 5 +
    // 1 = 8.
    const Vec2 shifted = _start + _perspectiveOffset * depth + Vec2(xOffset, yOffset);

    // Begins with the present place, so that z and an axis that does not scroll keep their values.
    Vec3 position = Owner().LocalPosition();
    if (xScroll)
        position.x = limitX && hasBackground ? HorizontalBackgroundPosition() : shifted.x;
    if (yScroll)
        position.y = limitY && hasBackground ? VerticalBackgroundPosition() : shifted.y;
    if (position != Owner().LocalPosition())
        Owner().SetLocalPosition(position);
}

void Parallax2D::UpdatePerspectiveOffset()
{
    // Without a transform the previous offset stays in force, which is zero at first.
    if (reactsTo == ParallaxReactsTo::Transform && transformToReactTo)
        _perspectiveOffset = transformToReactTo->Position();
    if (reactsTo == ParallaxReactsTo::Camera) {
        if (!_cam->IsOrthographic())
            throw NotImplemented("parallax for a perspective camera");
        _perspectiveOffset = _cam->Owner().Position();
    }
    // The limits bound the followed position, not the layer's: with `maxX` 10 and a depth of 0.5,
    // the layer shifts at most 5 to the right.
    if (limitX)
        _perspectiveOffset.x = Clamp(_perspectiveOffset.x, minX, maxX);
    if (limitY)
        _perspectiveOffset.y = Clamp(_perspectiveOffset.y, minY, maxY);
}

bool Parallax2D::CanUseBackground() const
{
    if (!_cam->IsOrthographic())
        Log::Warning("{} cannot use background for parallax constraint unless the Main Camera uses Orthographic "
                     "projection.",
                     Owner().Name());
    return _cam->IsOrthographic();
}

Vec2 Parallax2D::ViewCorner(Vec2 viewport) const
{
    // The near plane supplies the depth for the conversion; only x and y of the result are kept.
    return _cam->ViewportToWorldPoint({viewport, _cam->NearClipPlane()});
}

float Parallax2D::HorizontalBackgroundPosition() const
{
    if (!CanUseBackground())
        return 0;
    const Bounds bounds = backgroundConstraint->WorldBounds();
    // A background edge at -20 and a view edge at -12 leave a gap of 8, so a depth of 0.5 gives
    // -20 + 4 = -16. Once the view reaches past the background the gap counts as 0.
    if (horizontalConstraint == HorizontalParallaxConstraint::Left)
        return xOffset + bounds.Min().x + std::max(ViewCorner({0, 0}).x - bounds.Min().x, 0.0F) * depth;
    // Mirrors the left side with a gap of 0 or less: edges at 20 and 12 give 20 - 4 = 16.
    return xOffset + bounds.Max().x + std::min(ViewCorner({1, 1}).x - bounds.Max().x, 0.0F) * depth;
}

float Parallax2D::VerticalBackgroundPosition() const
{
    if (!CanUseBackground())
        return 0;
    const Bounds bounds = backgroundConstraint->WorldBounds();
    if (verticalConstraint == VerticalParallaxConstraint::Top)
        return yOffset + bounds.Max().y - std::min(ViewCorner({0, 1}).y - bounds.Max().y, 0.0F) * depth;
    return yOffset + bounds.Min().y - std::max(ViewCorner({1, 0}).y - bounds.Min().y, 0.0F) * depth;
}

} // namespace BL::Core
