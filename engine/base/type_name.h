#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// A type's name as written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace engine
