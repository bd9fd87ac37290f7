#pragma once

#include "engine/render/render_texture.h"

namespace RenderTextureExtensions {

/// To transparent black. The active render target stays what it was.
void ClearOutRenderTexture(engine::RenderTexture& renderTexture);

} // namespace RenderTextureExtensions
