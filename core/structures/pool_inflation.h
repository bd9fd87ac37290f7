#pragma once

#include <algorithm>

namespace BL {

enum class PoolInflationType { INCREMENT, DOUBLE };

/// How many objects a pool that is running out adds: one, or as many as it has in all. 0 when it cannot grow.
constexpr int PoolGrowth(PoolInflationType type, int available, int inUse)
{
    switch (type) {
    case PoolInflationType::INCREMENT: return 1;
    case PoolInflationType::DOUBLE: return available + std::max(inUse, 0);
    }
    return 0;
}

} // namespace BL
