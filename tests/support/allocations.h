#pragma once

#include <cstddef>
#include <optional>

namespace test {

/// How often the calling thread has used `new`. Empty under the address sanitizer, which needs `new` for itself.
std::optional<size_t> AllocationCount();

} // namespace test
