#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/asset.h"

#include <span>

namespace engine {

/// Actions that are enabled and disabled together.
class InputActionMap : public Object {
public:
    const std::string& Name() const { return _name; }
    /// By name or id. Throws when there is none.
    InputAction& FindAction(std::string_view nameOrId) const;

    /// Whether any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    friend class InputActionAsset;

    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

/// Action maps read from JSON: from a text that code carries, or from a content file named *.actions.json.
class InputActionAsset : public Asset {
public:
    /// A binding and the action that it belongs to.
    struct BoundAction {
        const InputBinding* binding = nullptr;
        Ref<InputAction> action;
    };

    /// Throws for text that is no such asset. Every call gives actions of its own.
    static AssetRef<InputActionAsset> FromJson(std::string_view json);

    /// Throws when there is none.
    InputActionMap& FindActionMap(std::string_view name) const;
    /// By name, "map/name" or id.
    Ref<InputAction> FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction& action) const;
    /// The actions of all its maps.
    std::span<const Ref<InputAction>> Actions() const { return _actions; }

    std::vector<BoundAction> Bindings() const;
    /// The first that matches.
    std::optional<BoundAction> FindBinding(const BindingMask& mask) const;
    const std::vector<std::string>& ControlSchemes() const { return _controlSchemes; }

    /// With a mask, only the bindings that match it are heard.
    const std::optional<BindingMask>& Mask() const { return _mask; }
    void SetMask(std::optional<BindingMask> mask);
    const DeviceFilter& Devices() const { return _devices; }
    void SetDevices(DeviceFilter devices);

    void Enable();
    void Disable();

private:
    void ReadMap(const DataNode& node);
    void ApplyFilters();

    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<Ref<InputAction>> _actions;
    std::vector<std::string> _controlSchemes;
    std::optional<BindingMask> _mask;
    DeviceFilter _devices;
};

} // namespace engine
