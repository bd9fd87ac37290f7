/*
 * Makes the rendering types known to the type registry, and tells the asset store how to load
 * sprites, shaders and compute shaders by file extension.
 */
#include "engine/render/register_types.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/type_registry.h"

namespace engine {
namespace {

template <class T>
void AddSourceLoader(const std::string& extension)
{
    // The loader keeps its own copy of the extension, as it can run after this function has
    // returned. A shader asked for as "shaders/sprite" is read from "shaders/sprite.glsl".
    Assets::Get().AddLoader(extension, [extension](const std::string& name) {
        return MakeAsset<T>(ContentFiles::Get().Read(name + extension));
    });
}

} // namespace

void RegisterRenderTypes(TypeRegistry& types)
{
    types.Add<Texture, Sprite, RenderTexture, Material, Mesh>();
    types.Add<Camera, SortingGroup, Renderer, SpriteRenderer, SpriteMask, LineRenderer>();
    types.Add<MeshFilter, MeshRenderer, SkinnedMeshRenderer>();

    Assets::Get().AddLoader(".sprite", Sprite::Load);
    AddSourceLoader<Shader>(".glsl");
    AddSourceLoader<ComputeShader>(".comp");
}

} // namespace engine
