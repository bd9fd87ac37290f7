#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An argument, usually an enumeration value or an index, that the operation has no meaning for.
class ArgumentOutOfRange : public std::out_of_range {
public:
    template <class Value>
    ArgumentOutOfRange(std::string_view parameter, Value value)
        : std::out_of_range(fmt::format("argument out of range: {} = {}", parameter, static_cast<long long>(value)))
    {
    }
};

/// A case that the operation deliberately does not handle.
class NotImplemented : public std::logic_error {
public:
    explicit NotImplemented(std::string_view what) : std::logic_error(fmt::format("not implemented: {}", what)) {}
};

/// Reaching through a reference that was never set, or whose target is gone.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(std::string_view type) : std::logic_error(fmt::format("empty reference to {}", type)) {}
};

} // namespace engine
