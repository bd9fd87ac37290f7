#pragma once

#include "engine/scene/scene_object.h"

/// A spot in a painting that the avatar is sent to, and the way that it faces there.
class Marker : public engine::Component {
public:
    static void Describe(engine::Type<Marker>& type);

    engine::SceneObject& Transform() const { return Owner(); }
    engine::Vec3 Position() const { return Owner().Position(); }
    void SetPosition(engine::Vec3 position) { Owner().SetPosition(position); }

    /// How far behind the marker, against its right axis, an arriving avatar starts its walk in.
    float TransitionInDistance() const { return _transitionInDistance; }

    /// Degrees about the world's up axis.
    float ForwardAngle() const;
    engine::Quat Rotation() const;
    engine::Vec3 ForwardDirection() const { return Rotation() * engine::kForward; }

protected:
    /// Hides the marker's picture, which is only for whoever places it.
    void OnCreated() override;

private:
    float _transitionInDistance = 1.5F;
};
