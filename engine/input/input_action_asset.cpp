/*
 * Builds an asset of action maps from JSON and offers lookup, enabling and filtering across them.
 * The maps own their actions, while the asset keeps a flat list of references to the same actions
 * for work that ignores the maps. Reading a map creates its actions first and then attaches the
 * bindings to them. A mask or device filter is stored on the asset and copied into each action,
 * which applies it when it reads its bindings.
 */
#include "engine/input/input_action_asset.h"

#include "engine/scene/read_value.h"

namespace engine {
namespace {

// The attribute lets the lookups end on this call without returning a value.
[[noreturn]] void ThrowNotFound(std::string_view kind, std::string_view name, std::string_view place)
{
    throw std::out_of_range(fmt::format("there is no {} '{}' in '{}'", kind, name, place));
}

bool IsCalled(const InputAction& action, std::string_view nameOrId)
{
    return action.Name() == nameOrId || action.Id() == nameOrId;
}

} // namespace

InputAction& InputActionMap::FindAction(std::string_view nameOrId) const
{
    for (const auto& action : _actions)
        if (IsCalled(*action, nameOrId))
            return *action;
    ThrowNotFound("action", nameOrId, _name);
}

bool InputActionMap::IsEnabled() const
{
    // One enabled action is enough, as actions can also be enabled singly. A map without actions
    // counts as disabled.
    return std::any_of(_actions.begin(), _actions.end(), [](const auto& action) { return action->IsEnabled(); });
}

void InputActionMap::Enable()
{
    for (const auto& action : _actions)
        action->Enable();
}

void InputActionMap::Disable()
{
    for (const auto& action : _actions)
        action->Disable();
}

AssetRef<InputActionAsset> InputActionAsset::FromJson(std::string_view json)
{
    // JSON is YAML, and read as such its mistakes come with a line and a key.
    const DataNode root = ParseYaml(std::string(json), "input actions");
    auto asset = MakeAsset<InputActionAsset>();
    asset->SetName(root.Require("name").AsText());
    for (const DataNode& map : root.Require("maps").AsList())
        asset->ReadMap(map);
    if (const DataNode* schemes = root.Find("controlSchemes"))
        for (const DataNode& scheme : schemes->AsList())
            asset->_controlSchemes.push_back(scheme.Require("name").AsText());
    return asset;
}

void InputActionAsset::ReadMap(const DataNode& node)
{
    // The reference is to the map itself and not to its slot in the vector, so it stays good when
    // the vector grows. The same holds for the actions below.
    InputActionMap& map = *_maps.emplace_back(std::make_unique<InputActionMap>());
    map._name = node.Require("name").AsText();
    for (const DataNode& entry : node.Require("actions").AsList()) {
        const auto type = Read<InputActionType>(entry.Require("type"));
        InputAction& action = *map._actions.emplace_back(std::make_unique<InputAction>(type));
        action._name = entry.Require("name").AsText();
        action._id = entry.Require("id").AsText();
        // Overrides the default that the constructor derived from the type.
        action._checksInitialState = Read<bool>(entry.Require("initialStateCheck"));
        _actions.emplace_back(action);
    }
    // Runs after all actions of this map exist, because each binding names its action, by name or
    // id. An unknown one throws. The order in the file is kept within an action, where it settles
    // ties between bindings.
    for (const DataNode& entry : node.Require("bindings").AsList())
        map.FindAction(entry.Require("action").AsText())
            ._bindings.emplace_back(entry.Require("path").AsText(), entry.Require("id").AsText());
}

InputActionMap& InputActionAsset::FindActionMap(std::string_view name) const
{
    for (const auto& map : _maps)
        if (map->Name() == name)
            return *map;
    ThrowNotFound("action map", name, Name());
}

Ref<InputAction> InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const
{
    // The first match wins. If the maps "Player" and "Menu" both have a "Fire", in that order,
    // "Fire" finds the player's and "Menu/Fire" the other.
    for (const auto& map : _maps)
        for (const auto& action : map->_actions)
            if (IsCalled(*action, nameOrId) || nameOrId == fmt::format("{}/{}", map->Name(), action->Name()))
                return *action;
    if (throwIfNotFound)
        ThrowNotFound("action", nameOrId, Name());
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction& action) const
{
    return std::any_of(_actions.begin(), _actions.end(), [&action](const auto& own) { return own.Get() == &action; });
}

std::vector<InputActionAsset::BoundAction> InputActionAsset::Bindings() const
{
    std::vector<BoundAction> bindings;
    // The results point into the actions' own binding lists, so they are good only while those
    // lists stay unchanged and the actions exist.
    for (const Ref<InputAction>& action : _actions)
        for (const InputBinding& binding : action->Bindings())
            bindings.push_back({&binding, action});
    return bindings;
}

std::optional<InputActionAsset::BoundAction> InputActionAsset::FindBinding(const BindingMask& mask) const
{
    for (const BoundAction& bound : Bindings())
        if (bound.binding->Matches(mask, bound.action->Name()))
            return bound;
    return std::nullopt;
}

void InputActionAsset::SetMask(std::optional<BindingMask> mask)
{
    _mask = std::move(mask);
    ApplyFilters();
}

void InputActionAsset::SetDevices(DeviceFilter devices)
{
    _devices = std::move(devices);
    ApplyFilters();
}

void InputActionAsset::Enable()
{
    for (const auto& map : _maps)
        map->Enable();
}

void InputActionAsset::Disable()
{
    for (const auto& map : _maps)
        map->Disable();
}

void InputActionAsset::ApplyFilters()
{
    // Sets only what later readings use. No event is raised here, and an action keeps its value
    // until it reads its bindings again. Without a mask it gets a default one, which replaces any
    // set before.
    for (const Ref<InputAction>& action : _actions) {
        action->_mask = _mask.value_or(BindingMask());
        action->_devices = _devices;
    }
}

} // namespace engine
