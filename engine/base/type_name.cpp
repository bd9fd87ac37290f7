/*
 * Demangles a type's name and cuts off the scopes before it, falling back on the raw name when
 * demangling fails.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Looks no further than the first angle bracket, so a::B<c::D> gives B<c::D>.
    const size_t lastScope = name.rfind("::", name.find('<'));
    return std::string(lastScope == std::string_view::npos ? name : name.substr(lastScope + 2));
}

} // namespace engine
