#include "game/flow/savable.h"

#include <random>

std::string NewSaveKey()
{
    // Not the game's generator: how many savables a scene has must not change what is drawn in play.
    static std::mt19937_64 generator(std::random_device{}());
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string key = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : key)
        if (digit == 'x')
            digit = kHexDigits[generator() % kHexDigits.size()];
    return key;
}
