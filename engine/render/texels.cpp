/*
 * Converts pixels between straight RGBA8, the stored texture formats and the premultiplied,
 * blue-first form of the mip levels, and reads WebP and writes PNG. The conversions go through
 * RGBA8, and `ByteCount` gives the buffer size that they and their callers rely on. Mip levels are
 * decoded straight into the card's form and then halved in it. Nothing here keeps state between
 * calls.
 */
#include "engine/render/texels.h"

#include <squish.h>
#include <stb_image_write.h>
#include <webp/decode.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace engine {

Color32 Color32::From(Color color)
{
    const auto toByte = [](float value) {
        // NaN fails the comparison and becomes 0, so `lround` never gets it. 0.5 gives 127.5 and
        // rounds to 128.
        return static_cast<uint8_t>(value > 0 ? std::lround(Clamp01(value) * 255) : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

namespace Texels {
namespace {

constexpr size_t kChannels = 4;
constexpr size_t kAlpha = 3;
constexpr int kSmallestLevel = 16;
constexpr int kBlockSide = 4;
constexpr size_t kBlockBytes = 16;

size_t Area(Vec2Int size)
{
    return static_cast<size_t>(size.x) * size.y;
}

Vec2Int BlockCount(Vec2Int size)
{
    // Rounds up, so that a partly filled block at the edge counts: 5 pixels need 2 blocks.
    return (size + kBlockSide - 1) / kBlockSide;
}

size_t IndexOf(Vec2Int pixel, int width)
{
    return static_cast<size_t>(pixel.y) * width + pixel.x;
}

Color32 ReadRgba(std::span<const uint8_t> rgba, size_t index)
{
    const auto texel = rgba.subspan(index * kChannels);
    return {texel[0], texel[1], texel[2], texel[kAlpha]};
}

/// The rounded mean of four texels, two channels at a time.
uint32_t MeanOf(const std::array<const uint8_t*, 4>& texels)
{
    constexpr uint32_t kEveryOtherByte = 0x00FF00FF;
    constexpr uint32_t kHalves = 0x00020002;
    // Each sum has 16 bits to itself and reaches at most 4 * 255 + 2 = 1022, so nothing carries
    // into its neighbour. Starting at 2 rounds the later division by 4: 10, 11, 11 and 11 give 45
    // / 4 = 11.
    uint32_t even = kHalves;
    uint32_t odd = kHalves;
    for (const uint8_t* bytes : texels) {
        uint32_t texel = 0;
        std::memcpy(&texel, bytes, sizeof texel);
        even += texel & kEveryOtherByte;
        odd += texel >> 8 & kEveryOtherByte;
    }
    return (even >> 2 & kEveryOtherByte) | (odd >> 2 & kEveryOtherByte) << 8;
}

MipLevel Halve(const MipLevel& from)
{
    MipLevel to{HalfOf(from.size)};
    to.bytes.resize(Area(to.size) * kChannels);
    // A side of one pixel has no neighbour, so a step of 0 reads the same texel twice instead of
    // running past the end. Of an odd side, the last column or row is left out: 5 becomes 2, made
    // from the first 4.
    const size_t right = from.size.x > 1 ? kChannels : 0;
    const size_t above = from.size.y > 1 ? from.size.x * kChannels : 0;
    uint8_t* out = to.bytes.data();
    for (int y = 0; y < to.size.y; ++y) {
        const uint8_t* in = from.bytes.data() + above * 2 * y;
        for (int x = 0; x < to.size.x; ++x, in += 2 * right, out += kChannels) {
            const uint32_t mean = MeanOf({in, in + right, in + above, in + above + right});
            std::memcpy(out, &mean, sizeof mean);
        }
    }
    return to;
}

std::vector<uint8_t> Decode(const std::string& file, Vec2Int size, Vec2Int shrunkSize, WEBP_CSP_MODE form)
{
    std::vector<uint8_t> bytes(Area(shrunkSize) * kChannels);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    // WebP stores the top row first, while rows here run from the bottom up.
    config.options.flip = 1;
    config.options.use_scaling = shrunkSize != size ? 1 : 0;
    config.options.scaled_width = shrunkSize.x;
    config.options.scaled_height = shrunkSize.y;
    config.output.colorspace = form;
    // The decoder writes straight into `bytes`, and fails if the picture does not fit the size
    // given here.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {bytes.data(), static_cast<int>(shrunkSize.x * kChannels), bytes.size()};
    const VP8StatusCode status = WebPDecode(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &config);
    // A scaled picture of any size would fit the buffer, so the size in the file's header has to
    // be compared as well.
    if (status != VP8_STATUS_OK || Vec2Int(config.input.width, config.input.height) != size)
        throw std::runtime_error("the picture is damaged, or not of the stated size");
    return bytes;
}

} // namespace

size_t ByteCount(Vec2Int size, TextureFormat format)
{
    // A block of 4 x 4 pixels takes 16 bytes, so 5 x 5 pixels take 4 blocks, or 64 bytes.
    if (format == TextureFormat::DXT5)
        return Area(BlockCount(size)) * kBlockBytes;
    return Area(size) * (format == TextureFormat::RGBA8 ? kChannels : 1);
}

// The pixel is not checked here; it must be inside the size.
Color32 Read(std::span<const uint8_t> bytes, Vec2Int size, TextureFormat format, Vec2Int pixel)
{
    if (format == TextureFormat::RGBA8)
        return ReadRgba(bytes, IndexOf(pixel, size.x));
    if (format == TextureFormat::Alpha8)
        return {255, 255, 255, bytes[IndexOf(pixel, size.x)]};
    std::array<uint8_t, kChannels * kBlockSide * kBlockSide> block{};
    // Only the block with the pixel is unpacked. At a width of 8, pixel (6, 1) is in block 1, from
    // byte 16, and there at (2, 1).
    squish::Decompress(block.data(), &bytes[IndexOf(pixel / kBlockSide, BlockCount(size).x) * kBlockBytes],
                       squish::kDxt5);
    return ReadRgba(block, IndexOf(pixel % kBlockSide, kBlockSide));
}

std::vector<uint8_t> FromRgba(std::vector<uint8_t> rgba, Vec2Int size, TextureFormat format)
{
    if (format == TextureFormat::RGBA8)
        return rgba;
    // Alpha8 drops the colour, and DXT5 is lossy, so neither leads back to the same RGBA. The
    // range fit trades quality for speed.
    std::vector<uint8_t> bytes(ByteCount(size, format));
    if (format == TextureFormat::DXT5)
        squish::CompressImage(rgba.data(), size.x, size.y, bytes.data(), squish::kDxt5 | squish::kColourRangeFit);
    else
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = rgba[i * kChannels + kAlpha];
    return bytes;
}

std::vector<uint8_t> ToRgba(std::span<const uint8_t> bytes, Vec2Int size, TextureFormat format)
{
    if (format == TextureFormat::RGBA8)
        return {bytes.begin(), bytes.end()};
    // Filling with 255 makes the colour of Alpha8 texels white, as in `Read`.
    std::vector<uint8_t> rgba(Area(size) * kChannels, 255);
    if (format == TextureFormat::DXT5)
        squish::DecompressImage(rgba.data(), size.x, size.y, bytes.data(), squish::kDxt5);
    else
        for (size_t i = 0; i < bytes.size(); ++i)
            rgba[i * kChannels + kAlpha] = bytes[i];
    return rgba;
}

void ToCardForm(std::span<uint8_t> rgba)
{
    for (size_t texel = 0; texel < rgba.size(); texel += kChannels) {
        std::swap(rgba[texel], rgba[texel + 2]);
        // Full alpha would leave the channels as they are, so opaque texels skip the arithmetic. A
        // channel of 200 at alpha 128 becomes 100. Run this once per buffer: a second run would
        // swap the channels back and darken them again.
        if (const int alpha = rgba[texel + kAlpha]; alpha != 255)
            for (uint8_t& channel : rgba.subspan(texel, kAlpha))
                channel = static_cast<uint8_t>((channel * alpha + 127) / 255);
    }
}

void Unpremultiply(std::span<uint8_t> rgba)
{
    // Alpha 0 would divide by zero, and its colour is lost anyway. Other values come back roughly:
    // 100 at alpha 128 gives 199, where 200 went in. The limit of 255 is for channels above their
    // alpha. The channel order stays as it is.
    for (size_t texel = 0; texel < rgba.size(); texel += kChannels)
        if (const int alpha = rgba[texel + kAlpha]; alpha != 255 && alpha != 0)
            for (uint8_t& channel : rgba.subspan(texel, kAlpha))
                channel = static_cast<uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
}

Vec2Int HalfOf(Vec2Int size)
{
    return glm::max(size / 2, 1);
}

std::vector<MipLevel> BuildMipLevels(MipLevel largest)
{
    std::vector<MipLevel> levels;
    levels.push_back(std::move(largest));
    // The first level is always kept, even if small. 100 x 40 goes on to 50 x 20, 25 x 10 and 12 x
    // 5, where the longer side is no longer above 16.
    while (std::max(levels.back().size.x, levels.back().size.y) > kSmallestLevel)
        levels.push_back(Halve(levels.back()));
    return levels;
}

std::vector<uint8_t> DecodeWebp(const std::string& file, Vec2Int size)
{
    return Decode(file, size, size, MODE_RGBA);
}

MipLevel DecodeWebpLevel(const std::string& file, Vec2Int size, Vec2Int levelSize)
{
    // `MODE_bgrA` has the decoder premultiply and put blue first, so `ToCardForm` must not follow.
    return {levelSize, Decode(file, size, levelSize, MODE_bgrA)};
}

std::string EncodePng(std::span<const uint8_t> rgba, Vec2Int size)
{
    std::string file;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // The file starts with the top row, which is our last.
    const auto rowBytes = static_cast<int>(size.x * kChannels);
    // A negative stride makes the encoder walk from the last row back to the first.
    if (stbi_write_png_to_func(append, &file, size.x, size.y, kChannels, rgba.last(rowBytes).data(), -rowBytes) == 0)
        throw std::runtime_error("the picture cannot be encoded");
    return file;
}

} // namespace Texels
} // namespace engine
