#pragma once

#include "engine/base/service.h"
#include "engine/scene/type.h"

#include <map>

namespace engine {

/// The components and assets that authored data may name. Each folder adds its own in one plain function.
class TypeRegistry : public Service<TypeRegistry> {
public:
    /// Each under its own name, without namespaces. An abstract type can be added for bindings to name.
    template <class... Types>
    void Add()
    {
        (Add(TypeOf<Types>().name, TypeOf<Types>()), ...);
    }

    /// Throws a `ContentError` at `where` for an unknown name.
    const TypeInfo& Require(const std::string& name, const DataNode& where) const;
    const std::map<std::string, const TypeInfo*>& All() const { return _types; }

private:
    void Add(const std::string& name, const TypeInfo& type);

    std::map<std::string, const TypeInfo*> _types;
};

} // namespace engine
