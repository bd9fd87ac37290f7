/*
 * Holds a texture's size, format and pixels, where the pixels come from a picture file, a fill
 * colour or edits. The bytes are made on first need by `PixelCopy`, which the reading and editing
 * methods share. Edits note the block they touch, and `Apply` hands the noted blocks on and raises
 * the version. Apart from that, jobs decode a picture's mip levels from the file without making
 * that copy.
 */
#include "engine/render/texture.h"

#include "engine/scene/content_files.h"
#include "engine/scene/type.h"
#include "engine/window/window.h"

#include <cstring>

namespace engine {
namespace {

/// A picture is halved once it is shown 2 / this times too small. Later it would shimmer, and sooner look soft.
constexpr float kHalvingLead = 1.2F;

/// Below this many pixels there is no memory to gain from deferring the full size.
constexpr int kTinyPicture = 96 * 96;

// The sum of `ByteCount` over all living textures, whether or not their pixels have been made.
size_t s_desiredMemory = 0;

std::string ReadPicture(const std::string& name)
{
    return ContentFiles::Get().Read(name + ".webp");
}

} // namespace

void PixelBlock::Encapsulate(const PixelBlock& other)
{
    // An empty block must not count, or its corners would stretch the result. (0, 0) to (2, 2)
    // with (5, 1) to (6, 4) gives (0, 0) to (6, 4).
    if (!other.IsEmpty())
        *this = IsEmpty() ? other : PixelBlock{glm::min(min, other.min), glm::max(max, other.max)};
}

void Texture::Describe(Type<Texture>& type)
{
    type.Property("size", &Texture::Size, [](Texture& self, Vec2Int size) { self.Reshape(size, self._format); })
        .Property("format", &Texture::Format,
                  [](Texture& self, TextureFormat format) { self.Reshape(self._size, format); })
        .CustomField("picture",
                     [](Texture& self, const DataNode& node, const ReadContext& /*context*/) {
                         // The size comes from the picture's own description, because decoding
                         // throws when the file's size differs from the texture's.
                         const DataNode description = ContentFiles::Get().ReadYaml(node.AsText() + ".sprite");
                         self.Reshape(Read<Vec2Int>(description.Require("size")), self._format);
                         self.UsePicture(node.AsText());
                     })
        .Field("color", &Texture::_fill)
        .Field("opaque", &Texture::_isOpaque)
        .Field("wrap", &Texture::_wrap)
        .Field("filter", &Texture::_filter);
}

Texture::Texture() : Texture(Vec2Int(1))
{
    _fill = kWhite;
}

Texture::Texture(Vec2Int size, TextureFormat format)
{
    Reshape(size, format);
}

Texture::~Texture()
{
    s_desiredMemory -= Texels::ByteCount(_size, _format);
}

size_t Texture::DesiredMemory()
{
    return s_desiredMemory;
}

int Texture::MipLevelFor(Vec2 uvPerPixel) const
{
    const Vec2 shrinkage = uvPerPixel * Vec2(_size);
    const float most = std::max(shrinkage.x, shrinkage.y) * kHalvingLead;
    // `ilogb` rounds the base-2 logarithm down: 1024 texels over 600 pixels shrink 1.71 times,
    // which the lead makes 2.05, so level 1. The upper limit keeps an infinite shrinkage from
    // giving a meaningless level.
    return HasMipLevels() && most >= 2 ? std::ilogb(std::min(most, static_cast<float>(kLargestSide))) : 0;
}

Color Texture::GetPixel(int x, int y) const
{
    // The block's upper corner is exclusive, hence the + 1. `Texels::Read` does no check of its
    // own.
    RequireInside({{x, y}, {x + 1, y + 1}});
    return Texels::Read(PixelCopy(), _size, _format, {x, y}).ToColor();
}

void Texture::SetPixel(int x, int y, Color color)
{
    SetPixels({{x, y}, {x + 1, y + 1}}, {&color, 1});
}

std::vector<Color> Texture::GetPixels() const
{
    const std::vector<uint8_t> rgba = Texels::ToRgba(PixelCopy(), _size, _format);
    std::vector<Color> colors;
    colors.reserve(rgba.size() / sizeof(Color32));
    for (size_t i = 0; i < rgba.size(); i += sizeof(Color32))
        colors.push_back(Color32{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]}.ToColor());
    return colors;
}

void Texture::SetPixels(const PixelBlock& block, std::span<const Color> colors)
{
    // Sixteen pixels share one compressed block, so one cannot be written alone.
    if (_format == TextureFormat::DXT5)
        throw NotImplemented("setting single pixels of a compressed texture");
    RequireInside(block);
    if (colors.size() < static_cast<size_t>(block.Size().x) * block.Size().y)
        throw ArgumentOutOfRange("number of colours", colors.size());

    // All checks come before this, so a refused call neither makes the copy nor notes a block. The
    // span covers the whole texture, which is why the index below counts from its first row.
    const std::span<uint8_t> bytes = EditRawData(block);
    auto color = colors.begin();
    for (size_t y = block.min.y; y < static_cast<size_t>(block.max.y); ++y) {
        for (size_t index = y * _size.x + block.min.x; index < y * _size.x + block.max.x; ++index) {
            const Color32 texel = Color32::From(*color++);
            if (_format == TextureFormat::Alpha8)
                bytes[index] = texel.a;
            else
                std::memcpy(&bytes[index * sizeof texel], &texel, sizeof texel);
        }
    }
}

