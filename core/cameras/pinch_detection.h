#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

#include <span>

/// Turns the touchscreen's first two touches into a pinch ratio for whoever listens.
class PinchDetection : public engine::Component {
public:
    struct Finger {
        engine::Vec2 ScreenPosition{};
        engine::Vec2 PrevScreenPosition{};
    };
    using Fingers = std::span<const Finger>;

    /// In each frame in which the pinch moves, below 1 as the fingers part; and with 1 when it ends.
    static engine::Event<float>& OnPinch();
    /// Those of the latest pinch.
    static std::vector<Finger>& fingers();
    /// Whether a ratio stands for any movement.
    static bool IsPinching(float ratio);

    // The wheel plays no part in a pinch, whatever its sensitivity.
    static float GetPinchRatio(Fingers fingers, float wheelSensitivity = 0);
    static bool TryGetPinchRatio(Fingers fingers, engine::Vec2 center, engine::Vec2 lastCenter, float& ratio,
                                 float wheelSensitivity = 0);

    static engine::Vec2 GetScreenCenter(Fingers fingers);
    static engine::Vec2 GetLastScreenCenter(Fingers fingers);
    static bool TryGetScreenCenter(Fingers fingers, engine::Vec2& center, bool previous = false);

    // The fingers' mean distance from a point.
    static float GetScreenDistance(Fingers fingers, engine::Vec2 point);
    static float GetLastScreenDistance(Fingers fingers, engine::Vec2 point);
    static bool TryGetScreenDistance(Fingers fingers, engine::Vec2 point, float& distance, bool previous = false);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    engine::Routine Detect();
    void EndDetection();

    engine::InputAction _primaryFingerPosition{engine::InputActionType::Value, {"<Touchscreen>/touch0/position"}};
    engine::InputAction _secondaryFingerPosition{engine::InputActionType::Value, {"<Touchscreen>/touch1/position"}};
    engine::InputAction _secondaryTouchContact{engine::InputActionType::Value, {"<Touchscreen>/touch1/press"}};
    engine::RoutineHandle _detection;
};
