/*
 * Resolves a textual control path once, at construction, into a control number for each device
 * kind and an optional direction. Each kind has a table from lower-case names to numbers. The part
 * of the path before the first slash selects the kinds to look in, and the rest is the name to
 * find there. A last step such as "/up" is cut off before the lookup and kept as a direction,
 * which is later applied to the control's value, so reading needs no string work.
 */
#include "engine/input/control_path.h"

#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using ControlNames = std::map<std::string, int, std::less<>>;

struct Share {
    std::string_view suffix;
    Vec2 direction;
    bool isOneWay;
};

constexpr std::array<Share, 6> kShares{{{"/x", {1, 0}, false},
                                        {"/y", {0, 1}, false},
                                        {"/right", {1, 0}, true},
                                        {"/left", {-1, 0}, true},
                                        {"/up", {0, 1}, true},
                                        {"/down", {0, -1}, true}}};

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& letter : lowered)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

ControlNames NamesOf(std::span<const EnumEntry> entries)
{
    ControlNames names;
    for (const EnumEntry& entry : entries)
        names[Lowered(entry.name)] = entry.value;
    return names;
}

ControlNames PointerNames()
{
    return {{"position", Pointer::kPosition},
            {"{point}", Pointer::kPosition},
            {"delta", Pointer::kDelta},
            {"press", Pointer::kPress},
            {"{primaryaction}", Pointer::kPress}};
}

ControlNames MouseNames()
{
    ControlNames names = PointerNames();
    names["scroll"] = Mouse::kScroll;
    // `MouseButton::Right` is thus found as "rightbutton".
    for (const MouseButton button : EnumValues<MouseButton>())
        names[Lowered(EnumName(button)) + "button"] = Mouse::ControlOf(button);
    return names;
}

ControlNames TouchscreenNames()
{
    ControlNames names = PointerNames();
    names["primarytouch/position"] = Pointer::kPosition;
    names["primarytouch/press"] = Pointer::kPress;
    for (int slot = 0; slot < Touchscreen::kMostTouches; ++slot) {
        names[fmt::format("touch{}/position", slot)] = Touchscreen::PositionOfSlot(slot);
        names[fmt::format("touch{}/press", slot)] = Touchscreen::PressOfSlot(slot);
    }
    return names;
}

const ControlNames& NamesOn(DeviceKind kind)
{
    // Built once, on the first call. The constructor asks for every device kind, and `at` throws
    // for one without a table, so a new kind needs an entry here.
    static const std::map<DeviceKind, ControlNames> names{{DeviceKind::Mouse, MouseNames()},
                                                          {DeviceKind::Touchscreen, TouchscreenNames()},
                                                          {DeviceKind::Keyboard, NamesOf(EnumEntries<Key>())},
                                                          {DeviceKind::Gamepad, NamesOf(EnumEntries<PadControl>())}};
    return names.at(kind);
}

bool Covers(std::string_view layout, DeviceKind kind)
{
    const bool isPointer = kind == DeviceKind::Mouse || kind == DeviceKind::Touchscreen;
    return layout == "*" || layout == fmt::format("<{}>", Lowered(EnumName(kind))) ||
           (layout == "<pointer>" && isPointer);
}

} // namespace

ControlPath::ControlPath(std::string_view path)
{
    const std::string lowered = Lowered(path);
    const std::string layout = lowered.substr(0, lowered.find('/'));
    // Without a slash the layout is the whole path, and one past it would lie beyond the end. The
    // minimum then leaves an empty name instead of a throw from `substr`.
    std::string_view name = std::string_view(lowered).substr(std::min(layout.size() + 1, lowered.size()));

    const auto endsName = [name](const Share& share) { return name.ends_with(share.suffix); };
    // The suffixes include their slash. "<gamepad>/dpad/up" is cut to "dpad", while the name in
    // "<keyboard>/up" is just "up", which does not end in "/up" and stays whole.
    if (const auto* share = std::find_if(kShares.begin(), kShares.end(), endsName); share != kShares.end()) {
        name.remove_suffix(share->suffix.size());
        _direction = share->direction;
        _isOneWay = share->isOneWay;
    }

    for (const DeviceKind kind : EnumValues<DeviceKind>())
        if (const auto entry = NamesOn(kind).find(name); Covers(layout, kind) && entry != NamesOn(kind).end())
            _controls.at(static_cast<size_t>(kind)) = entry->second;
    if (std::none_of(_controls.begin(), _controls.end(), [](const auto& control) { return control.has_value(); }))
        throw std::invalid_argument(fmt::format("there is no control '{}'", path));
}

Vec2 ControlPath::ShareOf(Vec2 value) const
{
    if (_direction == Vec2(0))
        return value;
    // The share lands in x whichever axis was named. For (0.6, 0.2), "/y" gives (0.2, 0) and
    // "/left" gives (0, 0), because its dot product of -0.6 is cut off at zero.
    const float along = glm::dot(value, _direction);
    return {_isOneWay ? std::max(along, 0.0F) : along, 0};
}

} // namespace engine
