/*
 * Keeps the active render target and a pool of temporary textures, both held per run.
 */
#include "engine/render/render_texture.h"

#include "engine/base/per_run.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

struct Targets {
    Ref<RenderTexture> active;
    std::vector<AssetRef<RenderTexture>> temporaries;
};

} // namespace

void RenderTexture::Describe(Type<RenderTexture>& type)
{
    type.Base<Texture>();
}

AssetRef<RenderTexture> RenderTexture::GetTemporary(Vec2Int size)
{
    auto& pool = PerRun<Targets>().temporaries;
    // A count of 1 means that only the pool still holds the texture. Handing one out copies the
    // reference, which marks it as taken until the borrower lets go.
    const auto isFree = [](const AssetRef<RenderTexture>& texture) { return texture.use_count() == 1; };
    for (const AssetRef<RenderTexture>& texture : pool)
        if (isFree(texture) && texture->Size() == size)
            return texture;
    // Otherwise resizing the window would leave one of every size behind.
    std::erase_if(pool, isFree);
    // Only textures in use are left in the pool by now.
    return pool.emplace_back(MakeAsset<RenderTexture>(size));
}

Ref<RenderTexture> RenderTexture::Active()
{
    return PerRun<Targets>().active;
}

void RenderTexture::SetActive(Ref<RenderTexture> target)
{
    PerRun<Targets>().active = target;
}

} // namespace engine
