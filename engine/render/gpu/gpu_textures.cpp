/*
 * Holds the OpenGL copy of each texture in a map keyed by the texture's address, and binds it for
 * sampling, as an image or as a render target. Binding goes through CopyOf, which creates,
 * replaces or updates the copy before it is used. Large pictures may leave their full size out
 * until FetchFullSize is asked for it, and lose it again when it goes unused. DropUnused ages
 * those full sizes and frees the copies whose textures are gone. A current OpenGL context is
 * needed throughout, from the constructor on.
 */
#include "engine/render/gpu/gpu_textures.h"

#include "engine/base/jobs.h"

#include <GLES3/gl31.h>
// The extensions stand on the header above.
#include <GLES2/gl2ext.h>

#include <utility>

namespace engine {
namespace {

// The two bits form an index into the four samplers: a repeating, point-filtered texture takes 1 |
// 2 = 3.
constexpr size_t kRepeatBit = 1;
constexpr size_t kPointBit = 2;
/// Some seconds, so that a glance at the next painting does not cost this one its sharpness.
constexpr int kFramesToKeepFullSize = 300;
/// Smaller pictures keep theirs, as many come and go all the time.
constexpr int kPixelsWorthDropping = 800'000;

// A picture of 1000 x 800 just counts as large; one of 1024 x 768, with 786,432 pixels, does not.
bool IsLarge(const Texture& texture)
{
    return texture.Width() * texture.Height() >= kPixelsWorthDropping;
}

bool HasExtension(std::string_view name)
{
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find(name) !=
           std::string_view::npos;
}

void ConfigureSampler(GLuint sampler, size_t bits)
{
    // No mipmap filter is used, as each OpenGL texture here has only level 0. Under the default
    // minifying filter such a texture would be incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(sampler, filter, (bits & kPointBit) != 0 ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, (bits & kRepeatBit) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void SetSwizzle(GLint red, GLint green, GLint blue, GLint alpha)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, red);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, green);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha);
}

std::vector<MipLevel> MipLevelsOfPixelCopy(const Texture& texture)
{
    std::vector<uint8_t> bytes = Texels::ToRgba(texture.RawData(), texture.Size(), texture.Format());
    Texels::ToCardForm(bytes);
    return Texels::BuildMipLevels({texture.Size(), std::move(bytes)});
}

GLuint BindNewTexture()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

// Gathers the block's rows without the gaps between them; `width` is that of the whole picture,
// and the block's max is exclusive. With a width of 8 and 4-byte pixels, a block starting at (2,
// 3) begins at byte (3 * 8 + 2) * 4 = 104.
std::vector<uint8_t> CopyBlock(std::span<const uint8_t> bytes, int width, size_t pixelBytes, const PixelBlock& block)
{
    std::vector<uint8_t> copy;
    copy.reserve(pixelBytes * block.Size().x * block.Size().y);
    for (size_t y = block.min.y; y < static_cast<size_t>(block.max.y); ++y) {
        const auto row = bytes.subspan((y * width + block.min.x) * pixelBytes, block.Size().x * pixelBytes);
        copy.insert(copy.end(), row.begin(), row.end());
    }
    return copy;
}

} // namespace

GpuTextures::GpuTextures() : _colorFormat(HasExtension("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA)
{
    // Rows are packed tightly. At the default alignment of 4, an Alpha8 row of 3 pixels would be
    // read as 4 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenSamplers(static_cast<GLsizei>(_samplers.size()), _samplers.data());
    for (size_t bits = 0; bits < _samplers.size(); ++bits)
        ConfigureSampler(_samplers[bits], bits);
}

void GpuTextures::Prepare(const Texture& texture) const
{
    // An entry whose source is gone belonged to another texture at this address, so it does not
    // count as known.
    const auto known = _copies.find(&texture);
    if (known == _copies.end() || !known->second.source)
        texture.StartDecoding(Jobs::Urgency::Awaited);
}

void GpuTextures::Bind(int unit, const Texture* texture, const Sampling& sampling)
{
    const Texture& shown = texture != nullptr ? *texture : _white;
    // The unit is chosen first because CopyOf and FetchFullSize may bind textures while uploading,
    // which must not disturb another unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    Copy& copy = CopyOf(shown);
    // The level is clamped to those that exist, so a copy with a single level always uses 0.
    size_t level = std::min<size_t>(shown.MipLevelFor(sampling.uvPerPixel), copy.levels.size() - 1);
    if (level == 0 && copy.defersFullSize)
        level = FetchFullSize(shown, copy);
    glBindTexture(GL_TEXTURE_2D, copy.levels[level]);
    glBindSampler(unit, _samplers[(sampling.repeats || shown.Wrap() == TextureWrap::Repeat ? kRepeatBit : 0) |
                                  (shown.Filter() == TextureFilter::Point ? kPointBit : 0)]);
}

void GpuTextures::BindImage(int unit, const Texture* texture)
{
    const auto* target = dynamic_cast<const RenderTexture*>(texture);
    // The cast also gives null for a null texture, so that throws as well.
    if (target == nullptr || !target->Options().allowsRandomWrite)
        throw std::runtime_error("a compute shader's image must be a render texture that allows random writes");
    glBindImageTexture(unit, CopyOf(*target).levels.front(), 0, GL_FALSE, 0, GL_READ_WRITE, GL_RGBA8);
}

void GpuTextures::BindTarget(const RenderTexture* target)
{
    glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? CopyOf(*target).framebuffer : 0);
}

void GpuTextures::DropUnused()
{
    // Dead entries go first; the map's keys may be followed only while their source is alive.
    std::erase_if(_copies, [](const auto& entry) {
        if (!entry.second.source)
            Release(entry.second);
        return !entry.second.source;
    });
    for (auto& [texture, copy] : _copies)
        ++copy.framesSinceFullSize;
    DropFullSizesUnseenFor(kFramesToKeepFullSize);
}

void GpuTextures::DropFullSizesUnseenFor(int frames)
{
    // FetchFullSize sets the count to 0 and DropUnused adds 1 a frame. With a limit of 1, a
    // picture shown full size last frame stands at 1 and stays, while one last shown the frame
    // before stands at 2 and goes.
    for (auto& [texture, copy] : _copies)
        if (copy.source && copy.defersFullSize && IsLarge(*texture) && copy.framesSinceFullSize > frames)
            DropFullSize(copy);
}

GpuTextures::Copy& GpuTextures::CopyOf(const Texture& texture)
{
    Copy& copy = _copies[&texture];
    // The new source is recorded before the upload, so a failed picture keeps its single
    // transparent pixel and is not tried again on every bind.
    if (!copy.source || (copy.defersFullSize && !texture.ShowsPicture())) {
        // What is there belonged to an earlier texture at the same address, or to a picture that was edited since.
        Release(std::exchange(copy, {texture}));
        if (const auto* target = dynamic_cast<const RenderTexture*>(&texture))
            CreateTarget(*target, copy);
        else if (!Guarded(texture, [&] { Upload(texture, copy); }))
            copy.levels.push_back(MakeLevel({1, 1}, GL_RGBA, std::array<uint8_t, 4>().data()));
    } else if (!texture._applied.IsEmpty() && copy.framebuffer == 0) {
        glBindTexture(GL_TEXTURE_2D, copy.levels.front());
        Guarded(texture, [&] { UploadBlock(texture, texture._applied); });
    }
    // A full upload includes the pending block too, so it is cleared on every path.
    texture._applied = {};
    return copy;
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) const
{
    if (texture.Format() == TextureFormat::Alpha8) {
        copy.levels.push_back(MakeLevel(texture.Size(), GL_RED, texture.RawData().data()));
        return;
    }
    // Only the storage is made here; UploadBlock then fills the texture that MakeLevel left bound.
    if (!texture.HasMipLevels()) {
        copy.levels.push_back(MakeLevel(texture.Size(), _colorFormat, nullptr));
        UploadBlock(texture, {{0, 0}, texture.Size()});
        return;
    }
    if (!texture.ShowsPicture()) {
        AddLevels(copy, MipLevelsOfPixelCopy(texture));
        return;
    }

    // Taking the decoding out of the texture lets its memory go when this function ends, while the
    // local keeps it alive during the upload. A failure is caught by the guard in CopyOf.
    texture.StartDecoding(Jobs::Urgency::Awaited);
    const auto decoding = std::exchange(texture._decoding, std::nullopt);
    const std::vector<MipLevel>& levels = decoding->Get();
    copy.defersFullSize = texture.DefersFullSize();
    // The 0 holds the place of the full size, so that the half size lands at index 1 and an index
    // still equals its mip level.
    if (copy.defersFullSize)
        copy.levels.push_back(0);
    AddLevels(copy, levels);
}

void GpuTextures::AddLevels(Copy& copy, std::span<const MipLevel> levels) const
{
    for (const MipLevel& level : levels)
        copy.levels.push_back(MakeLevel(level.size, _colorFormat, level.bytes.data()));
}

size_t GpuTextures::FetchFullSize(const Texture& texture, Copy& copy)
{
    // Resetting the count first also keeps this copy out of the clearing below.
    copy.framesSinceFullSize = 0;
    if (copy.levels.front() != 0)
        return 0;
    if (!copy.fullSize.valid()) {
        // The view has moved on, and what it left behind makes room.
        if (IsLarge(texture))
            DropFullSizesUnseenFor(1);
        copy.fullSize = texture.StartDecodingFullSize();
    }
    if (_allowsStandIns && !IsReady(copy.fullSize))
        return 1;
    const bool isDecoded = Guarded(texture, [&] {
        copy.levels.front() = MakeLevel(texture.Size(), _colorFormat, copy.fullSize.get().bytes.data());
    });
    // Both entries now name one texture. Turning deferral off keeps DropFullSize from deleting the
    // half size through the first.
    if (!isDecoded) {
        // The half size stands in for good, so that this is logged only once.
        copy.levels.front() = copy.levels[1];
        copy.defersFullSize = false;
    }
    return 0;
}

// Forgetting the future as well makes the next FetchFullSize start a new decoding. A first level
// that is still 0 is ignored by glDeleteTextures.
void GpuTextures::DropFullSize(Copy& copy)
{
    glDeleteTextures(1, copy.levels.data());
    copy.levels.front() = 0;
    copy.fullSize = {};
    copy.framesSinceFullSize = 0;
}

unsigned GpuTextures::MakeLevel(Vec2Int size, unsigned format, const uint8_t* bytes)
{
    const GLuint name = BindNewTexture();
    // A single-channel texture reads as its value in all four channels. Colour bytes arrive blue
    // first, so when uploaded as RGBA their red and blue are exchanged on reading.
    if (format == GL_RED)
        SetSwizzle(GL_RED, GL_RED, GL_RED, GL_RED);
    else if (format == GL_RGBA)
        SetSwizzle(GL_BLUE, GL_GREEN, GL_RED, GL_ALPHA);
    // GL_RED is no valid internal format in OpenGL ES and needs the sized GL_R8; the colour
    // formats serve as both.
    const auto storage = static_cast<GLint>(format == GL_RED ? GL_R8 : format);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, bytes);
    return name;
}

// Writes into the texture currently bound, which the caller must have arranged.
void GpuTextures::UploadBlock(const Texture& texture, const PixelBlock& block) const
{
    const bool isAlpha = texture.Format() == TextureFormat::Alpha8;
    std::span<const uint8_t> all = texture.RawData();
    // Declared outside the branch because `all` goes on viewing these bytes. DXT5 is unpacked
    // whole, even for a small block.
    std::vector<uint8_t> unpacked;
    if (texture.Format() == TextureFormat::DXT5)
        all = unpacked = Texels::ToRgba(all, texture.Size(), texture.Format());

    // Working on a copy leaves the texture's own pixels unchanged by the conversion.
    std::vector<uint8_t> bytes = CopyBlock(all, texture.Width(), isAlpha ? 1 : sizeof(Color32), block);
    if (!isAlpha)
        Texels::ToCardForm(bytes);
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.min.x, block.min.y, block.Size().x, block.Size().y,
                    isAlpha ? GL_RED : _colorFormat, GL_UNSIGNED_BYTE, bytes.data());
}

void GpuTextures::CreateTarget(const RenderTexture& target, Copy& copy)
{
    // A target can be created in the middle of drawing to another, so the earlier framebuffer is
    // put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    copy.levels.push_back(BindNewTexture());
    // Immutable storage is required by glBindImageTexture, and its RGBA8 format matches the one
    // BindImage names.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, target.Width(), target.Height());
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.levels.front(), 0);
    if (target.Options().depthBits > 0) {
        glGenRenderbuffers(1, &copy.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depthBuffer);
    }
    // The scissor test clips clears too, and would leave part of the new target undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, std::array<float, 4>().data());
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Zero names, and a name listed twice after a failed full size, are ignored by the glDelete calls.
void GpuTextures::Release(const Copy& copy)
{
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteRenderbuffers(1, &copy.depthBuffer);
    glDeleteTextures(static_cast<GLsizei>(copy.levels.size()), copy.levels.data());
}

} // namespace engine
