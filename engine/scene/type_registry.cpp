/*
 * Maps names to type descriptions that live elsewhere; it keeps only their addresses.
 */
#include "engine/scene/type_registry.h"

namespace engine {

const TypeInfo& TypeRegistry::Require(const std::string& name, const DataNode& where) const
{
    const auto entry = _types.find(name);
    if (entry == _types.end())
        throw ContentError(where, fmt::format("there is no type '{}'", name));
    return *entry->second;
}

void TypeRegistry::Add(const std::string& name, const TypeInfo& type)
{
    // `try_emplace` leaves an existing entry alone, so adding the same description again changes
    // nothing.
    if (_types.try_emplace(name, &type).first->second != &type)
        throw std::logic_error(fmt::format("two types are called '{}'", name));
}

} // namespace engine
