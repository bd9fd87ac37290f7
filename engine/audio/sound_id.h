#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The 128-bit id of an event, bus, snapshot or bank. It is derived from the name, so it survives any other
/// change to the sound project. All zero is the empty id.
struct SoundId {
    std::array<std::uint32_t, 4> words{};

    static constexpr SoundId OfEvent(std::string_view name) { return Derive("event:", name); }
    static constexpr SoundId OfBus(std::string_view name) { return Derive("bus:", name); }
    static constexpr SoundId OfSnapshot(std::string_view name) { return Derive("snapshot:", name); }
    static constexpr SoundId OfBank(std::string_view name) { return Derive("bank:", name); }

    constexpr bool IsEmpty() const { return *this == SoundId(); }

    /// Thirty-two hexadecimal digits.
    std::string ToString() const;

    constexpr auto operator<=>(const SoundId&) const = default;

private:
    /// Four FNV-1a hashes, each going on from the one before.
    static constexpr SoundId Derive(std::string_view kind, std::string_view name)
    {
        constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
        constexpr std::uint64_t kPrime = 0x100000001b3;
        constexpr int kHalfWidth = 32;

        SoundId id;
        std::uint64_t hash = kOffsetBasis;
        for (std::uint32_t& word : id.words) {
            for (const std::string_view text : {kind, name})
                for (const char letter : text)
                    hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
            word = static_cast<std::uint32_t>(hash ^ (hash >> kHalfWidth));
        }
        return id;
    }
};

} // namespace engine
