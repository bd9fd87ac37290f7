/*
 * Clears a texture through a scope object, because the clear acts on the active target.
 */
#include "core/foundation/render_texture_extensions.h"

#include "engine/render/graphics.h"

using namespace engine;

void RenderTextureExtensions::ClearOutRenderTexture(RenderTexture& renderTexture)
{
    const ActiveTargetScope active(renderTexture);
    Graphics::Clear(kClear);
}
