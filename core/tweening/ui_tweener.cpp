/*
 * Plays a list of interface tweens that start from the present state unless told otherwise. A
 * forward play stops what is running, captures the starts, and only then lets the base player
 * build. A reverse play captures nothing, so it heads for the starts already stored. Outside play,
 * validation refreshes those starts too.
 */
#include "core/tweening/ui_tweener.h"

#include "core/tweening/tweener_shared.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

std::vector<Tween> HandleTween(const UITweenerAnimationData& data, SceneObject& object)
{
    if (data.animationType == UIAnimationTypes::Scale)
        return {TweenerShared::ScaleUI(data, object)};
    if (data.animationType == UIAnimationTypes::WorldMove)
        return {TweenerShared::MoveWorldUI(data, object)};
    // Three of the five kinds end here. The empty result adds nothing to the play, while the other
    // descriptions in the list still run.
    Log::Error("[UITweener] {} needs an extended edition of the tweening library and a compile switch",
               EnumName(data.animationType));
    return {};
}

} // namespace

void UITweener::Describe(Type<UITweener>& type)
{
    type.Base<TweenPlayer>()
        .Field("playOnEnable", &UITweener::_playsOnEnable)
        .Field("_animations", &UITweener::_animations);
}

void UITweener::Play()
{
    // Stopping comes first: a reverse play has the descriptions exchanged, and the capture would overwrite their goals.
    Stop();
    CaptureStarts();
    TweenPlayer::Play();
}

void UITweener::ReversePlay()
{
    // The base stops only a reverse play. Stopping here ends a forward play as well, so the two do
    // not pull the element in opposite directions.
    Stop();
    TweenPlayer::ReversePlay();
}

void UITweener::OnValidate()
{
    // During play a validation halfway through a tween would store the halfway point as the start,
    // and a reverse play would then return there.
    if (!World::Get().IsPlaying())
        CaptureStarts();
}

void UITweener::BuildTweens()
{
    SceneObject& object = ActivateTarget();
    for (const UITweenerAnimationData& data : _animations)
        AddTweens(HandleTween(data, object), data, kEndlessLoops);
}

void UITweener::SwapDirection()
{
    // Every pair is swapped whatever the kind, so a second call restores each description exactly.
    for (UITweenerAnimationData& data : _animations) {
        std::swap(data.from, data.to);
        std::swap(data.anchorMinFrom, data.anchorMinTo);
        std::swap(data.anchorMaxFrom, data.anchorMaxTo);
    }
}

void UITweener::CaptureStarts()
{
    for (UITweenerAnimationData& data : _animations)
        if (!data.overrideFrom)
            CaptureStart(data);
}

void UITweener::CaptureStart(UITweenerAnimationData& data) const
{
    switch (data.animationType) {
    case UIAnimationTypes::WorldMove: data.from = Owner().Position(); return;
    case UIAnimationTypes::LocalMove: data.from = Owner().LocalPosition(); return;
    case UIAnimationTypes::Scale: data.from = Owner().LocalScale(); return;
    case UIAnimationTypes::Fade:
        // The alpha travels in x alone. Without a canvas group the stored start stays as it was.
        if (const Ref<CanvasGroup> group = (objectToAnimate ? *objectToAnimate : Owner()).GetComponent<CanvasGroup>())
            data.from.x = group->Alpha();
        return;
    case UIAnimationTypes::AnchorMove:
        data.anchorMinFrom = GetComponent<RectTransform>()->AnchorMin();
        data.anchorMaxFrom = GetComponent<RectTransform>()->AnchorMax();
        return;
    }
    throw ArgumentOutOfRange("animationType", data.animationType);
}

} // namespace Brackenloft::Core
