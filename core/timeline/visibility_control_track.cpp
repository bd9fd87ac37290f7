/*
 * Blends the clips of a visibility track into one alpha and writes it to the bound object. The
 * mixer sums the weighted alphas and settles which kind of target is meant, then ForEachAffected
 * visits the graphics or renderers. Each keeps its own colour and has just the alpha replaced.
 */
#include "core/timeline/visibility_control_track.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace {

template <class T, class Visit>
void ForEachAffected(const SceneObject& object, bool withChildren, Visit visit)
{
    // The child search takes active objects only, so an inactive object falls to the second branch
    // and has its own component set.
    if (withChildren && object.IsActiveInHierarchy())
        object.ForEachComponentInChildren<T>(Search::ActiveOnly, visit);
    else if (const Ref<T> own = object.GetComponent<T>())
        visit(*own);
}

} // namespace

void VisibilityControlBehaviour::Describe(Type<VisibilityControlBehaviour>& type)
{
    type.Field("alpha", &VisibilityControlBehaviour::alpha)
        .Field("colorParameter", &VisibilityControlBehaviour::colorParameter)
        .Field("affectsChildren", &VisibilityControlBehaviour::affectsChildren)
        .Field("isUI", &VisibilityControlBehaviour::isUI);
}

void VisibilityMixerControlBehaviour::ProcessFrame(std::span<const TrackInput> inputs, Ref<SceneObject> bound)
{
    if (!bound)
        return;
    float alpha = 0;
    // Both flags are and-ed, so a single clip that says false decides for all of them.
    bool isUI = true;
    bool affectsChildren = true;
    for (const TrackInput& input : inputs) {
        const auto& clip = static_cast<const VisibilityControlBehaviour&>(*input.behaviour);
        // Weights 0.25 and 0.75 with alphas 1 and 0.2 give 0.25 + 0.15 = 0.4.
        alpha += input.weight * clip.alpha;
        isUI &= clip.isUI;
        affectsChildren &= clip.affectsChildren;
        colorParameter = clip.colorParameter;
    }

    if (isUI)
        ForEachAffected<Graphic>(*bound, affectsChildren,
                                 [alpha](Graphic& graphic) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); });
    else
        ForEachAffected<Renderer>(*bound, affectsChildren, [&](Renderer& renderer) { SetAlpha(renderer, alpha); });
}

void VisibilityMixerControlBehaviour::SetAlpha(Renderer& renderer, float alpha) const
{
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
        return;
    }
    const AssetRef<Material> material = World::Get().IsPlaying() ? renderer.OwnMaterial() : renderer.SharedMaterial();
    // A material without the named colour is left as it is.
    if (const PropertyId property = colorParameter; material && material->HasColor(property))
        material->SetColor(property, material->GetColor(property).WithAlpha(alpha));
}
