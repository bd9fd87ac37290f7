#pragma once

#include "engine/base/color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The forms that pixels take as bytes. Rows run from the bottom up. Any thread may convert them.
namespace engine {

enum class TextureFormat { RGBA8, Alpha8, DXT5 };

/// A colour as four bytes, in the order of an RGBA8 texture's raw data.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Clamps and rounds.
    static Color32 From(Color color);
    Color ToColor() const { return Color::FromVector(Vec4(r, g, b, a) / 255.0F); }
    bool operator==(const Color32&) const = default;
};

/// One size of a picture, as `Texels::ToCardForm` leaves it.
struct MipLevel {
    Vec2Int size{};
    std::vector<uint8_t> bytes;
};

namespace Texels {

size_t ByteCount(Vec2Int size, TextureFormat format);
Color32 Read(std::span<const uint8_t> bytes, Vec2Int size, TextureFormat format, Vec2Int pixel);

std::vector<uint8_t> FromRgba(std::vector<uint8_t> rgba, Vec2Int size, TextureFormat format);
std::vector<uint8_t> ToRgba(std::span<const uint8_t> bytes, Vec2Int size, TextureFormat format);
/// Premultiplies, and puts blue first: that is the order of the screen, and the one that is drawn fastest.
void ToCardForm(std::span<uint8_t> rgba);
void Unpremultiply(std::span<uint8_t> rgba);

Vec2Int HalfOf(Vec2Int size);
/// The level and its halvings, down to a few pixels.
std::vector<MipLevel> BuildMipLevels(MipLevel largest);

/// Straight RGBA8. Throws for a damaged file, or one of another size.
std::vector<uint8_t> DecodeWebp(const std::string& file, Vec2Int size);
/// The same in the card's form, shrunk on the way, so that the whole picture is never in memory.
MipLevel DecodeWebpLevel(const std::string& file, Vec2Int size, Vec2Int levelSize);
std::string EncodePng(std::span<const uint8_t> rgba, Vec2Int size);

} // namespace Texels
} // namespace engine
