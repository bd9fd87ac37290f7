#pragma once

#include "engine/render/render_texture.h"

#include <array>
#include <unordered_map>

namespace engine {

struct Sampling {
    bool repeats = false;
    /// See `Batch::uvPerPixel`.
    Vec2 uvPerPixel{};
};

/// The graphics card's copies of textures: made at first use, kept up to date, and dropped after their textures.
class GpuTextures {
public:
    GpuTextures();

    /// Gets a picture decoding that is about to be needed, so that several can decode side by side.
    void Prepare(const Texture& texture) const;
    /// Null is white. A picture that cannot be decoded is logged once and shows as nothing.
    void Bind(int unit, const Texture* texture, const Sampling& sampling = {});
    /// For a compute shader. Throws unless it is a render texture that allows random writes.
    void BindImage(int unit, const Texture* texture);
    /// What is drawn next goes to this; null is the screen.
    void BindTarget(const RenderTexture* target);

    /// While on, a picture is shown at half its size until its full size is decoded; otherwise that is waited for.
    void AllowStandIns(bool allowed) { _allowsStandIns = allowed; }
    /// Once a frame.
    void DropUnused();

private:
    struct Copy {
        Ref<const Texture> source;
        /// Each mip level is a texture of its own: the fast path of Mesa 22's software rasteriser reads only level 0.
        std::vector<unsigned> levels;
        unsigned framebuffer = 0;
        unsigned depthBuffer = 0;

        // Of a picture whose first level stays 0 until it is shown that large.
        bool defersFullSize = false;
        std::future<MipLevel> fullSize;
        int framesSinceFullSize = 0;
    };

    Copy& CopyOf(const Texture& texture);
    void Upload(const Texture& texture, Copy& copy) const;
    void AddLevels(Copy& copy, std::span<const MipLevel> levels) const;
    /// The level to draw with when the first is wanted.
    size_t FetchFullSize(const Texture& texture, Copy& copy);
    /// Of large pictures only.
    void DropFullSizesUnseenFor(int frames);
    static void DropFullSize(Copy& copy);
    /// Leaves it bound. Null bytes leave it undefined.
    static unsigned MakeLevel(Vec2Int size, unsigned format, const uint8_t* bytes);
    void UploadBlock(const Texture& texture, const PixelBlock& block) const;
    static void CreateTarget(const RenderTexture& target, Copy& copy);
    static void Release(const Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
    Texture _white;
    /// One for each combination of wrap and filter.
    std::array<unsigned, 4> _samplers{};
    /// Blue first where the driver offers it; otherwise the card exchanges the channels as it reads.
    unsigned _colorFormat;
    bool _allowsStandIns = false;
};

} // namespace engine
