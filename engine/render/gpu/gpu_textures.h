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

    void DropUnused();

private:
    struct Copy {
        Ref<const Texture> source;
        /// Each mip level is a texture of its own: the fast path of Mesa 22's software rasteriser reads only level 0.
        std::vector<unsigned> levels;
        unsigned framebuffer = 0;
        unsigned depthBuffer = 0;
    };

    Copy& CopyOf(const Texture& texture);
    void Upload(const Texture& texture, Copy& copy) const;
    /// Leaves it bound. Null bytes leave it undefined.
    static void AddLevel(Copy& copy, Vec2Int size, unsigned format, const uint8_t* bytes);
    void UploadBlock(const Texture& texture, const PixelBlock& block) const;
    static void CreateTarget(const RenderTexture& target, Copy& copy);
    static void Release(const Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
    Texture _white;
    /// One for each combination of wrap and filter.
    std::array<unsigned, 4> _samplers{};
    /// Blue first where the driver offers it; otherwise the card exchanges the channels as it reads.
    unsigned _colorFormat;
};

} // namespace engine
