/*
 * Manages a renderer's material slots, and derives from them and from its bounds how and where it
 * is drawn.
 */
#include "engine/render/renderer.h"

#include "engine/scene/type.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type)
{
    type.Base<Sorted>()
        .Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial)
        .Field("materials", &Renderer::_materials);
}

const Renderer::Materials& Renderer::OwnMaterials()
{
    std::erase_if(_copies, [](const Ref<Material>& copy) { return !copy; });
    for (AssetRef<Material>& material : _materials) {
        // Two slots that share a material end up with a copy each. A copy made earlier is
        // recognised and kept, even in another slot.
        if (material && std::find(_copies.begin(), _copies.end(), Ref(*material)) == _copies.end()) {
            material = material->Clone();
            _copies.emplace_back(*material);
        }
    }
    return _materials;
}

AssetRef<Material> Renderer::OwnMaterial()
{
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::SetMaterial(AssetRef<Material> material)
{
    // Makes sure that there is a first slot, and keeps any further ones.
    _materials.resize(std::max<size_t>(_materials.size(), 1));
    _materials.front() = std::move(material);
}

bool Renderer::IsSeenIn(const View& view) const
{
    return view.GetCamera() != nullptr && view.Sees(WorldBounds());
}

int Renderer::RenderQueue() const
{
    // The first slot's queue places the whole renderer, whatever the other materials say.
    const Material* first = MaterialAt(0);
    return first != nullptr ? first->RenderQueue() : Drawable::RenderQueue();
}

} // namespace engine
