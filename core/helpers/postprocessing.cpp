/*
 * Draws a camera's picture through a material on its way to the destination, in one blit or in
 * two. The two-pass effect needs a texture in between, because its second blit reads what the
 * first one wrote.
 */
#include "core/helpers/postprocessing.h"

#include "engine/render/graphics.h"
#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

void PostprocessingBuiltInOnePass::Describe(Type<PostprocessingBuiltInOnePass>& type)
{
    type.Field("postprocessMaterial", &PostprocessingBuiltInOnePass::postprocessMaterial);
}

void PostprocessingBuiltInOnePass::OnRenderImage(RenderTexture& source, RenderTexture& destination)
{
    Graphics::Blit(source, destination, *postprocessMaterial);
}

void PostprocessingBuiltInTwoPass::Describe(Type<PostprocessingBuiltInTwoPass>& type)
{
    type.Field("postprocessMaterial", &PostprocessingBuiltInTwoPass::postprocessMaterial);
}

void PostprocessingBuiltInTwoPass::OnRenderImage(RenderTexture& source, RenderTexture& destination)
{
    // The texture in between takes the source's size, so pass 0 keeps the picture's full
    // resolution.
    const AssetRef<RenderTexture> between = RenderTexture::GetTemporary(source.Size());
    Graphics::Blit(source, *between, *postprocessMaterial, 0);
    // This has to follow the blit above, which fills the texture that it reads.
    Graphics::Blit(*between, destination, *postprocessMaterial, 1);
}

} // namespace Brackenloft::Core
