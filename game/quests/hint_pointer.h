#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <optional>

/// Shows the way to its object while the camera has it out of view: an arrow at the nearest edge of the screen,
/// pointing at it, in the colour of the object's own picture. Once the object is in view the arrow goes.
class HintPointer : public engine::Component {
public:
    static void Describe(engine::Type<HintPointer>& type);

protected:
    void OnStarted() override;
    void OnLateUpdate() override;

private:
    /// Where the arrow stands, in units of its canvas from the bottom left; empty while the object is in view.
    std::optional<engine::Vec2> EdgePoint(engine::Vec2 target, engine::Vec2 screen) const;

    /// Drawn pointing right, on a canvas that fills the camera's view.
    engine::Ref<engine::Image> _arrow;
    /// Whose colour the arrow wears, its tint and its fading included.
    engine::Ref<engine::SpriteRenderer> _look;
    /// From the edge of the screen to the middle of the arrow, in units of its canvas. An object nearer the edge
    /// than that is too little seen, and is pointed at too.
    float _margin = 48;

    /// The arrow's canvas, which follows the camera.
    engine::Ref<engine::Canvas> _canvas;
};