std::span<const uint8_t> Texture::RawData() const
{
    return PixelCopy();
}

std::span<uint8_t> Texture::EditRawData(const PixelBlock& block)
{
    RequireInside(block);
    // The block only tells `Apply` what changed; the caller still gets every byte. The span must
    // not be used after `Reshape`, which drops the bytes.
    _edited.Encapsulate(block);
    return PixelCopy();
}

void Texture::Apply()
{
    // Without a block on record, the edits came through raw data that the caller had kept.
    _applied.Encapsulate(_edited.IsEmpty() ? PixelBlock{{0, 0}, _size} : _edited);
    _edited = {};
    // The edits may have brought in transparency, and levels decoded from the file no longer match
    // the pixels.
    _isOpaque = false;
    _decoding.reset();
    ++_version;
}

std::string Texture::EncodeToPng() const
{
    return Texels::EncodePng(Texels::ToRgba(PixelCopy(), _size, _format), _size);
}

void Texture::OnLoaded()
{
    // No scene waits for this. What its first frame shows is hurried along then, and the rest is ready long before
    // the player can get to it.
    if (Window::Get().IsOnDisplay())
        StartDecoding(Jobs::Urgency::Background);
}

void Texture::UsePicture(std::string name)
{
    _picture = std::move(name);
}

void Texture::Reshape(Vec2Int size, TextureFormat format)
{
    // Both sides are checked before anything changes, so a refused size leaves the texture and the
    // memory count as they were.
    for (const int side : {size.x, size.y})
        if (side < 1 || side > kLargestSide)
            throw ArgumentOutOfRange("texture size", side);
    // When the texture shrinks, the difference wraps round as unsigned, and the addition wraps it
    // back to the right sum.
    s_desiredMemory += Texels::ByteCount(size, format) - Texels::ByteCount(_size, _format);
    _size = size;
    _format = format;
    // Edits are lost here: the next `PixelCopy` starts again from the picture or the colour.
    _pixels.clear();
}

void Texture::RequireInside(const PixelBlock& block) const
{
    // The upper corner may equal the size, as it is exclusive. Empty blocks within the texture
    // pass.
    if (block.min.x < 0 || block.min.y < 0 || block.max.x > _size.x || block.max.y > _size.y ||
        block.max.x < block.min.x || block.max.y < block.min.y) {
        throw std::out_of_range(fmt::format("the pixels from ({}, {}) to ({}, {}) are outside a texture of {} x {}",
                                            block.min.x, block.min.y, block.max.x, block.max.y, _size.x, _size.y));
    }
}

std::vector<uint8_t>& Texture::PixelCopy() const
{
    // No side is below 1, so an empty vector can only mean that the bytes are not made yet.
    if (!_pixels.empty())
        return _pixels;
    // This reads and decodes the file on the calling thread, at full size and with straight alpha.
    if (!_picture.empty())
        return _pixels = Texels::FromRgba(Texels::DecodeWebp(ReadPicture(_picture), _size), _size, _format);
    // Zero bytes are transparent black in all three formats, so nothing needs converting or
    // compressing.
    if (_fill == kClear)
        return _pixels = std::vector<uint8_t>(Texels::ByteCount(_size, _format));

    std::vector<uint8_t> rgba(Texels::ByteCount(_size, TextureFormat::RGBA8));
    const Color32 texel = Color32::From(_fill);
    for (size_t i = 0; i < rgba.size(); i += sizeof texel)
        std::memcpy(&rgba[i], &texel, sizeof texel);
    return _pixels = Texels::FromRgba(std::move(rgba), _size, _format);
}

bool Texture::DefersFullSize() const
{
    // 96 x 96 is still decoded whole at once; 97 x 96 starts at half its size.
    return ShowsPicture() && _size.x * _size.y > kTinyPicture;
}

void Texture::StartDecoding(Jobs::Urgency urgency) const
{
    if (!ShowsPicture())
        return;
    if (!_decoding) {
        // The job gets copies of the name and sizes and not `this`, so it does not depend on the
        // texture staying alive or unchanged. Later calls keep the same job and only offer it with
        // their urgency.
        _decoding.emplace([name = _picture, size = _size, largest = DefersFullSize() ? Texels::HalfOf(_size) : _size] {
            return Texels::BuildMipLevels(Texels::DecodeWebpLevel(ReadPicture(name), size, largest));
        });
    }
    _decoding->Offer(urgency);
}

std::future<MipLevel> Texture::StartDecodingFullSize() const
{
    // Gives the one level without halvings, and starts a new job at each call, so the caller has
    // to keep the future.
    return Jobs::Get().Run(
        [name = _picture, size = _size] { return Texels::DecodeWebpLevel(ReadPicture(name), size, size); });
}

} // namespace engine
