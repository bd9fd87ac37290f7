#include "core/foundation/render_texture_extensions.h"

#include "engine/render/graphics.h"

using namespace engine;

void RenderTextureExtensions::ClearOutRenderTexture(RenderTexture& renderTexture)
{
    const Ref<RenderTexture> previous = RenderTexture::Active();
    RenderTexture::SetActive(renderTexture);
    Graphics::Clear(kClear);
    RenderTexture::SetActive(previous);
}
