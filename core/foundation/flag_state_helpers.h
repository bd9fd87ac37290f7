#pragma once

/// States kept as the bits of an int.
namespace Brackenloft::Core::FlagStateHelpers {

constexpr void SetState(int& originalState, int stateToSet)
{
    originalState |= stateToSet;
}

constexpr void UnsetState(int& originalState, int stateToUnSet)
{
    originalState &= ~stateToUnSet;
}

/// True when any of the bits is set.
constexpr bool IsState(int originalState, int stateToSet)
{
    return (originalState & stateToSet) != 0;
}

constexpr bool IsNotState(int originalState, int stateToSet)
{
    return !IsState(originalState, stateToSet);
}

} // namespace Brackenloft::Core::FlagStateHelpers
