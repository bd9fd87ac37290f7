#pragma once

#include "engine/input/raw_input.h"
#include "engine/input/touchscreen.h"

#include <map>

namespace engine {

/// The devices that stand for hardware, and what each raw event does to them.
class NativeDevices {
public:
    NativeDevices();

    /// Whether the event would undo a press or a release of this frame, or move the pointer away from where it was.
    bool MustWait(const Raw::Event& event) const;
    void Apply(const Raw::Event& event);

private:
    bool Waits(const Raw::MouseMove& move) const;
    bool Waits(const Raw::MousePress& press) const;
    bool Waits(const Raw::KeyPress& press) const;
    bool Waits(const Raw::Touch& touch) const;
    bool Waits(const Raw::PadMove& move) const;
    bool Waits(const Raw::PadPlug& plug) const { return !plug.isPlugged && _buttonFrame == Time::Frame(); }
    bool Waits(const Raw::FocusLoss& /*loss*/) const { return _buttonFrame == Time::Frame(); }
    static bool Waits(const Raw::MouseWheel& /*wheel*/) { return false; }
    static bool Waits(const Raw::Text& /*text*/) { return false; }

    void Take(const Raw::MouseMove& move);
    void Take(const Raw::MousePress& press);
    void Take(const Raw::MouseWheel& wheel);
    void Take(const Raw::KeyPress& press);
    void Take(const Raw::Text& text);
    void Take(const Raw::Touch& touch);
    void Take(const Raw::PadPlug& plug);
    void Take(const Raw::PadMove& move);
    void Take(const Raw::FocusLoss& loss);

    void Report(InputDevice& device, int control, Vec2 value);

    Mouse _mouse;
    Keyboard _keyboard;
    Touchscreen _touchscreen;
    std::map<int, Gamepad> _pads;
    /// The last frame in which anything went down or up.
    uint64_t _buttonFrame = 0;
    bool _hasMouseMoved = false;
};

} // namespace engine
