#pragma once

#include "engine/input/input_action_asset.h"

namespace engine {

/// A field that is empty, holds an action of its own, or refers to one of an asset. Copies share the action.
class InputActionProperty {
public:
    InputActionProperty() = default;
    explicit InputActionProperty(std::shared_ptr<InputAction> ownAction) : _action(std::move(ownAction)) {}
    /// Throws when the asset has no such action.
    InputActionProperty(const AssetRef<InputActionAsset>& asset, std::string_view actionName);

    Ref<InputAction> Action() const { return _action.get(); }
    bool IsReference() const { return _isReference; }

private:
    std::shared_ptr<InputAction> _action;
    bool _isReference = false;
};

/// As an action, or a map of `asset` and `action`.
void ReadValue(InputActionProperty& property, const DataNode& node, const ReadContext& context);

} // namespace engine
