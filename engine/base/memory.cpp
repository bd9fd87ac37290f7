#include "engine/base/memory.h"

#include <malloc.h>

namespace engine::Memory {

void KeepLittleInReserve()
{
    // Left alone, the threshold rises to the size of the largest block that was ever freed.
    constexpr int kLargeBlock = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Left alone, every thread gets a heap of its own, and each stays as large as it ever was.
    constexpr int kHeaps = 2;
    mallopt(M_ARENA_MAX, kHeaps);
}

void ReturnFreedBlocks()
{
    malloc_trim(0);
}

} // namespace engine::Memory
