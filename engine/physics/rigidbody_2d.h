#pragma once

#include "engine/scene/scene_object.h"

class b2Body;

namespace engine {

/// Makes the 2D colliders on and below its object meet triggers, and slides the object at its velocity.
/// The world is seen from above: nothing falls, and nothing stands in a body's way.
class Rigidbody2D : public Component {
public:
    enum class BodyType {
        /// Answers to forces and drag.
        Dynamic,
        /// Goes only where it is put or sent.
        Kinematic,
    };

    static void Describe(Type<Rigidbody2D>& type);

    /// Zero while the body is disabled.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Pushes for the length of one fixed step, whatever the frame rate.
    void AddForce(Vec2 force);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics2D;

    /// Moves the object as far as the simulation has moved the body.
    void Carry();

    BodyType _bodyType = BodyType::Dynamic;
    float _mass = 1;
    float _drag = 0;
    b2Body* _body = nullptr;
};

} // namespace engine
