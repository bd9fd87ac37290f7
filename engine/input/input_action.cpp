/*
 * Turns control changes into the started, performed and canceled events of an action. A change on
 * a bound control, the first check after enabling and the disabling all end in `ChangeTo`, which
 * compares the state before and after. The first two read all bindings afresh, so the value does
 * not hang on which control changed. Enabling puts the action on the list in `Input`, where it
 * stays after disabling until the next update.
 */
#include "engine/input/input_action.h"

#include "engine/input/input.h"
#include "engine/scene/read_value.h"

#include <utility>

namespace engine {

InputAction::InputAction(InputActionType type, std::initializer_list<const char*> paths) : InputAction(type)
{
    for (const char* path : paths)
        _bindings.emplace_back(path);
}

void InputAction::Enable()
{
    if (std::exchange(_isEnabled, true))
        return;
    _isCheckDue = _checksInitialState;
    // An action that was disabled and is enabled again before the next update is still listed and
    // must not be entered twice.
    if (!std::exchange(_isListed, true))
        Input::Get()._actions.emplace_back(*this);
}

void InputAction::Disable()
{
    // The flag is already off when `canceled` is raised, so a listener sees the action as
    // disabled.
    if (std::exchange(_isEnabled, false))
        ChangeTo({});
}

void InputAction::SetType(InputActionType type)
{
    _type = type;
    _checksInitialState = type == InputActionType::Value;
}

bool InputAction::StaysListed()
{
    _isListed = _isEnabled;
    return _isListed;
}

void InputAction::CheckInitialState()
{
    if (std::exchange(_isCheckDue, false) && _isEnabled)
        ChangeTo(ReadBindings());
}

void InputAction::OnControlChanged(DeviceKind kind, int control)
{
    const auto isInvolved = [=](const InputBinding& binding) { return binding.Involves(kind, control); };
    if (_isEnabled && std::any_of(_bindings.begin(), _bindings.end(), isInvolved))
        ChangeTo(ReadBindings());
}

Vec2 InputAction::ReadBindings() const
{
    InputBinding::Reading best;
    for (const InputBinding& binding : _bindings) {
        if (!binding.Matches(_mask, _name))
            continue;
        // A later binding must rank strictly higher, so on a tie the one listed first wins.
        if (const InputBinding::Reading reading = binding.Read(_devices); reading.rank > best.rank)
            best = reading;
    }
    return best.value;
}

bool InputAction::IsUnderWay() const
{
    return _type == InputActionType::Button ? IsPressed() : _value != Vec2(0);
}

void InputAction::ChangeTo(Vec2 value)
{
    if (value == _value)
        return;
    // Must be read before the value and the button change, since it is derived from them. A value
    // action that goes 0, 0.4, 0.9, 0 raises started and performed, then performed, then canceled.
    // A button raises nothing between its press and its release.
    const bool wasUnderWay = IsUnderWay();
    _value = value;
    _button.Actuate(glm::length(value));

    if (!IsUnderWay()) {
        if (wasUnderWay)
            canceled.Raise({*this, InputPhase::Canceled, {}});
        return;
    }
    const Lifetime lifetime = GetLifetime();
    if (!wasUnderWay)
        started.Raise({*this, InputPhase::Started, value});
    // A listener may have disabled the action, or destroyed it.
    if (lifetime.IsAlive() && IsUnderWay() && (!wasUnderWay || _type == InputActionType::Value))
        performed.Raise({*this, InputPhase::Performed, value});
}

void ReadValue(InputAction& action, const DataNode& node, const ReadContext& context)
{
    const auto readBindings = [&](const DataNode& bindings) {
        // The authored bindings replace those given in the constructor and are not added to them.
        action._bindings = bindings.IsList() ? Read<std::vector<InputBinding>>(bindings, context)
                                             : std::vector{Read<InputBinding>(bindings, context)};
    };
    action._name = node.key;
    if (!node.IsMap())
        return readBindings(node);

    // The type is read ahead of the other keys because `SetType` overwrites the initial check. In
    // the order of the map, a type that came later would undo an authored `initialStateCheck`.
    if (const DataNode* type = node.Find("type"))
        action.SetType(Read<InputActionType>(*type));
    for (const DataNode& entry : node.items) {
        if (entry.key == "bindings")
            readBindings(entry);
        else if (entry.key == "initialStateCheck")
            action._checksInitialState = Read<bool>(entry);
        else if (entry.key != "type")
            throw ContentError(entry, "an input action has no such key");
    }
}

} // namespace engine
