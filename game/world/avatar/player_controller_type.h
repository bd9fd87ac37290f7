#pragma once

namespace Vesk2 {

/// The avatar's looks. Saves hold these numbers.
enum class PlayerControllerTypeEnum {
    Normal,
    BoatRight,
    BoatLeft,
    Climbing,
    ProfileOnly,
    OutOfGrave,
    PortalOut,
    PortalIn,
};

/// True for a variant that only plays an entrance or an exit, and in which play cannot go on.
constexpr bool IsPassing(PlayerControllerTypeEnum type)
{
    using enum PlayerControllerTypeEnum;
    return type == OutOfGrave || type == PortalOut || type == PortalIn;
}

} // namespace Vesk2
