/*
 * Builds tweens for scene objects, either one from a component's own fields or several from a list
 * of descriptions. The base player calls BuildTweens, which activates the target and has
 * HandleTween start the tweens of the right kind. AddTweens then gives them delay, ease and loops
 * and makes them part of the play.
 */
#include "core/tweening/non_ui_tweeners.h"

#include "core/tweening/tweener_shared.h"
#include "engine/base/errors.h"
#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

std::vector<Tween> HandleTween(const TweenerAnimationData& data, SceneObject& object)
{
    switch (data.animationType) {
    case AnimationTypes::Move: return {TweenerShared::MoveWorld(data, object)};
    case AnimationTypes::LocalMove: return {TweenerShared::MoveLocal(data, object)};
    case AnimationTypes::Scale: return {TweenerShared::Scale(data, object)};
    case AnimationTypes::Fade: return TweenerShared::Fade(data, object);
    }
    // Reached only by a value that is none of the four kinds, since each case returns.
    throw ArgumentOutOfRange("animationType", data.animationType);
}

// A fade gets the world position, which goes unread: Fade looks at `from` only if `useFrom` is
// set, and then this is not called.
Vec3 PresentValue(AnimationTypes type, const SceneObject& object)
{
    if (type == AnimationTypes::Scale)
        return object.LocalScale();
    return type == AnimationTypes::LocalMove ? object.LocalPosition() : object.Position();
}

} // namespace

void NonUITweenerSimple::Describe(Type<NonUITweenerSimple>& type)
{
    type.Base<TweenPlayer>()
        .Field("animationType", &NonUITweenerSimple::animationType)
        .Field("easeType", &NonUITweenerSimple::easeType)
        .Field("duration", &NonUITweenerSimple::duration)
        .Field("delay", &NonUITweenerSimple::delay)
        .Field("loop", &NonUITweenerSimple::loop)
        .Field("loopType", &NonUITweenerSimple::loopType)
        .Field("useFrom", &NonUITweenerSimple::useFrom)
        .Field("from", &NonUITweenerSimple::from)
        .Field("to", &NonUITweenerSimple::to)
        .Field("showOnEnable", &NonUITweenerSimple::_playsOnEnable);
}

void NonUITweenerSimple::BuildTweens()
{
    SceneObject& object = ActivateTarget();
    const TweenerAnimationData data{.animationType = animationType,
                                    .duration = duration,
                                    .useFrom = useFrom,
                                    .from = useFrom ? from : PresentValue(animationType, object),
                                    .to = to};
    // Delay, ease and looping are read from the component itself, so `data` can leave them at
    // their defaults.
    AddTweens(HandleTween(data, object), *this, kEndlessLoops);
}

void NonUITweenerAdvanced::Describe(Type<NonUITweenerAdvanced>& type)
{
    type.Base<TweenPlayer>()
        .Field("_animations", &NonUITweenerAdvanced::_animations)
        .Field("showOnEnable", &NonUITweenerAdvanced::_playsOnEnable);
}

void NonUITweenerAdvanced::BuildTweens()
{
    // The target is activated once per description, so an empty list leaves it as it was.
    // `nrOfLoops` takes effect only where `loop` is set.
    for (const TweenerAnimationData& data : _animations)
        AddTweens(HandleTween(data, ActivateTarget()), data, data.nrOfLoops);
}

void NonUITweenerAdvanced::SwapDirection()
{
    for (TweenerAnimationData& data : _animations)
        std::swap(data.from, data.to);
}

} // namespace Brackenloft::Core
