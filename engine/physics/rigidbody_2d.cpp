/*
 * Ties a component to a Box2D body that lives only while the component is enabled. The body holds
 * velocity and drag, while the scene object holds the position, and Carry adds each step's
 * movement to it. Without a body the setters do nothing, and a velocity is lost on disabling.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/base/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/type.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

namespace engine {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type)
{
    type.Field("bodyType", &Rigidbody2D::_bodyType)
        .Field("mass", &Rigidbody2D::_mass)
        .Field("drag", &Rigidbody2D::_drag);
}

Vec2 Rigidbody2D::Velocity() const
{
    return _body != nullptr ? Vec2(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y) : Vec2(0);
}

void Rigidbody2D::SetVelocity(Vec2 velocity)
{
    if (_body != nullptr && IsFinite(Vec3(velocity, 0)))
        _body->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::AddForce(Vec2 force)
{
    // The impulse changes the velocity at once: a force of 10 on a dynamic body of mass 2 adds 5
    // times kFixedDelta. The last argument wakes a sleeping body, which would otherwise ignore it.
    if (_body != nullptr && IsFinite(Vec3(force, 0)))
        _body->ApplyLinearImpulseToCenter(Time::kFixedDelta * b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::OnEnabled()
{
    b2BodyDef definition;
    definition.type = _bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.linearDamping = std::max(_drag, 0.0F);
    definition.fixedRotation = true;
    definition.awake = false;

    Physics2D& physics = Physics2D::Get();
    _body = physics._simulation->CreateBody(&definition);
    const b2MassData mass{_mass, b2Vec2_zero, 0};
    // The body has no fixtures to take a mass from, so it is set by hand. Box2D turns a mass of
    // zero or less into 1.
    _body->SetMassData(&mass);
    physics._bodies.Add(*this);
    physics.Space().AddBody(*this);
}

void Rigidbody2D::OnDisabled()
{
    Physics2D::Get()._simulation->DestroyBody(std::exchange(_body, nullptr));
}

void Rigidbody2D::Carry()
{
    // The body starts every step at the origin, so the object alone says where it is and anybody may move it.
    const b2Vec2 step = _body->GetPosition();
    if (step == b2Vec2_zero)
        return;
    Owner().SetPosition(Owner().Position() + Vec3(step.x, step.y, 0));
    // Without this the next step would count the same movement again: two steps of 0.1 would carry
    // the object 0.1 and then 0.2.
    _body->SetTransform(b2Vec2_zero, 0);
}

} // namespace engine
