#pragma once

#include "engine/input/control_path.h"

namespace engine {

struct DataNode;
struct ReadContext;

/// The devices that may be heard; all of them when there is no list.
using DeviceFilter = std::optional<std::vector<Ref<InputDevice>>>;

/// Picks bindings out. An empty member matches any.
struct BindingMask {
    std::string path;
    std::string action;
    std::string id;
};

/// One source of an action's value: a control, or several buttons that make up an axis or a vector.
class InputBinding {
public:
    struct Reading {
        Vec2 value{};
        /// Of several readings the highest counts: the control pushed furthest, or the pointer used last.
        float rank = 0;
    };

    InputBinding() = default;
    /// Throws for an unknown path.
    explicit InputBinding(std::string path, std::string id = "");

    /// Empty for one made of several buttons.
    const std::string& Path() const { return _path; }
    const std::string& Id() const { return _id; }
    bool Matches(const BindingMask& mask, const std::string& actionName) const;

    bool Involves(DeviceKind kind, int control) const;
    Reading Read(const DeviceFilter& devices) const;

    /// A path, or a map of `path`, `negative`, `positive`, `left`, `right`, `down`, `up` and `while` to paths.
    friend void ReadValue(InputBinding& binding, const DataNode& node, const ReadContext& context);

private:
    struct Push {
        ControlPath button;
        Vec2 direction;
    };

    std::string _path;
    std::string _id;
    std::optional<ControlPath> _control;
    std::vector<Push> _pushes;
    /// The binding reads nothing unless this is held.
    std::optional<ControlPath> _modifier;
};

} // namespace engine
