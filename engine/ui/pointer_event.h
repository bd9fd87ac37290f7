#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Camera;

enum class PointerButton { Left, Right, Middle };

/// The mouse's left button; the right is -2 and the middle -3. A finger has the id of its touch.
inline constexpr int kMousePointerId = -1;

/// What a pointer is over. `object` is empty when it is over nothing.
struct PointerHit {
    Ref<SceneObject> object;
    Vec3 worldPosition{};
    /// Empty on an overlay canvas, whose world is the screen.
    Ref<Camera> camera;
};

/// One finger or mouse button: where it is, and how far its press has come. Positions are screen points.
struct PointerEvent {
    int pointerId = kMousePointerId;
    PointerButton button = PointerButton::Left;

    Vec2 position{};
    Vec2 delta{};
    /// In notches of the wheel.
    Vec2 scroll{};
    PointerHit currentRaycast;
    /// The object that it is over, and that object's ancestors: all that were told of its entering.
    std::vector<Ref<SceneObject>> hovered;

    Vec2 pressPosition{};
    PointerHit pressRaycast;
    /// The object that took the press, and gets the release.
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> lastPressTarget;
    bool isEligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;

    Ref<SceneObject> dragTarget;
    bool isDragging = false;
    bool usesDragThreshold = true;

    bool IsTouch() const { return pointerId >= 0; }
};

} // namespace engine
