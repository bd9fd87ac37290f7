/*
 * Moves its object with the pointer between StartDrag and StopDrag, keeping it inside the confiner
 * if there is one.
 */
#include "game/world/behaviours/draggable_2d.h"

#include "engine/input/polling.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

using namespace engine;

void Draggable2D::Describe(Type<Draggable2D>& type)
{
    type.Field("_camRef", &Draggable2D::_camRef)
        .Field("_confiner2D", &Draggable2D::_confiner2D)
        .Operation("StartDrag", &Draggable2D::StartDrag)
        .Operation("StopDrag", &Draggable2D::StopDrag);
}

void Draggable2D::StartDrag()
{
    // Keeps the grip, so the object does not jump to the pointer: grabbed at 4 while at 5, it goes
    // to 7 when the pointer reaches 6.
    startPos = Vec2(Owner().Position()) - PointerInWorld();
    _isDragging = true;
}

void Draggable2D::OnUpdate()
{
    if (!_isDragging)
        return;
    const Vec2 wanted = PointerInWorld() + startPos;
    // Without a confiner every place is allowed, so ClosestPoint below is never reached without
    // one.
    const bool isAllowed = !_confiner2D || _confiner2D->OverlapPoint(wanted);
    Owner().SetPosition({isAllowed ? wanted : _confiner2D->ClosestPoint(wanted), 0});
}

Vec2 Draggable2D::PointerInWorld() const
{
    return _camRef->cam->ScreenToWorldPoint({Poll::PointerPosition(), 0});
}
