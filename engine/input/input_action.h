#pragma once

#include "engine/base/event.h"
#include "engine/input/input_binding.h"

namespace engine {

class InputAction;

enum class InputActionType {
    /// Started and performed at the press, cancelled at the release.
    Button,
    /// Started when it leaves zero, performed at every new value, cancelled back at zero.
    Value,
};

enum class InputPhase { Started, Performed, Canceled };

/// What an action tells its listeners.
struct InputContext {
    const InputAction& action;
    InputPhase phase;
    /// A button or an axis is in x.
    Vec2 value;
};

/// Something the player can do, and the controls that do it. It starts disabled and hears nothing until enabled.
/// It can be a component's authored field.
class InputAction : public Object {
public:
    using Notification = Event<const InputContext&>;

    explicit InputAction(InputActionType type = InputActionType::Button) { SetType(type); }
    /// Throws for an unknown path.
    InputAction(InputActionType type, std::initializer_list<const char*> paths);

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    bool IsEnabled() const { return _isEnabled; }
    void Enable();
    /// Cancels it if it is under way.
    void Disable();

    Vec2 ReadVector() const { return _value; }
    float ReadFloat() const { return _value.x; }
    bool IsPressed() const { return _button.IsPressed(); }
    bool WasPressedThisFrame() const { return _button.WasPressedThisFrame(); }
    bool WasReleasedThisFrame() const { return _button.WasReleasedThisFrame(); }

    Notification started;
    Notification performed;
    Notification canceled;

    /// One binding's path, a list of bindings, or a map of `type`, `initialStateCheck` and `bindings`.
    friend void ReadValue(InputAction& action, const DataNode& node, const ReadContext& context);

private:
    friend class Input;
    friend class InputActionAsset;

    void SetType(InputActionType type);
    bool StaysListed();
    void CheckInitialState();
    void OnControlChanged(DeviceKind kind, int control);
    Vec2 ReadBindings() const;
    bool IsUnderWay() const;
    void ChangeTo(Vec2 value);

    std::string _name;
    std::string _id;
    InputActionType _type{};
    /// A control that is already pushed when the action is enabled counts, from the next input update.
    bool _checksInitialState = false;
    std::vector<InputBinding> _bindings;
    BindingMask _mask;
    DeviceFilter _devices;

    Vec2 _value{};
    ButtonState _button;
    bool _isEnabled = false;
    bool _isListed = false;
    bool _isCheckDue = false;
};

} // namespace engine
