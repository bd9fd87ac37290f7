/*
 * Reads an action field in either of its two forms. A map with an `asset` entry becomes a
 * reference into that asset, and anything else is read as an action that the property owns.
 */
#include "engine/input/input_action_property.h"

#include "engine/scene/read_value.h"

namespace engine {

// The pointer shares ownership of the asset while pointing at the action, so the asset lives as
// long as any copy of the property.
InputActionProperty::InputActionProperty(const AssetRef<InputActionAsset>& asset, std::string_view actionName)
    : _action(asset, asset->FindAction(actionName, true).Get()), _isReference(true)
{
}

void ReadValue(InputActionProperty& property, const DataNode& node, const ReadContext& context)
{
    if (const DataNode* assetName = node.IsMap() ? node.Find("asset") : nullptr) {
        const auto asset = Read<AssetRef<InputActionAsset>>(*assetName, context);
        const DataNode& actionName = node.Require("action");
        // Checked ahead of the constructor, which would throw too, so that the error names the
        // content node.
        if (!asset->FindAction(actionName.AsText()))
            throw ContentError(actionName, "the asset has no such action");
        property = InputActionProperty(asset, actionName.text);
    } else {
        auto action = std::make_shared<InputAction>();
        ReadValue(*action, node, context);
        property = InputActionProperty(std::move(action));
    }
}

} // namespace engine
