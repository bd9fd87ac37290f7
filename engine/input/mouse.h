#pragma once

#include "engine/input/pointer.h"

namespace engine {

enum class MouseButton { Left, Right, Middle, Forward, Back };

/// The system's mouse, or a virtual one that code drives. A touch never moves or presses it.
class Mouse : public Pointer {
public:
    static constexpr int kScroll = kPress + static_cast<int>(MouseButton::Back) + 1;
    static constexpr float kScrollPerNotch = 120;

    /// The system's.
    Mouse() : Pointer(DeviceKind::Mouse, "Mouse", kScroll + 1) {}
    /// A virtual one, for `Input::AddDevice`.
    explicit Mouse(std::string name) : Pointer(DeviceKind::Mouse, std::move(name), kScroll + 1, false) {}

    /// The one that was used last, if there is any. It can change in the middle of a press.
    static Ref<Mouse> Current();
    static constexpr int ControlOf(MouseButton button) { return kPress + static_cast<int>(button); }

    const ButtonState& Button(MouseButton button) const { return StateOf(ControlOf(button)); }
    /// How far the wheel turned in this frame, at `kScrollPerNotch`; +y is away from the user.
    Vec2 Scroll() const { return ValueOf(kScroll); }

private:
    void BeginFrame() override;
};

} // namespace engine
