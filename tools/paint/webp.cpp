/*
 * Encodes an image as a WebP file in memory. EncodeWebp packs the pixels with ToArgb, and libwebp
 * then passes the finished bytes piece by piece to Append, which gathers them in one string.
 */
#include "tools/paint/webp.h"

#include <webp/encode.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace paint {
namespace {

constexpr float kLossyQuality = 90;
/// Without loss, "quality" is only how hard the encoder tries.
constexpr float kLosslessEffort = 20;
constexpr int kQuickMethod = 1;

WebPConfig Configure(Compression compression)
{
    WebPConfig config;
    if (!WebPConfigInit(&config))
        throw std::runtime_error("libwebp is not the version that this was built with");
    config.lossless = compression == Compression::Lossless;
    // Reads config.lossless, so that must be set first.
    config.quality = config.lossless ? kLosslessEffort : kLossyQuality;
    config.method = kQuickMethod;
    // Otherwise the colour bled into transparent pixels is thrown away.
    config.exact = 1;
    return config;
}

Grid<std::uint32_t> ToArgb(const Image& image)
{
    Grid<std::uint32_t> argb(image.Size());
    image.ForEach([&](int x, int y) {
        // The added half turns the truncating conversion into rounding to the nearest. Channels
        // must not be negative, as the target is unsigned.
        const glm::uvec4 bytes = image.At(x, y) * kByteMax + 0.5f;
        argb.At(x, y) = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
    });
    return argb;
}

int Append(const std::uint8_t* bytes, std::size_t count, const WebPPicture* picture)
{
    // custom_ptr is the string that EncodeWebp owns. Returning 1 tells libwebp to go on; 0 would
    // abort the encoding.
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(bytes), count);
    return 1;
}

} // namespace

std::string EncodeWebp(const Image& image, Compression compression)
{
    const WebPConfig config = Configure(compression);
    Grid<std::uint32_t> argb = ToArgb(image);
    std::string file;

    WebPPicture picture;
    WebPPictureInit(&picture);
    // Frees what libwebp allocates, on the throwing path too.
    const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> release(&picture, WebPPictureFree);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.Width();
    picture.height = image.Height();
    // The picture only borrows these cells, so `argb` must outlive the encoding.
    picture.argb = argb.Cells().data();
    picture.writer = Append;
    picture.custom_ptr = &file;
    if (!WebPEncode(&config, &picture))
        throw std::runtime_error("WebP encoding failed with code " + std::to_string(picture.error_code));
    return file;
}

} // namespace paint
