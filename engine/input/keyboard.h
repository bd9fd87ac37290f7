#pragma once

#include "engine/input/input_device.h"

#include <optional>
#include <span>

namespace engine {

// clang-format off
/// A key by its place, named as on an American keyboard.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, LeftBracket, RightBracket,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
};
// clang-format on

/// One step of text entry: a key going down or repeating, or else some UTF-8 that was typed or pasted.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

/// The system's keyboard.
class Keyboard : public InputDevice {
public:
    Keyboard();

    static Ref<Keyboard> Current();

    const ButtonState& Button(Key key) const { return StateOf(static_cast<int>(key)); }

    /// This frame's text entry, in order.
    std::span<const Keystroke> Keystrokes() const { return _keystrokes; }
    void AddKeystroke(Keystroke keystroke) { _keystrokes.push_back(std::move(keystroke)); }

private:
    void BeginFrame() override { _keystrokes.clear(); }

    std::vector<Keystroke> _keystrokes;
};

} // namespace engine
