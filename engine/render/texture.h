#pragma once

#include "engine/base/color.h"
#include "engine/base/lazy_job.h"
#include "engine/base/shapes.h"
#include "engine/render/texels.h"
#include "engine/scene/asset.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Bilinear, Point };

/// A block of pixels, from its bottom left one up to but excluding `max`.
struct PixelBlock {
    Vec2Int min{};
    Vec2Int max{};

    Vec2Int Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    void Encapsulate(const PixelBlock& other);
};

/// A grid of pixels with straight alpha, bottom row first. Edits change its pixel copy, and show after `Apply`.
/// A picture has no pixel copy until somebody reads or edits one.
class Texture : public Asset {
public:
    static constexpr int kLargestSide = 8192;

    static void Describe(Type<Texture>& type);

    /// One white pixel, until authored fields say more.
    Texture();
    /// Every byte is 0. Throws for a side outside 1..kLargestSide.
    explicit Texture(Vec2Int size, TextureFormat format = TextureFormat::RGBA8);
    ~Texture() override;

    /// The bytes that all living textures would take on the graphics card at full size.
    static size_t DesiredMemory();

    Vec2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    TextureFormat Format() const { return _format; }
    /// True when it is known that nothing shows through.
    bool IsOpaque() const { return _isOpaque; }
    /// A picture also has smaller versions of itself, until it is edited.
    bool HasMipLevels() const { return !_picture.empty() && _version == 0; }
    /// How many times to halve it, when one pixel of the screen spans this share of its width and height.
    int MipLevelFor(Vec2 uvPerPixel) const;

    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }
    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }

    // These throw for pixels outside the texture, and the setters for DXT5. An Alpha8 pixel reads as white.

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Row by row.
    std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> colors) { SetPixels({{0, 0}, _size}, colors); }
    void SetPixels(const PixelBlock& block, std::span<const Color> colors);

    /// The pixel copy in the texture's own format.
    std::span<const uint8_t> RawData() const;
    /// The same, to write to before the next `Apply`. Naming the block that will change keeps the upload small.
    std::span<uint8_t> EditRawData() { return EditRawData({{0, 0}, _size}); }
    std::span<uint8_t> EditRawData(const PixelBlock& block);

    void Apply();
    /// Counts the calls of `Apply`.
    uint32_t Version() const { return _version; }

    /// The bytes of a PNG file.
    std::string EncodeToPng() const;

    void OnLoaded() override;

protected:
    /// Takes its pixels from the baked picture of this name, which must have the texture's size.
    void UsePicture(std::string name);

private:
    friend class GpuTextures;

    void Reshape(Vec2Int size, TextureFormat format);
    void RequireInside(const PixelBlock& block) const;
    std::vector<uint8_t>& PixelCopy() const;

    /// True while it shows its picture just as it was baked.
    bool ShowsPicture() const { return HasMipLevels() && _format == TextureFormat::RGBA8; }
    /// Pictures are baked for large screens and close-ups. At half the size one takes a quarter of the memory, so its
    /// full size is decoded apart from the other mip levels, and only when it is needed.
    bool DefersFullSize() const;
    /// Every mip level that is not deferred.
    void StartDecoding(Jobs::Urgency urgency) const;
    std::future<MipLevel> StartDecodingFullSize() const;

    Vec2Int _size{};
    TextureFormat _format = TextureFormat::RGBA8;
    TextureWrap _wrap = TextureWrap::Clamp;
    TextureFilter _filter = TextureFilter::Bilinear;
    bool _isOpaque = false;
    Color _fill = kClear;
    std::string _picture;

    mutable std::vector<uint8_t> _pixels;
    PixelBlock _edited;
    uint32_t _version = 0;

    // What is on its way to the graphics card.
    mutable PixelBlock _applied;
    mutable std::optional<LazyJob<std::vector<MipLevel>>> _decoding;
};

} // namespace engine
