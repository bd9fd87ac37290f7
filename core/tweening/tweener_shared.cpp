/*
 * Starts the tweens that the players ask for. Moves and scales put the object at `from` straight
 * away, so it already stands there during any delay the caller adds. A fade works on materials
 * instead, with a tween for each. The interface variants repack their description and go through
 * the same functions.
 */
#include "core/tweening/tweener_shared.h"

#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace Brackenloft::Core::TweenerShared {
namespace {

void SetAlpha(Material& material, float alpha)
{
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

void SetStartingAlpha(Renderer& renderer, float alpha)
{
    if (const Ref<Graphic> graphic = renderer.GetComponent<Graphic>()) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        return;
    }
    for (const AssetRef<Material>& material : renderer.OwnMaterials())
        if (material)
            SetAlpha(*material, alpha);
}

Tween FadeMaterial(Material& material, float alpha, float seconds)
{
    // Both lambdas hold the material by reference, so it must stay alive for as long as the tween
    // can call them.
    const auto get = [&material] { return material.MainColor().a; };
    // The colour is read afresh at each step, so a change to its other channels during the fade is
    // kept.
    const auto set = [&material](float value) { SetAlpha(material, value); };
    return Tweens::To(material, get, set, alpha, seconds);
}

} // namespace

Tween MoveWorld(const TweenerAnimationData& data, SceneObject& object)
{
    object.SetPosition(data.from);
    return Tweens::Move(object, data.to, data.duration);
}

Tween MoveLocal(const TweenerAnimationData& data, SceneObject& object)
{
    object.SetLocalPosition(data.from);
    return Tweens::LocalMove(object, data.to, data.duration);
}

Tween Scale(const TweenerAnimationData& data, SceneObject& object)
{
    object.SetLocalScale(data.from);
    return Tweens::Scale(object, data.to, data.duration);
}

std::vector<Tween> Fade(const TweenerAnimationData& data, SceneObject& object)
{
    std::vector<Tween> tweens;
    object.ForEachComponentInChildren<Renderer>(Search::ActiveOnly, [&](Renderer& renderer) {
        // Done before this renderer's tweens are made, so that none of them can take the older
        // alpha as its start.
        if (data.useFrom)
            SetStartingAlpha(renderer, data.from.x);
        for (const AssetRef<Material>& material : renderer.OwnMaterials())
            if (material)
                tweens.push_back(FadeMaterial(*material, data.to.x, data.duration));
    });
    // Two renderers with two materials and one give three tweens. The list is empty if there are
    // none, and a play that builds nothing else reports no completion.
    return tweens;
}

Tween ScaleUI(const UITweenerAnimationData& data, SceneObject& object)
{
    return Scale({.duration = data.duration, .from = data.from, .to = data.to}, object);
}

Tween MoveWorldUI(const UITweenerAnimationData& data, SceneObject& object)
{
    return MoveWorld({.duration = data.duration, .from = data.from, .to = data.to}, object);
}

} // namespace Brackenloft::Core::TweenerShared
