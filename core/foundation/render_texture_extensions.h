#pragma once

#include "engine/render/render_texture.h"

namespace RenderTextureExtensions {

/// To transparent black. The active render target stays what it was.
void ClearOutRenderTexture(engine::RenderTexture& renderTexture);

/// Makes a render texture the active target for as long as it lives, and then the one that was active before, however
/// the scope is left.
class ActiveTargetScope {
public:
    explicit ActiveTargetScope(engine::RenderTexture& target) : _previous(engine::RenderTexture::Active())
    {
        engine::RenderTexture::SetActive(target);
    }
    ~ActiveTargetScope() { engine::RenderTexture::SetActive(_previous); }
    ActiveTargetScope(const ActiveTargetScope&) = delete;
    ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;

private:
    engine::Ref<engine::RenderTexture> _previous;
};

} // namespace RenderTextureExtensions
