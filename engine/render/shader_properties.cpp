/*
 * Keeps shader values in a plain list searched by number, with names turned into numbers through
 * one table for the whole process. Setting replaces the entry of the same number, whatever its
 * kind, so a number occurs at most once.
 */
#include "engine/render/shader_properties.h"

#include <map>

namespace engine {

PropertyId::PropertyId(std::string_view name)
{
    static std::map<std::string, int, std::less<>> ids;
    auto entry = ids.find(name);
    // Numbers run from 1 in order of first use, as 0 names no property, so they can differ between
    // runs.
    if (entry == ids.end())
        entry = ids.emplace(name, static_cast<int>(ids.size()) + 1).first;
    value = entry->second;
}

Vec4 ShaderProperties::GetVector(PropertyId id) const
{
    const Property* property = Find(id);
    return property != nullptr ? property->numbers : Vec4(0);
}

AssetRef<Texture> ShaderProperties::GetTexture(PropertyId id) const
{
    const Property* property = Find(id);
    return property != nullptr ? property->texture : nullptr;
}

// The pointer holds only until a new property is added, which may move the list's storage.
const ShaderProperties::Property* ShaderProperties::Find(PropertyId id) const
{
    for (const Property& property : _properties)
        if (property.id == id)
            return &property;
    return nullptr;
}

bool ShaderProperties::Has(PropertyId id, Kind kind) const
{
    const Property* property = Find(id);
    return property != nullptr && property->kind == kind;
}

void ShaderProperties::Set(Property property)
{
    for (Property& known : _properties) {
        if (known.id == property.id) {
            known = std::move(property);
            return;
        }
    }
    _properties.push_back(std::move(property));
}

} // namespace engine
