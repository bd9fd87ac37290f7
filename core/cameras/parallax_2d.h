#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace BL::Core {

/// `Cursor` is accepted and shifts nothing.
enum class ParallaxReactsTo { Camera, Cursor, Transform };
enum class HorizontalParallaxConstraint { Left, Right };
enum class VerticalParallaxConstraint { Top, Bottom };

/// Shifts a flat layer by a share of where the camera or another object is, so that it seems nearer or farther.
class Parallax2D : public engine::Component {
public:
    static void Describe(engine::Type<Parallax2D>& type);

    /// Takes the object's present place as the one to shift from.
    virtual void Initialise();
    void UpdateOffset();

    float depth = 0;
    bool xScroll = false;
    bool yScroll = false;
    float xOffset = 0;
    float yOffset = 0;
    bool limitX = false;
    float minX = 0;
    float maxX = 0;
    bool limitY = false;
    float minY = 0;
    float maxY = 0;
    ParallaxReactsTo reactsTo = ParallaxReactsTo::Camera;
    engine::Ref<engine::SceneObject> transformToReactTo;
    HorizontalParallaxConstraint horizontalConstraint = HorizontalParallaxConstraint::Left;
    VerticalParallaxConstraint verticalConstraint = VerticalParallaxConstraint::Top;
    /// With this, a limited axis is measured from an edge of the background to the same edge of the view.
    engine::Ref<engine::SpriteRenderer> backgroundConstraint;

protected:
    void OnCreated() override { Initialise(); }
    void OnStarted() override { _cam = engine::Camera::Main(); }
    void OnUpdate() override { UpdateOffset(); }

private:
    void UpdatePerspectiveOffset();
    bool CanUseBackground() const;
    engine::Vec2 ViewCorner(engine::Vec2 viewport) const;
    float HorizontalBackgroundPosition() const;
    float VerticalBackgroundPosition() const;

    engine::Vec2 _start{0};
    engine::Vec2 _perspectiveOffset{0};
    engine::Ref<engine::Camera> _cam;
};

} // namespace BL::Core
