/*
 * Turns binding descriptions into control paths and reads the paths' values from the input
 * devices. ReadValue fills a binding with one control or a list of pushes, and perhaps a modifier.
 * Read then checks the modifier, and takes either the control or the sum of the pushes. Both go
 * through ReadControl, which picks one device's reading by rank.
 */
#include "engine/input/input_binding.h"

#include "engine/input/input.h"
#include "engine/scene/data_node.h"

#include <map>

namespace engine {
namespace {

bool IsHeard(const Ref<InputDevice>& device, const DeviceFilter& filter)
{
    return device && device->IsEnabled() &&
           (!filter || std::find(filter->begin(), filter->end(), device) != filter->end());
}

InputBinding::Reading ReadControl(const ControlPath& path, const DeviceFilter& filter)
{
    InputBinding::Reading best;
    // Halved for every device, skipped ones included, so positions rank 0.5, 0.25, 0.125 and so on
    // down the list. MakeCurrent moves a device to the front, which lets the pointer used last
    // win.
    float recency = 1;
    for (const Ref<InputDevice>& device : Input::Devices()) {
        recency /= 2;
        const std::optional<int> control = IsHeard(device, filter) ? path.ControlOn(device->Kind()) : std::nullopt;
        if (!control)
            continue;
        const Vec2 value = path.ShareOf(device->ValueOf(*control));
        const float rank = device->IsPosition(*control) ? recency : glm::length(value);
        // On a tie the earlier device stays. A control at rest has rank 0 and never replaces the
        // empty reading.
        if (rank > best.rank)
            best = {value, rank};
    }
    return best;
}

ControlPath ReadPath(const DataNode& node)
{
    try {
        return ControlPath(node.AsText());
    } catch (const std::invalid_argument& unknown) {
        throw ContentError(node, unknown.what());
    }
}

Vec2 DirectionOf(const DataNode& entry)
{
    static const std::map<std::string, Vec2> directions{{"negative", {-1, 0}}, {"positive", {1, 0}}, {"left", {-1, 0}},
                                                        {"right", {1, 0}},     {"down", {0, -1}},    {"up", {0, 1}}};
    const auto direction = directions.find(entry.key);
    if (direction == directions.end())
        throw ContentError(entry, "a binding has no such key");
    return direction->second;
}

} // namespace

// The control is built from the member, since the parameter has been moved from by then. This
// needs `_path` to be declared before `_control`.
InputBinding::InputBinding(std::string path, std::string id)
    : _path(std::move(path)), _id(std::move(id)), _control(_path)
{
}

bool InputBinding::Matches(const BindingMask& mask, const std::string& actionName) const
{
    const auto fits = [](const std::string& wanted, const std::string& own) { return wanted.empty() || wanted == own; };
    return fits(mask.path, _path) && fits(mask.action, actionName) && fits(mask.id, _id);
}

bool InputBinding::Involves(DeviceKind kind, int control) const
{
    // A path with no control on this kind gives an empty optional, which equals no number.
    const auto isIt = [=](const ControlPath& path) { return path.ControlOn(kind) == control; };
    return (_control && isIt(*_control)) || (_modifier && isIt(*_modifier)) ||
           std::any_of(_pushes.begin(), _pushes.end(), [&](const Push& push) { return isIt(push.button); });
}

InputBinding::Reading InputBinding::Read(const DeviceFilter& devices) const
{
    // A fresh ButtonState is not pressed, so the higher press point applies: a trigger at 0.4 does
    // not count as held here, even on its way back up.
    if (_modifier && !ButtonState().WouldBePressedAt(ReadControl(*_modifier, devices).rank))
        return {};
    if (_control)
        return ReadControl(*_control, devices);

    // Opposite buttons cancel out. Right and up give (1, 1), which is divided by 1.41 to about
    // (0.71, 0.71). A sum shorter than 1 is divided by 1, so half a push stays half and zero is no
    // special case.
    Vec2 sum{};
    for (const Push& push : _pushes)
        sum += push.direction * ReadControl(push.button, devices).value.x;
    // A diagonal is no faster than a straight line.
    sum /= std::max(glm::length(sum), 1.0F);
    return {sum, glm::length(sum)};
}

void ReadValue(InputBinding& binding, const DataNode& node, const ReadContext& /*context*/)
{
    const auto setControl = [&binding](const DataNode& path) {
        binding._control = ReadPath(path);
        binding._path = path.text;
    };
    if (node.IsScalar())
        return setControl(node);
    for (const DataNode& entry : node.AsMap()) {
        // If a map has both a path and directions, Read uses the path and ignores the directions.
        if (entry.key == "path")
            setControl(entry);
        else if (entry.key == "while")
            binding._modifier = ReadPath(entry);
        else
            binding._pushes.push_back({ReadPath(entry), DirectionOf(entry)});
    }
}

} // namespace engine
