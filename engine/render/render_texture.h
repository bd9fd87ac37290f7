#pragma once

#include "engine/render/texture.h"

namespace engine {

struct RenderTextureOptions {
    /// Any number above 0 gives it a depth buffer.
    int depthBits = 24;
    /// Says that its bytes are display colours. The engine blends display colours throughout and never converts them.
    bool isSrgb = true;
    /// Lets a compute shader write to it.
    bool allowsRandomWrite = false;
};

/// A texture that is drawn into. Its pixels live on the graphics card only: `Graphics::ReadPixels` fetches them.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture() = default;
    explicit RenderTexture(Vec2Int size, RenderTextureOptions options = {}) : Texture(size), _options(options) {}

    /// One from a pool, with whatever it last held. It goes back when the last reference to it does.
    static AssetRef<RenderTexture> GetTemporary(Vec2Int size);

    /// What `Graphics::Clear` and `Graphics::ReadPixels` work on; empty for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(Ref<RenderTexture> target);

    const RenderTextureOptions& Options() const { return _options; }

private:
    RenderTextureOptions _options;
};

} // namespace engine
