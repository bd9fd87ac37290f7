#pragma once

#include "engine/render/gpu/gpu_programs.h"

namespace engine {

/// Everything that the engine asks of the graphics card. A null target is the screen.
/// It needs a current context, and leaves what it made to go with that context.
class Gpu {
public:
    Gpu();

    void ClearColor(const RenderTexture* target, Color color, const std::optional<Rect>& pixels = {});
    void ClearDepth(const RenderTexture& target);
    void Draw(const DrawList& list, const RenderTexture* target);
    /// The same, replacing what is there instead of blending with it.
    void DrawUnblended(const DrawList& list, const RenderTexture* target);
    void Dispatch(const ComputeShader& shader, int kernel, glm::ivec3 groups);
    /// Premultiplied RGBA8.
    std::vector<uint8_t> Read(const RenderTexture* target, const PixelBlock& block);

    void AllowStandIns(bool allowed) { _textures.AllowStandIns(allowed); }
    /// Frees what belonged to assets that are gone, and what has not been shown for a while.
    void DropUnused();

private:
    struct Pass {
        const DrawList& list;
        const RenderTexture* target = nullptr;
        bool blends = true;
        bool testsDepth = false;
    };

    void Run(const Pass& pass);
    void BeginMaskSet(const Pass& pass);
    void DrawBatch(const Pass& pass, const Batch& batch);

    GpuTextures _textures;
    GpuPrograms _programs{_textures};
    /// Where the masks are drawn, as the screen has no stencil buffer.
    AssetRef<RenderTexture> _maskCoverage;
};

} // namespace engine
