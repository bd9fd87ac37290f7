#pragma once

namespace engine {

class Collider;
class Collider2D;

/// For a component that wants to hear of the 2D contacts of the colliders on its own object, while it is enabled.
class ITriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener2D() = default;
};

/// The same for 3D contacts.
class ITriggerListener3D {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener3D() = default;
};

} // namespace engine
