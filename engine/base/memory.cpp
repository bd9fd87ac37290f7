#include "engine/base/memory.h"

#include <malloc.h>

namespace engine::Memory {

void ReturnLargeBlocksAtOnce()
{
    // Left alone, the threshold rises to the size of the largest block that was ever freed.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void ReturnFreedBlocks()
{
    malloc_trim(0);
}

} // namespace engine::Memory
