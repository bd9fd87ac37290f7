/*
 * Works out which way a marker faces and hides its picture on creation. In a 2D world the heading
 * is the negated turn about z, and the rotation is rebuilt from it about the up axis.
 */
#include "game/world/level/marker.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "game/flow/game_manager.h"

using namespace engine;
using Vesk2::GameManager;

void Marker::Describe(Type<Marker>& type)
{
    type.Field("_transitionInDistance", &Marker::_transitionInDistance);
}

float Marker::ForwardAngle() const
{
    const Vec3 angles = Owner().EulerAngles();
    return GameManager::instance()->IsWorld2D() ? -angles.z : angles.y;
}

Quat Marker::Rotation() const
{
    return GameManager::instance()->IsWorld2D() ? AngleAxis(ForwardAngle(), kUp) : Owner().Rotation();
}

void Marker::OnCreated()
{
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        renderer->SetEnabled(false);
}
