/*
 * Replaces the global `new` and `delete` with forms over malloc and free that count the calls to
 * `new`, except under the address sanitizer.
 */
#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

#ifdef __SANITIZE_ADDRESS__

std::optional<size_t> test::AllocationCount()
{
    return std::nullopt;
}

#else

namespace {

// Kept per thread, so that other threads add nothing, and never reset, so that callers compare two
// readings.
thread_local size_t t_count = 0;

} // namespace

std::optional<size_t> test::AllocationCount()
{
    return t_count;
}

// The standard library's array and no-throw forms call these.

void* operator new(size_t size)
{
    ++t_count;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept
{
    std::free(block);
}

#endif
